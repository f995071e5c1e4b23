#include "app/window/world_painter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "app/window/palette.h"
#include "app/window/stick_figure.h"
#include "app/window/world_draw_list.h"
#include "platform/animation/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

namespace {

// The layout the scene and the renderer share: roads along x at z = -4 and 4, from the
// enemies' spawn at x = -70 to the base at 0.
constexpr float kRoadStart = -70.0f;
constexpr float kRoadEnd = 0.0f;
constexpr float kRoadZ[] = {-4.0f, 4.0f};
constexpr float kRoadWidth = 3.0f;
constexpr float kRoadTop = 0.02f;  // over the battlefield's top at 0, clear of depth fighting
constexpr float kMeadowSize = 1800.0f;
constexpr float kMeadowTop = -0.04f;
constexpr const char* kArrowInBodyPrefix = "ArrowInBody";

float LargestAxis(glm::vec3 scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }

std::vector<glm::vec3> ShownArrows(const GameObject& enemy) {
  std::vector<glm::vec3> positions;
  for (const Transform* child : enemy.transform().Children()) {
    const GameObject& arrow = child->gameObject();
    if (arrow.ActiveSelf() && arrow.Name().starts_with(kArrowInBodyPrefix)) positions.push_back(child->LocalPosition());
  }
  return positions;
}

}  // namespace

void WorldPainter::Paint(const Scene& scene, WorldDrawList& list) const {
  list.Clear();
  PaintScenery(list);
  for (const Collider* collider : scene.FindAll<Collider>()) {
    if (collider->Enabled()) PaintCollider(*collider, list);
  }
}

void WorldPainter::PaintScenery(WorldDrawList& list) const {
  list.AddBox({kRoadStart / 2.0f, kMeadowTop - 0.05f, 0.0f}, {kMeadowSize, 0.1f, kMeadowSize}, Palette::Meadow());
  for (float z : kRoadZ) {
    list.AddBox({(kRoadStart + kRoadEnd) / 2.0f, kRoadTop / 2.0f, z}, {kRoadEnd - kRoadStart, kRoadTop, kRoadWidth},
                Palette::Road());
  }
}

void WorldPainter::PaintCollider(const Collider& collider, WorldDrawList& list) const {
  const GameObject& object = collider.gameObject();
  if (collider.IsTrigger()) {
    const auto* box = dynamic_cast<const BoxCollider*>(&collider);
    if (box && object.Name() == kBaseName) PaintBase(*box, list);
    return;
  }
  if (PaintFigure(collider, list)) return;
  PaintShape(collider, Palette::ForObject(object.Name()), list);
}

void WorldPainter::PaintShape(const Collider& collider, glm::vec4 color, WorldDrawList& list) const {
  const Transform& node = collider.transform();
  const glm::mat4 toWorld = node.LocalToWorld();
  const Collider::Shape shape = collider.LocalShape();
  switch (shape.kind) {
    case Collider::Shape::Kind::Box:
      list.Box(glm::scale(glm::translate(toWorld, shape.center), shape.size), color);
      break;
    case Collider::Shape::Kind::Sphere:
      list.AddSphere(node.TransformPoint(shape.center), shape.radius * LargestAxis(node.LossyScale()), color);
      break;
    case Collider::Shape::Kind::Capsule: {
      glm::vec3 axis(0.0f);
      axis[shape.direction] = std::max(shape.height / 2.0f - shape.radius, 0.0f);
      glm::vec3 across = glm::abs(node.LossyScale());
      across[shape.direction] = 0.0f;
      const float radius = shape.radius * std::max({across.x, across.y, across.z});
      list.AddSegment(node.TransformPoint(shape.center - axis), node.TransformPoint(shape.center + axis), radius,
                      color);
      break;
    }
  }
}

bool WorldPainter::PaintFigure(const Collider& collider, WorldDrawList& list) const {
  const Collider::Shape shape = collider.LocalShape();
  const GameObject& object = collider.gameObject();
  const Animator* animator = object.GetComponent<Animator>();
  if (shape.kind != Collider::Shape::Kind::Capsule || shape.direction != 1 || !animator || !animator->Controller()) {
    return false;
  }
  const AnimatorController& controller = *animator->Controller();
  const int state = controller.FindState(animator->CurrentState());
  const float length = state >= 0 ? controller.States()[static_cast<std::size_t>(state)].length : 1.0f;
  const float fallSide = object.Handle().slot % 2 ? 1.0f : -1.0f;  // fixed per enemy, mixed across a wave
  const StickFigure::Pose pose{animator->CurrentState(), length > 0.0f ? animator->ClipTime() / length : 0.0f,
                               fallSide};

  const glm::vec3 feet = shape.center - glm::vec3(0.0f, shape.height / 2.0f, 0.0f);
  StickFigure figure(object.transform().LocalToWorld(), feet, shape.height, Palette::ForObject(object.Name()));
  figure.StuckArrows(ShownArrows(object));
  figure.Paint(pose, list);
  return true;
}

// The keep: its volume as a stone wall with battlements along both long edges, a tower
// at each end and a gate toward the roads.
void WorldPainter::PaintBase(const BoxCollider& volume, WorldDrawList& list) const {
  const Transform& node = volume.transform();
  const glm::vec3 size = volume.Size() * glm::abs(node.LossyScale());
  const glm::vec3 centre = node.TransformPoint(volume.Center());
  const glm::quat turn = node.Rotation();
  const auto at = [&](glm::vec3 offset) { return centre + turn * offset; };
  const glm::vec3 half = size * 0.5f;

  list.AddBox(centre, size, turn, Palette::Stone());
  const float merlon = std::clamp(size.x * 0.25f, 0.3f, 0.6f);
  const int count = std::max(2, static_cast<int>(size.z / (merlon * 2.2f)));
  for (int i = 0; i < count; ++i) {
    const float z = -half.z + merlon + (size.z - 2.0f * merlon) * static_cast<float>(i) / static_cast<float>(count - 1);
    for (float x : {-half.x + merlon / 2.0f, half.x - merlon / 2.0f}) {
      list.AddBox(at({x, half.y + merlon / 2.0f, z}), glm::vec3(merlon), turn, Palette::Stone());
    }
  }
  const glm::vec3 tower(size.x * 1.3f, size.y * 1.35f, size.x * 1.3f);
  for (float z : {-half.z, half.z}) {
    list.AddBox(at({0.0f, tower.y / 2.0f - half.y, z}), tower, turn, Palette::DarkStone());
    list.AddBox(at({0.0f, tower.y - half.y + 0.15f, z}), {tower.x * 1.15f, 0.3f, tower.z * 1.15f}, turn,
                Palette::Stone());
  }
  const float gateHeight = size.y * 0.55f;
  list.AddBox(at({-half.x - 0.05f, gateHeight / 2.0f - half.y, 0.0f}),
              {0.12f, gateHeight, std::min(2.4f, size.z / 4.0f)}, turn, Palette::Wood());
}

}  // namespace ck
