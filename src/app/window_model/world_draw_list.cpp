/*
 * Builds one frame's instances: each Add helper turns a position, size or pair of points into a
 * model matrix for a unit shape and pushes it with its colour onto that shape's list. A painter
 * takes a Mark, adds an object, then calls Move or Fade on what lies past the mark, which works
 * because adding appends at the end. SplitByDetail takes instances out of two of the lists, so it
 * belongs after the last use of a mark.
 */
#include "app/window_model/world_draw_list.h"

#include <glm/gtc/matrix_transform.hpp>

#include "app/window_model/detail_split.h"

namespace ck {

namespace {
constexpr float kShadowHeight = 0.03f;  // just above the roads
constexpr glm::vec4 kShadowColor{0.16f, 0.22f, 0.12f, 1.0f};

// The shortest turn of +y onto a unit direction (half a turn about x when it points down).
glm::quat TurnUpOnto(glm::vec3 direction) {
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const float cosine = glm::dot(up, direction);
  // Pointing nearly straight down, the cross product and 1 + cosine both shrink to nothing and
  // could not be normalised, so a fixed half turn stands in.
  if (cosine < -0.9999f) return glm::quat(0.0f, 1.0f, 0.0f, 0.0f);
  const glm::vec3 axis = glm::cross(up, direction);
  // Normalising (1 + cosine, cross product) gives the half-angle quaternion without trigonometry.
  // For +x the cosine is 0 and the axis (0, 0, -1), a quarter turn about -z.
  return glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

// The unit cylinder (radius 1 along y from -0.5 to 0.5) stretched from one point to another.
bool Stretched(glm::vec3 from, glm::vec3 to, float radius, glm::mat4& model) {
  const glm::vec3 span = to - from;
  const float length = glm::length(span);
  // Points that coincide give no direction to divide out. The model is left unset, so callers must
  // skip the instance on false.
  if (length < 1e-5f) return false;
  model = glm::translate(glm::mat4(1.0f), (from + to) * 0.5f) * glm::mat4_cast(TurnUpOnto(span / length));
  model = glm::scale(model, glm::vec3(radius, length, radius));
  return true;
}
}  // namespace

void WorldDrawList::Clear() {
  for (std::vector<WorldInstance>& list : lists_) list.clear();
  roads_.clear();
  // The old bounds stay in place; this flag alone says whether they count.
  hasField_ = false;
}

void WorldDrawList::Append(const WorldDrawList& other) {
  // Copies instances only: the other list's roads and field are not taken over.
  for (int i = 0; i < kListCount; ++i)
    lists_[i].insert(lists_[i].end(), other.lists_[i].begin(), other.lists_[i].end());
}

WorldDrawList::Mark WorldDrawList::Marked() const {
  Mark mark;
  for (int i = 0; i < kListCount; ++i) mark.counts[i] = lists_[i].size();
  return mark;
}

void WorldDrawList::SplitByDetail(glm::vec3 eye, float pixelsPerUnit) {
  DetailSplit::MoveSmall(lists_[kSpheres], lists_[kCoarseSpheres], eye, pixelsPerUnit);
  DetailSplit::MoveSmall(lists_[kCylinders], lists_[kCoarseCylinders], eye, pixelsPerUnit);
}

void WorldDrawList::Move(Mark since, const glm::mat4& offset) {
  if (offset == glm::mat4(1.0f)) return;
  for (int list = 0; list < kListCount; ++list) {
    std::vector<WorldInstance>& instances = lists_[list];
    // Multiplying from the left applies the offset in world space, after the instance's own
    // placement.
    for (std::size_t i = since.counts[list]; i < instances.size(); ++i)
      instances[i].model = offset * instances[i].model;
  }
}

void WorldDrawList::Fade(Mark since, float alpha) {
  if (alpha >= 1.0f) return;
  // Glow and dust are left out because their alpha is a strength. The coarse lists are left out
  // too, so fading must come before SplitByDetail.
  for (int list : {kBoxes, kSpheres, kCylinders, kCones, kRocks}) {
    std::vector<WorldInstance>& instances = lists_[list];
    for (std::size_t i = since.counts[list]; i < instances.size(); ++i) instances[i].color.a *= alpha;
  }
}

void WorldDrawList::AddBox(glm::vec3 center, glm::vec3 size, glm::quat rotation, glm::vec4 color) {
  Box(glm::scale(glm::translate(glm::mat4(1.0f), center) * glm::mat4_cast(rotation), size), color);
}

void WorldDrawList::AddBox(glm::vec3 center, glm::vec3 size, glm::vec4 color) {
  Box(glm::scale(glm::translate(glm::mat4(1.0f), center), size), color);
}

void WorldDrawList::AddSphere(glm::vec3 center, float radius, glm::vec4 color) {
  Sphere(glm::scale(glm::translate(glm::mat4(1.0f), center), glm::vec3(radius)), color);
}

void WorldDrawList::AddSegment(glm::vec3 from, glm::vec3 to, float radius, glm::vec4 color) {
  // The end balls are added even when both points coincide and the rod is dropped, leaving a ball.
  AddSphere(from, radius, color);
  AddSphere(to, radius, color);
  AddRod(from, to, radius, color);
}

void WorldDrawList::AddRod(glm::vec3 from, glm::vec3 to, float radius, glm::vec4 color) {
  glm::mat4 model;
  if (Stretched(from, to, radius, model)) Cylinder(model, color);
}

void WorldDrawList::AddShadow(glm::vec3 feet, float radius) {
  // The height of the feet is ignored, so the shadow of a jumping figure stays on the ground.
  const glm::vec3 center(feet.x, kShadowHeight, feet.z);
  Cylinder(glm::scale(glm::translate(glm::mat4(1.0f), center), glm::vec3(radius, 0.005f, radius)), kShadowColor);
}

void WorldDrawList::AddGlow(glm::vec3 center, float radius, glm::vec4 color) {
  Add(kGlowSpheres, glm::scale(glm::translate(glm::mat4(1.0f), center), glm::vec3(radius)), color);
}

void WorldDrawList::AddGlowStreak(glm::vec3 from, glm::vec3 to, float radius, glm::vec4 color) {
  glm::mat4 model;
  if (Stretched(from, to, radius, model)) Add(kGlowCylinders, model, color);
}

void WorldDrawList::AddGlowRing(glm::vec3 center, float radius, float thickness, glm::vec4 color) {
  Add(kGlowRings, glm::scale(glm::translate(glm::mat4(1.0f), center), glm::vec3(radius, thickness, radius)), color);
}

void WorldDrawList::AddDust(glm::vec3 center, float radius, glm::vec4 color) {
  Add(kDust, glm::scale(glm::translate(glm::mat4(1.0f), center), glm::vec3(radius)), color);
}

}  // namespace ck
