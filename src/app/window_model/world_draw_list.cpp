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
  if (cosine < -0.9999f) return glm::quat(0.0f, 1.0f, 0.0f, 0.0f);
  const glm::vec3 axis = glm::cross(up, direction);
  return glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z));
}
}  // namespace

void WorldDrawList::Clear() {
  boxes_.clear();
  spheres_.clear();
  cylinders_.clear();
  coarseSpheres_.clear();
  coarseCylinders_.clear();
}

void WorldDrawList::SplitByDetail(glm::vec3 eye, float pixelsPerUnit) {
  DetailSplit::MoveSmall(spheres_, coarseSpheres_, eye, pixelsPerUnit);
  DetailSplit::MoveSmall(cylinders_, coarseCylinders_, eye, pixelsPerUnit);
}

void WorldDrawList::Move(Mark since, const glm::mat4& offset) {
  if (offset == glm::mat4(1.0f)) return;
  const auto move = [&offset](std::vector<WorldInstance>& instances, std::size_t from) {
    for (std::size_t i = from; i < instances.size(); ++i) instances[i].model = offset * instances[i].model;
  };
  move(boxes_, since.boxes);
  move(spheres_, since.spheres);
  move(cylinders_, since.cylinders);
}

void WorldDrawList::Box(const glm::mat4& model, glm::vec4 color) { boxes_.push_back({model, color}); }

void WorldDrawList::Sphere(const glm::mat4& model, glm::vec4 color) { spheres_.push_back({model, color}); }

void WorldDrawList::Cylinder(const glm::mat4& model, glm::vec4 color) { cylinders_.push_back({model, color}); }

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
  AddSphere(from, radius, color);
  AddSphere(to, radius, color);
  const glm::vec3 span = to - from;
  const float length = glm::length(span);
  if (length < 1e-5f) return;
  const glm::quat turn = TurnUpOnto(span / length);  // the unit cylinder stands along y
  const glm::mat4 model = glm::translate(glm::mat4(1.0f), (from + to) * 0.5f) * glm::mat4_cast(turn);
  Cylinder(glm::scale(model, glm::vec3(radius, length, radius)), color);
}

void WorldDrawList::AddShadow(glm::vec3 feet, float radius) {
  const glm::vec3 center(feet.x, kShadowHeight, feet.z);
  Cylinder(glm::scale(glm::translate(glm::mat4(1.0f), center), glm::vec3(radius, 0.005f, radius)), kShadowColor);
}

}  // namespace ck
