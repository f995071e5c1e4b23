#include "app/window_model/scenery.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "app/window_model/palette.h"

namespace ck {

namespace {

constexpr float kGateHeight = 4.6f;
constexpr float kGateDepth = 3.0f;
constexpr float kPalisadeHeight = 3.4f;
// The wedge the keep's view sees: its half width grows this much a unit of distance from a
// point this far behind the keep, plus a margin for the crowns of trees.
constexpr float kViewSpread = 0.65f;
constexpr float kViewBehind = 3.0f;
constexpr float kViewMargin = 6.0f;

glm::vec4 Varied(glm::vec4 color, float shade) { return glm::vec4(glm::vec3(color) * (0.85f + 0.3f * shade), 1.0f); }

bool SameRoads(const std::vector<WorldDrawList::Road>& a, const std::vector<WorldDrawList::Road>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].from != b[i].from || a[i].to != b[i].to || a[i].width != b[i].width) return false;
  }
  return true;
}

}  // namespace

float Scenery::Random::Next() {
  state = state * 1664525u + 1013904223u;
  return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

const WorldDrawList& Scenery::For(glm::vec2 fieldMin, glm::vec2 fieldMax,
                                  const std::vector<WorldDrawList::Road>& roads) {
  if (built_ && fieldMin == fieldMin_ && fieldMax == fieldMax_ && SameRoads(roads, roads_)) return list_;
  fieldMin_ = fieldMin;
  fieldMax_ = fieldMax;
  roads_ = roads;
  built_ = true;
  Build(roads);
  return list_;
}

void Scenery::Build(const std::vector<WorldDrawList::Road>& roads) {
  list_.Clear();
  random_ = Random{};
  float farX = fieldMin_.x + 25.0f;
  for (const WorldDrawList::Road& road : roads) farX = std::min(farX, road.from.x);
  for (const WorldDrawList::Road& road : roads) Gatehouse(road);
  // The palisade runs across the field at the gates, open only where the roads pass.
  const float wallX = farX - kGateDepth * 0.5f;
  std::vector<float> gaps;
  gaps.reserve(roads.size());
  for (const WorldDrawList::Road& road : roads) gaps.push_back(road.from.y);
  std::sort(gaps.begin(), gaps.end());
  float z = -60.0f;
  for (const float gap : gaps) {
    const float half = 0.5f * (roads.empty() ? 3.0f : roads.front().width) + 0.9f;
    Palisade(wallX, z, gap - half);
    z = gap + half;
  }
  Palisade(wallX, z, 60.0f);
  Forest(wallX - 3.0f);
  Roadside();
}

// Within the view from the keep, whichever way the window is shaped: a wedge a little wider
// than the widest view, opening from behind the keep. What stands outside it is never seen
// and would cost the drawing (and the shadows) for nothing.
bool Scenery::InView(glm::vec2 at) const {
  float keepX = fieldMin_.x;
  for (const WorldDrawList::Road& road : roads_) keepX = std::max(keepX, road.to.x);
  return std::abs(at.y) < kViewMargin + kViewSpread * (keepX + kViewBehind - at.x);
}

bool Scenery::NearRoad(glm::vec2 at, float margin) const {
  for (const WorldDrawList::Road& road : roads_) {
    const bool along = at.x > road.from.x - 400.0f && at.x < road.to.x + margin;
    if (along && std::abs(at.y - road.from.y) < road.width * 0.5f + margin) return true;
  }
  return false;
}

// Two stone towers either side of the road under a roofed wooden passage: an enemy starts
// in its shade and walks out.
void Scenery::Gatehouse(const WorldDrawList::Road& road) {
  const float x = road.from.x;
  const float z = road.from.y;
  const float half = road.width * 0.5f + 0.5f;
  const glm::vec4 stone = Palette::DarkStone();
  for (float side : {-1.0f, 1.0f}) {
    list_.AddBox({x, kGateHeight * 0.5f, z + side * (half + 0.45f)}, {kGateDepth, kGateHeight, 0.9f},
                 Varied(stone, 0.4f));
    for (float dx : {-0.9f, 0.0f, 0.9f})
      list_.AddBox({x + dx, kGateHeight + 0.3f, z + side * (half + 0.45f)}, {0.5f, 0.6f, 1.0f}, Varied(stone, 0.5f));
  }
  list_.AddBox({x, kGateHeight - 0.35f, z}, {kGateDepth, 0.7f, 2.0f * half}, Palette::DarkWood());
  list_.AddBox({x, kGateHeight + 0.05f, z}, {kGateDepth + 0.3f, 0.2f, 2.0f * half + 2.2f}, Varied(stone, 0.2f));
  // The passage's dark back wall far inside, and a raised portcullis's teeth under the lintel.
  for (int i = 0; i < 5; ++i) {
    const float tz = z - half + 0.2f + (2.0f * half - 0.4f) * static_cast<float>(i) / 4.0f;
    list_.AddBox({x + kGateDepth * 0.5f - 0.1f, kGateHeight - 0.95f, tz}, {0.08f, 0.6f, 0.08f}, Palette::Iron());
  }
}

void Scenery::Palisade(float x, float zFrom, float zTo) {
  for (float z = zFrom + 0.25f; z < zTo; z += 0.5f) {
    const float height = kPalisadeHeight * (0.9f + 0.2f * random_.Next());
    const glm::vec3 foot{x + random_.Range(-0.05f, 0.05f), 0.0f, z};
    list_.AddRod(foot, foot + glm::vec3(0.0f, height, 0.0f), 0.24f, Varied(Palette::Bark(), random_.Next()));
    list_.Add(WorldDrawList::kCones,
              glm::scale(glm::translate(glm::mat4(1.0f), foot + glm::vec3(0.0f, height + 0.2f, 0.0f)),
                         glm::vec3(0.24f, 0.4f, 0.24f)),
              Varied(Palette::CutWood(), random_.Next()));
  }
  list_.AddBox({x + 0.3f, 1.0f, (zFrom + zTo) * 0.5f}, {0.12f, 0.22f, zTo - zFrom}, Palette::DarkWood());
  list_.AddBox({x + 0.3f, 2.4f, (zFrom + zTo) * 0.5f}, {0.12f, 0.22f, zTo - zFrom}, Palette::DarkWood());
}

// A dark band of firs behind the palisade, thick at first and thinning into the distance,
// with the roads' lanes left open.
void Scenery::Forest(float nearX) {
  for (int i = 0; i < 420; ++i) {
    const float depth = random_.Next();
    const glm::vec2 at{nearX - 2.0f - depth * depth * 90.0f, random_.Range(-75.0f, 75.0f)};
    const float height = random_.Range(6.0f, 11.0f);
    if (NearRoad(at, 1.5f) || !InView(at)) continue;
    Fir({at.x, 0.0f, at.y}, height, random_.Next());
  }
}

// Beside the roads: trees and bushes thinning toward the keep, rocks, and a fence along
// each road's outer side.
void Scenery::Roadside() {
  const float keepX = fieldMax_.x - 20.0f;
  for (int i = 0; i < 240; ++i) {
    const float x = random_.Range(fieldMin_.x + 20.0f, keepX - 6.0f);
    const float side = random_.Next() < 0.5f ? -1.0f : 1.0f;
    const float z = side * (9.0f + 40.0f * random_.Next() * random_.Next());
    const float kind = random_.Next();
    if (NearRoad({x, z}, 2.5f) || !InView({x, z})) continue;
    // Near the keep only stones and low bushes, so nothing tall stands over the view.
    if (x > fieldMax_.x - 45.0f && kind < 0.7f) {
      Bush({x, 0.0f, z}, random_.Range(0.8f, 1.6f), random_.Next());
    } else if (kind < 0.35f) {
      Fir({x, 0.0f, z}, random_.Range(4.0f, 8.0f), random_.Next());
    } else if (kind < 0.7f) {
      Broadleaf({x, 0.0f, z}, random_.Range(3.5f, 6.5f), random_.Next());
    } else {
      Stone({x, 0.0f, z}, random_.Range(0.4f, 1.3f), random_.Range(0.0f, 6.28f), random_.Next());
    }
  }
  // Small stones on the verges, near enough to the road to be seen beside the enemies.
  for (const WorldDrawList::Road& road : roads_) {
    for (int i = 0; i < 16; ++i) {
      const float x = random_.Range(road.from.x + 4.0f, road.to.x - 10.0f);
      const float side = random_.Next() < 0.5f ? -1.0f : 1.0f;
      const float z = road.from.y + side * (road.width * 0.5f + random_.Range(0.5f, 1.6f));
      if (std::abs(z) < 2.6f) continue;  // the middle between the roads stays clear for the logs
      Stone({x, 0.0f, z}, random_.Range(0.15f, 0.4f), random_.Range(0.0f, 6.28f), random_.Next());
    }
    const float outer = road.from.y + (road.from.y < 0.0f ? -1.0f : 1.0f) * (road.width * 0.5f + 1.9f);
    Fence(road.from.x + 6.0f, road.to.x - 14.0f, outer);
  }
}

void Scenery::Fence(float x0, float x1, float z) {
  constexpr float kSpan = 3.0f;
  const glm::vec4 wood = Palette::Wood();
  for (float x = x0; x < x1; x += kSpan) {
    const float lean = random_.Range(-0.04f, 0.04f);
    list_.AddBox({x, 0.5f, z}, {0.12f, 1.0f, 0.12f}, glm::angleAxis(lean, glm::vec3(1, 0, 0)), Varied(wood, 0.3f));
    if (x + kSpan >= x1) break;
    for (float y : {0.42f, 0.82f})
      list_.AddBox({x + kSpan * 0.5f, y + lean, z}, {kSpan, 0.08f, 0.05f}, Varied(wood, random_.Next()));
  }
}

void Scenery::Fir(glm::vec3 foot, float height, float shade) {
  const glm::vec4 green = Varied(Palette::Fir(), shade);
  list_.AddRod(foot, foot + glm::vec3(0.0f, height * 0.3f, 0.0f), height * 0.03f, Palette::Bark());
  for (int tier = 0; tier < 3; ++tier) {
    const float t = static_cast<float>(tier);
    const float tall = height * (0.5f - 0.1f * t);
    const float radius = height * (0.24f - 0.06f * t);
    const glm::vec3 centre = foot + glm::vec3(0.0f, height * (0.4f + 0.2f * t), 0.0f);
    list_.Add(WorldDrawList::kCones,
              glm::scale(glm::translate(glm::mat4(1.0f), centre), glm::vec3(radius, tall, radius)),
              glm::vec4(glm::vec3(green) * (1.0f + 0.08f * t), 1.0f));
  }
}

void Scenery::Broadleaf(glm::vec3 foot, float height, float shade) {
  const glm::vec4 green = Varied(Palette::Leaves(), shade);
  list_.AddRod(foot, foot + glm::vec3(0.0f, height * 0.55f, 0.0f), height * 0.045f, Palette::Bark());
  for (int i = 0; i < 4; ++i) {
    const float angle = static_cast<float>(i) * 2.1f + shade * 3.0f;
    const float spread = i == 0 ? 0.0f : height * 0.17f;
    const glm::vec3 centre =
        foot + glm::vec3(std::cos(angle) * spread, height * (i == 0 ? 0.72f : 0.62f), std::sin(angle) * spread);
    list_.AddSphere(centre, height * (i == 0 ? 0.3f : 0.22f),
                    glm::vec4(glm::vec3(green) * (0.92f + 0.05f * static_cast<float>(i)), 1.0f));
  }
}

void Scenery::Bush(glm::vec3 foot, float size, float shade) {
  const glm::vec4 green = Varied(Palette::Leaves(), shade);
  for (int i = 0; i < 3; ++i) {
    const float angle = static_cast<float>(i) * 2.1f + shade * 5.0f;
    list_.AddSphere(foot + glm::vec3(std::cos(angle) * size * 0.35f, size * 0.35f, std::sin(angle) * size * 0.35f),
                    size * 0.45f, glm::vec4(glm::vec3(green) * (0.9f + 0.06f * static_cast<float>(i)), 1.0f));
  }
}

void Scenery::Stone(glm::vec3 at, float size, float turn, float shade) {
  const glm::mat4 model = glm::scale(
      glm::rotate(glm::translate(glm::mat4(1.0f), at + glm::vec3(0.0f, size * 0.3f, 0.0f)), turn, glm::vec3(0, 1, 0)),
      glm::vec3(size * 1.2f, size * 0.8f, size));
  list_.Add(WorldDrawList::kRocks, model, Varied(Palette::Rock(), shade));
}

}  // namespace ck
