/*
 * Builds a stone wall with a gate, crenellated top and two round end towers out of plain boxes and
 * cylinders, and appends them to a draw list. Paint lays the mortar core, then the stone courses,
 * battlements, end towers and gate, placing parts by offsets from the wall's centre, with -x as
 * the front. Variation in stone length and shade comes from a hash of row and stone indices, so
 * repeated painting gives the same wall. PaintTower stands apart: it draws a square tower from its
 * arguments alone, hanging down from the given top.
 */
#include "app/window_model/keep_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "app/window_model/palette.h"
#include "app/window_model/world_draw_list.h"

namespace ck {

namespace {

constexpr float kCourse = 0.5f;  // a course of stones' height
constexpr float kJoint = 0.05f;  // the mortar between stones
constexpr float kStone = 1.1f;   // a stone's usual length

// A shade between -1 and 1 fixed for a stone's place.
float Jitter(int a, int b) {
  // Unsigned arithmetic lets negative places wrap without undefined behaviour; PaintEndTower
  // passes a negative z for one tower.
  std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093u ^ static_cast<std::uint32_t>(b) * 19349663u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // The top 24 bits fit a float exactly: 0 to 2^24 - 1 over 2^23 gives 0 to just under 2, so the
  // result is at least -1 and below 1.
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

// Besides brightening by up to 9%, a positive jitter adds red and takes away blue, so light stones
// look warmer and dark ones cooler. Alpha is kept.
glm::vec4 Shaded(glm::vec4 stone, float jitter) {
  return glm::vec4(glm::vec3(stone) * (1.0f + 0.09f * jitter) + glm::vec3(0.015f, 0.0f, -0.015f) * jitter, stone.a);
}

}  // namespace

void KeepModel::Paint(WorldDrawList& list) const {
  // The mortar: a core a little inside the stones, showing in the joints.
  list.AddBox(centre_, size_ - glm::vec3(2.0f * kJoint, 0.0f, 2.0f * kJoint), turn_, Palette::Mortar());
  PaintCourses(list);
  PaintBattlements(list);
  for (float z : {-size_.z * 0.5f, size_.z * 0.5f}) PaintEndTower(z, list);
  const glm::vec3 half = size_ * 0.5f;
  const float gateHeight = size_.y * 0.6f;
  // A quarter of the wall's length up to 2.4: a wall 8 long gets a gate 2 wide.
  const float gateWidth = std::min(2.4f, size_.z / 4.0f);
  list.AddBox(At({-half.x - 0.03f, gateHeight / 2.0f - half.y, 0.0f}), {0.1f, gateHeight, gateWidth}, turn_,
              Palette::DarkWood());
  // The straps' front lies 0.02 ahead of the door's, so the two surfaces do not fight for depth.
  for (float z : {-gateWidth * 0.25f, gateWidth * 0.25f})
    list.AddBox(At({-half.x - 0.08f, gateHeight * 0.45f - half.y, z}), {0.04f, gateHeight * 0.9f, 0.08f}, turn_,
                Palette::Iron());
  list.AddBox(At({-half.x - 0.06f, gateHeight - half.y + 0.12f, 0.0f}), {0.14f, 0.24f, gateWidth + 0.5f}, turn_,
              Shaded(stone_, -0.6f));
}

// Stones the wall's full thickness, in courses whose joints alternate.
void KeepModel::PaintCourses(WorldDrawList& list) const {
  const glm::vec3 half = size_ * 0.5f;
  // Rounding the count and then dividing fits whole courses exactly: a height of 2.3 gives 5
  // courses of 0.46.
  const int courses = std::max(1, static_cast<int>(std::round(size_.y / kCourse)));
  const float course = size_.y / static_cast<float>(courses);
  for (int row = 0; row < courses; ++row) {
    const float y = -half.y + course * (static_cast<float>(row) + 0.5f);
    // Odd rows begin half a stone before the wall's end, and the overhang is clipped below; this
    // staggers the joints.
    float z = -half.z - (row % 2 ? kStone * 0.5f : 0.0f);
    for (int stone = 0; z < half.z; ++stone) {
      // Between 0.88 and just under 1.43.
      const float length = kStone * (0.8f + 0.25f * (Jitter(row, stone) + 1.0f));
      const float from = std::max(z, -half.z);
      const float to = std::min(z + length, half.z);
      // Must come before the skip below, or a sliver at the end would repeat the loop forever.
      z += length;
      if (to - from < 0.1f) continue;
      list.AddBox(At({0.0f, y, (from + to) * 0.5f}), {size_.x, course - kJoint, to - from - kJoint}, turn_,
                  Shaded(stone_, Jitter(stone, row + 17)));
    }
  }
}

// Merlons and crenels along the front edge; a low parapet at the back, so the view over
// the wall stays open.
void KeepModel::PaintBattlements(WorldDrawList& list) const {
  const glm::vec3 half = size_ * 0.5f;
  const float merlon = 0.55f;
  const float depth = std::min(0.5f, size_.x * 0.3f);
  // At least two, because the spacing below divides by count - 1.
  const int count = std::max(2, static_cast<int>(size_.z / (merlon * 2.0f)));
  for (int i = 0; i < count; ++i) {
    const float z =
        -half.z + merlon + (size_.z - 2.0f * merlon) * static_cast<float>(i) / static_cast<float>(count - 1);
    list.AddBox(At({-half.x + depth / 2.0f, half.y + 0.35f, z}), {depth, 0.7f, merlon}, turn_,
                Shaded(stone_, Jitter(i, 99)));
  }
  list.AddBox(At({-half.x + depth / 2.0f, half.y + 0.07f, 0.0f}), {depth, 0.14f, size_.z}, turn_,
              Shaded(stone_, -0.3f));
  // Flagstones on the wall-walk, in rows across it.
  const float walk = size_.x - depth - 0.24f;
  // Rows about 0.8 wide, stretched to fill the walk: 1.26 gives 2 rows of 0.63.
  const int across = std::max(1, static_cast<int>(std::round(walk / 0.8f)));
  const float flag = walk / static_cast<float>(across);
  for (int a = 0; a < across; ++a) {
    const float x = -half.x + depth + flag * (static_cast<float>(a) + 0.5f);
    float z = -half.z + (a % 2 ? 0.45f : 0.0f);
    for (int i = 0; z < half.z; ++i) {
      const float length = 0.7f + 0.35f * (Jitter(a + 40, i) + 1.0f) * 0.5f;
      const float to = std::min(z + length, half.z);
      list.AddBox(At({x, half.y + 0.01f, (z + to) * 0.5f}), {flag - 0.05f, 0.03f, to - z - 0.05f}, turn_,
                  Shaded(glm::mix(stone_, glm::vec4(0.62f, 0.58f, 0.52f, 1.0f), 0.4f), Jitter(i, a + 70)));
      z = to;
    }
  }
  list.AddBox(At({half.x - 0.12f, half.y + 0.1f, 0.0f}), {0.24f, 0.2f, size_.z}, turn_, Shaded(stone_, 0.2f));
}

// A round tower of stone rings, a little taller than the wall, with merlons round its top.
void KeepModel::PaintEndTower(float z, WorldDrawList& list) const {
  const glm::vec3 half = size_ * 0.5f;
  const float radius = size_.x * 0.8f;
  const float height = size_.y * 1.4f;
  // Truncating keeps rings at least kCourse high once there are two or more by height: 5.6 gives
  // 11 of about 0.51.
  const int rings = std::max(2, static_cast<int>(height / kCourse));
  const float ring = height / static_cast<float>(rings);
  const glm::quat upright = turn_;
  for (int i = 0; i < rings; ++i) {
    const glm::vec3 at = At({0.0f, -half.y + ring * (static_cast<float>(i) + 0.5f), z});
    list.Cylinder(glm::scale(glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(upright),
                             glm::vec3(radius + (i % 2 ? 0.0f : 0.02f), ring - kJoint * 0.5f, radius)),
                  Shaded(Palette::DarkStone(), Jitter(i, static_cast<int>(z))));
  }
  const float top = -half.y + height;
  list.Cylinder(glm::scale(glm::translate(glm::mat4(1.0f), At({0.0f, top + 0.08f, z})) * glm::mat4_cast(upright),
                           glm::vec3(radius * 1.12f, 0.16f, radius * 1.12f)),
                stone_);
  constexpr int kMerlons = 8;
  for (int i = 0; i < kMerlons; ++i) {
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kMerlons;
    const glm::vec3 offset{std::cos(angle) * radius * 0.95f, top + 0.45f, z + std::sin(angle) * radius * 0.95f};
    // Turning by -angle points the box's x axis outward along its offset; at a quarter turn, +x
    // becomes +z.
    list.AddBox(At(offset), {0.4f, 0.6f, 0.4f}, turn_ * glm::angleAxis(-angle, glm::vec3(0, 1, 0)),
                Shaded(stone_, Jitter(i, 7)));
  }
}

void KeepModel::PaintTower(glm::vec3 top, glm::vec3 size, glm::quat turn, glm::vec4 stone, WorldDrawList& list) {
  const int courses = std::max(1, static_cast<int>(std::round(size.y / kCourse)));
  const float course = size.y / static_cast<float>(courses);
  for (int row = 0; row < courses; ++row) {
    const float y = -size.y + course * (static_cast<float>(row) + 0.5f);
    // Even rows are 0.03 narrower in x and wider in z, so the faces step in and out between
    // courses.
    const float inset = row % 2 ? 0.0f : 0.03f;
    list.AddBox(top + turn * glm::vec3(0.0f, y, 0.0f), {size.x - inset, course - kJoint * 0.6f, size.z + inset}, turn,
                Shaded(stone, Jitter(row, 5)));
  }
  list.AddBox(top + turn * glm::vec3(0.0f, -size.y * 0.5f, 0.0f), size * glm::vec3(0.97f, 1.0f, 0.97f), turn,
              Palette::Mortar());
  const float m = size.x * 0.28f;
  for (int i = 0; i < 4; ++i) {
    // Bit 0 of i picks the x side and bit 1 the z side; taking m off the size keeps the merlons'
    // outer faces flush with the tower's nominal edge.
    const glm::vec3 corner{(i & 1 ? 0.5f : -0.5f) * (size.x - m), 0.12f, (i & 2 ? 0.5f : -0.5f) * (size.z - m)};
    list.AddBox(top + turn * corner, {m, 0.24f, m}, turn, Shaded(stone, Jitter(i, 11)));
  }
}

}  // namespace ck
