/*
 * Builds unit shapes as lists of separate corners, three to a triangle, with no index buffer and
 * no state kept between calls. The shape functions walk slices round the y axis, and stacks or
 * sides across them, and take points from OnSphere or OnCircle. They hand corners with outward
 * normals to Quad or Triangle, and Quad itself goes through Triangle. Winding is settled in that
 * one place from the normals, so a shape has to get its normals right but not its corner order.
 */
#include "app/window_model/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace ck {

namespace {

// Stack 0 is the pole at y = 1 and stack `stacks` the one at y = -1; slice 0 lies toward +x and a
// quarter turn on lies toward +z. The radius is 1, so the point serves as its own normal. Neither
// count may be 0, since both divide.
glm::vec3 OnSphere(int slice, int stack, int slices, int stacks) {
  const float around = 2.0f * std::numbers::pi_v<float> * static_cast<float>(slice) / static_cast<float>(slices);
  const float down = std::numbers::pi_v<float> * static_cast<float>(stack) / static_cast<float>(stacks);
  return {std::sin(down) * std::cos(around), std::cos(down), std::sin(down) * std::sin(around)};
}

glm::vec3 OnCircle(int slice, int slices) {
  const float around = 2.0f * std::numbers::pi_v<float> * static_cast<float>(slice) / static_cast<float>(slices);
  return {std::cos(around), 0.0f, std::sin(around)};
}

}  // namespace

// The corners are copies, so a swap carries each normal along with its position. With a at the
// origin, b = (1,0,0), c = (0,0,1) and normals up, the cross product is (0,-1,0) and the dot
// product -3, so b and c change places. A triangle with no area gives 0 and is left as it is.
void MeshBuilder::Triangle(std::vector<MeshVertex>& out, MeshVertex a, MeshVertex b, MeshVertex c) {
  const glm::vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
  if (glm::dot(facing, a.normal + b.normal + c.normal) < 0.0f) std::swap(b, c);
  out.push_back(a);
  out.push_back(b);
  out.push_back(c);
}

// Splits along the diagonal from a to c, so the corners have to run in order round the outline; a
// crossed order would make the halves overlap.
void MeshBuilder::Quad(std::vector<MeshVertex>& out, MeshVertex a, MeshVertex b, MeshVertex c, MeshVertex d) {
  Triangle(out, a, b, c);
  Triangle(out, a, c, d);
}

std::vector<MeshVertex> MeshBuilder::Box() {
  std::vector<MeshVertex> out;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      glm::vec3 normal(0.0f);
      normal[axis] = side;
      glm::vec3 u(0.0f), v(0.0f);
      // The other two axes span the face, taken in cyclic order so that u cross v points along
      // +axis. For axis 1, u is half of z and v half of x. On the -1 side the same corners run the
      // wrong way round, and Triangle turns them.
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      const glm::vec3 centre = normal * 0.5f;
      Quad(out, {centre - u - v, normal}, {centre + u - v, normal}, {centre + u + v, normal}, {centre - u + v, normal});
    }
  }
  return out;
}

std::vector<MeshVertex> MeshBuilder::Sphere(int slices, int stacks) {
  std::vector<MeshVertex> out;
  for (int stack = 0; stack < stacks; ++stack) {
    for (int slice = 0; slice < slices; ++slice) {
      const glm::vec3 a = OnSphere(slice, stack, slices, stacks);
      // Slice + 1 reaches `slices` on the last step, which is the full turn back to slice 0, so
      // the ball closes without a modulo.
      const glm::vec3 b = OnSphere(slice + 1, stack, slices, stacks);
      const glm::vec3 c = OnSphere(slice + 1, stack + 1, slices, stacks);
      const glm::vec3 d = OnSphere(slice, stack + 1, slices, stacks);
      // The poles' rings shrink to a point: one triangle there, not a quad with a sliver.
      if (stack == 0) {
        Triangle(out, {a, a}, {c, c}, {d, d});
      } else if (stack == stacks - 1) {
        Triangle(out, {a, a}, {b, b}, {c, c});
      } else {
        Quad(out, {a, a}, {b, b}, {c, c}, {d, d});
      }
    }
  }
  return out;
}

std::vector<MeshVertex> MeshBuilder::Cylinder(int slices) {
  std::vector<MeshVertex> out;
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const glm::vec3 top(0.0f, 0.5f, 0.0f);
  for (int slice = 0; slice < slices; ++slice) {
    const glm::vec3 a = OnCircle(slice, slices);
    const glm::vec3 b = OnCircle(slice + 1, slices);
    Quad(out, {a - top, a}, {b - top, b}, {b + top, b}, {a + top, a});
    // The caps have corners of their own with straight up or down normals. Sharing the side's
    // corners would shade the rim as if it were rounded.
    Triangle(out, {top, up}, {a + top, up}, {b + top, up});
    Triangle(out, {-top, -up}, {b - top, -up}, {a - top, -up});
  }
  return out;
}

std::vector<MeshVertex> MeshBuilder::Cone(int slices) {
  std::vector<MeshVertex> out;
  const glm::vec3 tip(0.0f, 0.5f, 0.0f);
  const glm::vec3 base(0.0f, -0.5f, 0.0f);
  for (int slice = 0; slice < slices; ++slice) {
    const glm::vec3 a = OnCircle(slice, slices);
    const glm::vec3 b = OnCircle(slice + 1, slices);
    // The side leans back by the slope of a cone as tall as it is wide.
    const glm::vec3 na = glm::normalize(a + glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::vec3 nb = glm::normalize(b + glm::vec3(0.0f, 1.0f, 0.0f));
    // The tip has no single normal, so each facet uses the mean of its two base normals there.
    const glm::vec3 nt = glm::normalize(na + nb);
    Triangle(out, {a + base, na}, {b + base, nb}, {tip, nt});
    Triangle(out, {base, {0.0f, -1.0f, 0.0f}}, {b + base, {0.0f, -1.0f, 0.0f}}, {a + base, {0.0f, -1.0f, 0.0f}});
  }
  return out;
}

std::vector<MeshVertex> MeshBuilder::Rock(unsigned seed) {
  constexpr int kSlices = 7;
  constexpr int kStacks = 5;
  // Unsigned arithmetic wraps by definition, so a seed gives the same bumps on every run. The top
  // 24 bits fit a float exactly, which keeps next() from 0 up to but not including 1, and the
  // radii between 0.75 and about 1.15.
  std::uint32_t state = seed * 2654435761u + 12345u;
  const auto next = [&state]() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  };
  float bumps[kSlices + 1][kStacks + 1];
  for (int slice = 0; slice <= kSlices; ++slice) {
    for (int stack = 0; stack <= kStacks; ++stack) bumps[slice][stack] = 0.75f + 0.4f * next();
  }
  // Slice 7 is slice 0 again after a full turn; without equal radii the stone would be split open
  // along that seam. The loop below does the same for the poles, where all slices meet in one
  // point and need one radius.
  for (int stack = 0; stack <= kStacks; ++stack) bumps[kSlices][stack] = bumps[0][stack];
  for (int slice = 0; slice <= kSlices; ++slice) {
    bumps[slice][0] = bumps[0][0];
    bumps[slice][kStacks] = bumps[0][kStacks];
  }
  const auto at = [&](int slice, int stack) {
    glm::vec3 p = OnSphere(slice, stack, kSlices, kStacks) * bumps[slice][stack];
    p.y = std::max(p.y, -0.35f);  // a flat underside that sits on the ground
    return p;
  };
  std::vector<MeshVertex> out;
  const auto face = [&out](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    glm::vec3 normal = glm::cross(b - a, c - a);
    // Flattening can leave faces with no area; they are dropped before normalize would divide by a
    // length near zero.
    if (glm::length(normal) < 1e-6f) return;
    normal = glm::normalize(normal);
    // The origin lies inside the stone, so a normal that points away from the face's corners
    // points inward and is turned round.
    if (glm::dot(normal, a + b + c) < 0.0f) normal = -normal;
    Triangle(out, {a, normal}, {b, normal}, {c, normal});
  };
  for (int stack = 0; stack < kStacks; ++stack) {
    for (int slice = 0; slice < kSlices; ++slice) {
      const glm::vec3 a = at(slice, stack), b = at(slice + 1, stack), c = at(slice + 1, stack + 1),
                      d = at(slice, stack + 1);
      if (stack != 0) face(a, b, c);
      if (stack != kStacks - 1) face(a, c, d);
    }
  }
  return out;
}

std::vector<MeshVertex> MeshBuilder::Torus(float tube, int slices, int sides) {
  std::vector<MeshVertex> out;
  const auto at = [&](int slice, int side, glm::vec3& normal) {
    const glm::vec3 around = OnCircle(slice, slices);
    const float turn = 2.0f * std::numbers::pi_v<float> * static_cast<float>(side) / static_cast<float>(sides);
    normal = around * std::cos(turn) + glm::vec3(0.0f, std::sin(turn), 0.0f);
    // `tube` is the radius of the tube about the ring's centre line: 0.12 makes the ring reach
    // from 0.88 to 1.12 from the y axis and 0.12 above and below the plane.
    return around + normal * tube;
  };
  for (int slice = 0; slice < slices; ++slice) {
    for (int side = 0; side < sides; ++side) {
      glm::vec3 na, nb, nc, nd;
      const glm::vec3 a = at(slice, side, na), b = at(slice + 1, side, nb), c = at(slice + 1, side + 1, nc),
                      d = at(slice, side + 1, nd);
      Quad(out, {a, na}, {b, nb}, {c, nc}, {d, nd});
    }
  }
  return out;
}

}  // namespace ck
