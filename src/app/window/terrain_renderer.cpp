/*
 * Draws the ground from a fixed flat grid whose relief exists only in the shaders. The constructor
 * places the grid lines, uploads vertices and indices and keeps them for good; Draw sends the
 * field, the roads, the camera and the lighting as uniforms, so a changed field or road needs no
 * new mesh. Both shader stages include the same road function, which makes the flattened strip and
 * the painted dirt line up. Relief starts 2 units outside the field and is held flat within 1 unit
 * of a road's edge, reaching full height 9 units away.
 */
#include "app/window/terrain_renderer.h"

#include "app/window/gl_api.h"

#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <vector>

#include "app/window/gl_draw.h"
#include "app/window/gpu_memory.h"
#include "app/window/shadow_map.h"
#include "app/window/value_noise.h"
#include "app/window_model/world_draw_list.h"

namespace ck {

namespace {

// Grid lines per side, and how far the ground reaches from the field's middle.
constexpr int kLines = 150;
// The outermost grid lines lie at -900 and 900 on both axes.
constexpr float kReach = 900.0f;

// Shared by both stages: the height of the ground at a place. Flat on the field and along
// the roads beyond it; outside, low rolling relief, rising into hills far out.
constexpr const char* kHeight = R"(
uniform vec4 u_field;     // min x, min z, max x, max z
uniform vec4 u_roads[4];  // far end x, near end x, z, width
uniform int u_roadCount;

float Fbm(vec2 p) {
  float sum = 0.0;
  float amplitude = 0.5;
  for (int i = 0; i < 4; ++i) {
    sum += amplitude * Noise(p);
    p = p * 2.03 + vec2(17.0, 9.0);
    amplitude *= 0.5;
  }
  return sum;
}
// How far a place lies across from the nearest road (large where there is none).
float RoadDistance(vec2 p, out float along) {
  float nearest = 1e4;
  along = 0.0;
  for (int i = 0; i < 4; ++i) {
    if (i >= u_roadCount) break;
    vec4 road = u_roads[i];
    if (p.x > road.y + 0.5) continue;
    float across = abs(p.y - road.z) - road.w * 0.5;
    if (across < nearest) {
      nearest = across;
      along = p.x - road.y;
    }
  }
  return nearest;
}
float Height(vec2 p) {
  vec2 centre = (u_field.xy + u_field.zw) * 0.5;
  vec2 extent = (u_field.zw - u_field.xy) * 0.5 + vec2(2.0);
  float outside = length(max(abs(p - centre) - extent, vec2(0.0)));
  float along;
  float road = RoadDistance(p, along);
  float open = smoothstep(1.0, 9.0, road);
  float rolling = smoothstep(0.0, 25.0, outside) * (0.4 + 2.4 * Fbm(p * 0.025));
  float hills = smoothstep(90.0, 320.0, outside) * 55.0 * Fbm(p * 0.006 + vec2(3.0, 1.0));
  return (rolling + hills) * open;
}
)";

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 a_place;
uniform mat4 u_viewProjection;
out vec3 v_world;
out vec3 v_normal;
void main() {
  float h = Height(a_place);
  float step = 0.5 + length(a_place - (u_field.xy + u_field.zw) * 0.5) * 0.01;
  float hx = Height(a_place + vec2(step, 0.0));
  float hz = Height(a_place + vec2(0.0, step));
  v_normal = normalize(vec3(h - hx, step, h - hz));
  v_world = vec3(a_place.x, h, a_place.y);
  gl_Position = u_viewProjection * vec4(v_world, 1.0);
}
)";

// The road distance is worked out again per pixel, so road edges stay finer than the grid. Noise
// shifts the edge to make it uneven, and the rut noise is stretched along x, the way the roads
// run. Dirt is full until 1.5 units before the near end and gone 0.5 past it, the same 0.5 at
// which RoadDistance drops the road. Lit and Fogged come from the lighting source, which has to
// stand before this one.
constexpr const char* kFragment = R"(
in vec3 v_world;
in vec3 v_normal;
layout(location = 0) out vec4 o_color;

const vec3 kGrass = vec3(0.36, 0.55, 0.24);
const vec3 kLushGrass = vec3(0.28, 0.48, 0.19);
const vec3 kDryGrass = vec3(0.55, 0.58, 0.30);
const vec3 kDirt = vec3(0.50, 0.40, 0.28);
const vec3 kRut = vec3(0.40, 0.31, 0.21);

void main() {
  vec2 p = v_world.xz;
  vec3 normal = normalize(v_normal);
  float patches = Fbm(p * 0.12);
  vec3 grass = mix(kLushGrass, kGrass, smoothstep(0.3, 0.6, patches));
  grass = mix(grass, kDryGrass, smoothstep(0.55, 0.8, Fbm(p * 0.04 + vec2(5.0, 2.0))) * 0.6);
  grass *= 0.9 + 0.2 * Noise(p * 2.3);
  float along;
  float road = RoadDistance(p, along);
  float edge = road + (Noise(p * 1.7) - 0.5) * 0.6;
  float onRoad = 1.0 - smoothstep(-0.35, 0.35, edge);
  // Worn tracks down the road, and a road that fades out where it reaches the keep.
  vec3 dirt = kDirt * (0.88 + 0.24 * Noise(p * 3.1));
  dirt = mix(dirt, kRut, smoothstep(0.45, 0.75, Noise(vec2(p.x * 0.4, p.y * 6.0))) * 0.5);
  onRoad *= 1.0 - smoothstep(-1.5, 0.5, along);
  vec3 albedo = mix(grass * (1.0 - 0.18 * (1.0 - smoothstep(0.0, 1.2, edge))), dirt, onRoad);
  vec3 lit = Lit(albedo, normal, v_world);
  o_color = vec4(Fogged(lit, v_world), 1.0);
}
)";

float Spread(int line) {
  const float u = static_cast<float>(line) / static_cast<float>(kLines - 1) * 2.0f - 1.0f;
  // The sign is taken off and put back, because std::pow of a negative base with a fractional
  // exponent is not a number.
  return (u < 0.0f ? -1.0f : 1.0f) * std::pow(std::abs(u), 2.2f) * kReach;
}

}  // namespace

// The sources are joined in order of use: noise, then height, then what calls them. lighting_
// takes the finished program, so program_ has to stay declared before it in the class.
TerrainRenderer::TerrainRenderer()
    : program_("terrain", (std::string(kValueNoiseGlsl) + kHeight + kVertex).c_str(),
               (std::string(kValueNoiseGlsl) + kHeight + WorldLighting::kGlsl + kFragment).c_str()),
      lighting_(program_) {
  viewProjection_ = program_.Uniform("u_viewProjection");
  field_ = program_.Uniform("u_field");
  roads_ = program_.Uniform("u_roads");
  roadCount_ = program_.Uniform("u_roadCount");
  std::vector<float> places;
  // 150 x 150 points with two floats each make 45000 floats.
  places.reserve(static_cast<std::size_t>(kLines) * kLines * 2);
  for (int row = 0; row < kLines; ++row) {
    for (int column = 0; column < kLines; ++column) {
      places.push_back(Spread(column));
      places.push_back(Spread(row));
    }
  }
  std::vector<unsigned int> indices;
  // The last row and column start no cell, so 149 x 149 cells with six indices each give 133206.
  for (int row = 0; row + 1 < kLines; ++row) {
    for (int column = 0; column + 1 < kLines; ++column) {
      const auto at = [](int r, int c) { return static_cast<unsigned int>(r * kLines + c); };
      // Two triangles per cell share the diagonal. The first cell gives 0, 150, 1 and 1, 150, 151.
      for (unsigned int index : {at(row, column), at(row + 1, column), at(row, column + 1), at(row, column + 1),
                                 at(row + 1, column), at(row + 1, column + 1)})
        indices.push_back(index);
    }
  }
  indexCount_ = static_cast<int>(indices.size());
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(places.size() * sizeof(float)), places.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // The pointer is an offset into the buffer bound to GL_ARRAY_BUFFER at this moment, so the
  // vertex buffer has to be bound first.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  // The vertex array records this binding, so it must be made while the array is bound and stay in
  // place until the array is unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned int)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  GpuMemory::Add(GpuMemory::Kind::Mesh,
                 static_cast<std::ptrdiff_t>(places.size() * sizeof(float) + indices.size() * sizeof(unsigned int)));
}

// Needs the GL context still current, as GL deletes names in the current context.
TerrainRenderer::~TerrainRenderer() {
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

// Sets the whole depth, blend and culling state it depends on rather than trusting what an earlier
// pass left behind.
void TerrainRenderer::Draw(const WorldDrawList& list, const glm::mat4& viewProjection, glm::vec3 eye,
                           const ShadowMap& shadows, bool shadowsOn, int shadowUnit) {
  if (!Usable() || !list.HasField()) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // glUniform calls act on the program in use, so this comes before every upload below.
  program_.Use();
  lighting_.Apply(eye, shadows, shadowsOn, shadowUnit);
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  // The list's field is two-dimensional: its y is the world's z.
  glUniform4f(field_, list.FieldMin().x, list.FieldMin().y, list.FieldMax().x, list.FieldMax().y);
  // Slots without a road stay zero, and the shader stops at the count. kMaxRoads has to match the
  // array size and the loop bound of 4 written in kHeight.
  float roads[kMaxRoads * 4] = {};
  int count = 0;
  for (const WorldDrawList::Road& road : list.Roads()) {
    // Roads past the fourth are left out rather than written beyond the array.
    if (count == kMaxRoads) break;
    // A road from (-300, 5) to (-20, 5) of width 4 is packed as -300, -20, 5, 4. A place at z = 8
    // is then |8 - 5| - 2 = 1 unit outside its edge. One z serves the whole road, so roads run
    // parallel to x.
    roads[count * 4 + 0] = road.from.x;
    roads[count * 4 + 1] = road.to.x;
    roads[count * 4 + 2] = road.from.y;
    roads[count * 4 + 3] = road.width;
    ++count;
  }
  glUniform4fv(roads_, kMaxRoads, roads);
  glUniform1i(roadCount_, count);
  glBindVertexArray(vertexArray_);
  GlDraw::Elements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT);
  glBindVertexArray(0);
}

}  // namespace ck
