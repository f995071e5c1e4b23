#include "app/window_model/world_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "app/window_model/palette.h"
#include "app/window_model/stick_figure.h"
#include "app/window_model/world_draw_list.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/view/particle_effect.h"
#include "platform/view/pose_history.h"
#include "platform/view/visual_style.h"

namespace ck {

namespace {

constexpr glm::vec4 kArrowHead{0.82f, 0.84f, 0.88f, 1.0f};
constexpr glm::vec4 kFletching{0.96f, 0.94f, 0.90f, 1.0f};
constexpr glm::vec4 kStreak{1.0f, 0.98f, 0.86f, 1.0f};

// The meadow reaches far beyond the battlefield in every direction, just under it.
constexpr glm::vec3 kMeadowCentre{-35.0f, -0.09f, 0.0f};
constexpr float kMeadowSize = 1800.0f;

float LargestAxis(glm::vec3 scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }

bool IsStuckArrow(const GameObject& object) {
  const auto* style = object.GetComponent<VisualStyle>();
  return style && style->Enabled() && style->Shape() == VisualShape::StuckArrow;
}

std::vector<glm::vec3> ShownArrows(const GameObject& figure) {
  std::vector<glm::vec3> positions;
  for (const Transform* child : figure.transform().Children()) {
    const GameObject& arrow = child->gameObject();
    if (arrow.ActiveSelf() && IsStuckArrow(arrow)) positions.push_back(child->LocalPosition());
  }
  return positions;
}

}  // namespace

// Each object is painted where it stands and then moved to where the pose history shows
// it between physics steps (with the scene's PoseHistory; the window creates one).
void WorldPainter::Paint(const Scene& scene, WorldDrawList& list) const {
  PoseHistory* poses = scene.FindSystem<PoseHistory>();
  const auto shown = [&](const GameObject& object, WorldDrawList::Mark mark) {
    if (poses) list.Move(mark, poses->Offset(object));
  };
  list.Clear();
  PaintScenery(list);
  for (const VisualStyle* style : scene.FindAll<VisualStyle>()) {
    if (!style->Enabled()) continue;
    const WorldDrawList::Mark mark = list.Marked();
    PaintStyled(*style, list);
    shown(style->gameObject(), mark);
  }
  // A looping effect burns on (flames); a one-shot one bursts once.
  const std::vector<ParticleEffect*> effects = scene.FindAll<ParticleEffect>();
  for (const ParticleEffect* effect : effects) {
    if (!effect->Enabled() || !effect->IsPlaying() || effect->Looping()) continue;
    const WorldDrawList::Mark mark = list.Marked();
    PaintBurst(*effect, list);
    shown(effect->gameObject(), mark);
  }
  for (const Collider* collider : scene.FindAll<Collider>()) {
    if (collider->Enabled() && !collider->IsTrigger() && !collider->gameObject().GetComponent<VisualStyle>()) {
      const WorldDrawList::Mark mark = list.Marked();
      PaintShape(*collider, Palette::Unstyled(), list);
      shown(collider->gameObject(), mark);
    }
  }
  for (const ParticleEffect* effect : effects) {
    if (!effect->Enabled() || !effect->IsPlaying() || !effect->Looping()) continue;
    const WorldDrawList::Mark mark = list.Marked();
    PaintFlames(*effect, list);
    shown(effect->gameObject(), mark);
  }
}

// Flames as a few flickering blobs rising from the effect's place, in its colour.
void WorldPainter::PaintFlames(const ParticleEffect& effect, WorldDrawList& list) const {
  constexpr int kBlobs = 6;
  const glm::vec3 origin = effect.transform().Position();
  const float time = static_cast<float>(effect.PlaybackTime().value);
  const glm::vec4 color = Palette::ToVec(effect.StartColor());
  for (int i = 0; i < kBlobs; ++i) {
    const float phase = std::fmod(time * 2.5f + static_cast<float>(i) / kBlobs, 1.0f);
    const float angle = static_cast<float>(i) * 2.4f;
    const glm::vec3 at = origin + glm::vec3(0.18f * std::cos(angle), 0.9f * phase - 0.3f, 0.18f * std::sin(angle));
    list.AddSphere(at, 0.16f * (1.0f - phase) + 0.04f, glm::mix(color, glm::vec4(1.0f, 0.9f, 0.3f, 1.0f), phase));
  }
}

// A one-shot effect as a burst: a white-hot core that swells and dies down, and a ring
// of sparks in the effect's colour flying out and shrinking, big enough to see from the
// keep at the far end of a road.
void WorldPainter::PaintBurst(const ParticleEffect& effect, WorldDrawList& list) const {
  constexpr int kSparks = 8;
  const double span = std::max((effect.Duration() + effect.Lifetime()).value, 0.01);
  const auto age = static_cast<float>(std::clamp(effect.PlaybackTime().value / span, 0.0, 1.0));
  const glm::vec3 origin = effect.transform().Position();
  const glm::vec4 color = Palette::ToVec(effect.StartColor());
  const float size = std::max(effect.StartSize(), 0.3f);
  const glm::vec4 hot = glm::mix(glm::vec4(1.0f, 0.97f, 0.8f, 1.0f), color, std::min(1.0f, age * 1.6f));
  list.AddSphere(origin, size * (0.6f + 1.8f * std::sqrt(age)) * (1.0f - 0.6f * age), hot);
  for (int i = 0; i < kSparks; ++i) {
    const float angle = static_cast<float>(i) * (2.0f * 3.14159265f / kSparks);
    const float rise = (i % 2 ? 0.9f : 0.35f) * size;
    const glm::vec3 out(std::cos(angle), 0.0f, std::sin(angle));
    const glm::vec3 at = origin + (out * (3.5f * size) + glm::vec3(0.0f, rise * 2.0f, 0.0f)) * std::sqrt(age);
    list.AddSphere(at, 0.35f * size * (1.0f - age) + 0.03f, color);
  }
}

void WorldPainter::PaintScenery(WorldDrawList& list) const {
  list.AddBox(kMeadowCentre, {kMeadowSize, 0.1f, kMeadowSize}, Palette::Meadow());
}

void WorldPainter::PaintStyled(const VisualStyle& style, WorldDrawList& list) const {
  const GameObject& object = style.gameObject();
  const glm::vec4 color = Palette::ToVec(style.Color());
  switch (style.Shape()) {
    case VisualShape::Solid:
      PaintSolids(object, color, list);
      break;
    case VisualShape::Box:
      PaintBox(object, style.Size(), color, list);
      break;
    case VisualShape::StickFigure:
      if (!PaintFigure(object, color, style.Size().x, list)) PaintSolids(object, color, list);
      break;
    case VisualShape::Keep:
      if (const auto* volume = object.GetComponent<BoxCollider>()) PaintKeep(*volume, color, list);
      break;
    case VisualShape::StuckArrow:
      break;  // with its figure
    case VisualShape::Ball:
      list.AddSphere(object.transform().Position(), style.Size().x / 2.0f, color);
      break;
    case VisualShape::Arrow:
      PaintArrow(object, style.Size(), color, list);
      break;
    case VisualShape::Bolt:
      PaintBolt(object, style.Size(), color, list);
      break;
    case VisualShape::Cylinder: {
      // The unit mesh stands along y; turned a quarter about x it lies along z.
      const glm::mat4 alongZ = glm::rotate(object.transform().LocalToWorld(), glm::radians(90.0f), glm::vec3(1, 0, 0));
      const glm::vec3 size = style.Size();
      list.Cylinder(glm::scale(alongZ, glm::vec3(size.x / 2.0f, size.z, size.y / 2.0f)), color);
      break;
    }
  }
}

void WorldPainter::PaintSolids(const GameObject& object, glm::vec4 color, WorldDrawList& list) const {
  for (const Collider* collider : object.GetComponents<Collider>()) {
    if (collider->Enabled() && !collider->IsTrigger()) PaintShape(*collider, color, list);
  }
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

// Drawn thicker than its thin hit box, with a pale fletching and, while it flies, a streak
// behind it: an arrow seen from behind is otherwise a dot.
void WorldPainter::PaintArrow(const GameObject& object, glm::vec3 size, glm::vec4 color, WorldDrawList& list) const {
  const Transform& node = object.transform();
  const glm::vec3 centre = node.Position();
  const glm::quat turn = node.Rotation();
  const glm::vec3 forward = turn * glm::vec3(0.0f, 0.0f, 1.0f);
  const glm::vec3 tail = centre - forward * (size.z * 0.5f);
  const glm::vec3 tip = centre + forward * (size.z * 0.5f);
  const float radius = std::max(size.x, 0.07f) * 0.5f;
  list.AddSegment(tail, tip, radius, color);
  list.AddSphere(tip, radius * 1.6f, kArrowHead);
  const glm::vec3 fletch = tail + forward * 0.1f;
  list.AddBox(fletch, {0.2f, 0.02f, 0.22f}, turn, kFletching);
  list.AddBox(fletch, {0.02f, 0.2f, 0.22f}, turn, kFletching);
  const Rigidbody* body = object.GetComponent<Rigidbody>();
  if (!body || body->IsKinematic()) return;
  const glm::vec3 velocity = body->Velocity();
  const float speed = glm::length(velocity);
  if (speed < 5.0f) return;
  const float streak = std::min(speed * 0.035f, 2.5f);
  list.AddSegment(tail, tail - velocity / speed * streak, radius * 0.45f, kStreak);
}

// A lightning bolt as a jagged streak from the sky down to the object's foot, its kinks
// fixed per object so that it does not crawl, with a flash where it strikes.
void WorldPainter::PaintBolt(const GameObject& object, glm::vec3 size, glm::vec4 color, WorldDrawList& list) const {
  constexpr int kKinks = 7;
  const glm::vec3 centre = object.transform().Position();
  const float width = std::max(size.x, 0.15f);
  const glm::vec3 foot = centre - glm::vec3(0.0f, size.y * 0.5f, 0.0f);
  std::uint32_t seed = object.Handle().slot * 2654435761u + 1u;
  const auto wobble = [&seed]() {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
  };
  glm::vec3 from = foot + glm::vec3(0.0f, size.y, 0.0f);
  for (int i = 1; i <= kKinks; ++i) {
    const float down = static_cast<float>(i) / kKinks;
    const float swing = i == kKinks ? 0.0f : 4.0f * width;
    const glm::vec3 to = foot + glm::vec3(wobble() * swing, size.y * (1.0f - down), wobble() * swing);
    list.AddSegment(from, to, width * 0.5f, color);
    from = to;
  }
  list.AddSphere(foot + glm::vec3(0.0f, 0.3f, 0.0f), 4.0f * width, glm::mix(color, glm::vec4(1.0f), 0.5f));
}

void WorldPainter::PaintBox(const GameObject& object, glm::vec3 size, glm::vec4 color, WorldDrawList& list) const {
  list.Box(glm::scale(object.transform().LocalToWorld(), size), color);
}

bool WorldPainter::PaintFigure(const GameObject& object, glm::vec4 color, float build, WorldDrawList& list) const {
  const Collider* capsule = nullptr;
  for (const Collider* collider : object.GetComponents<Collider>()) {
    if (!collider->IsTrigger() && collider->LocalShape().kind == Collider::Shape::Kind::Capsule) capsule = collider;
  }
  const Animator* animator = object.GetComponent<Animator>();
  if (!capsule || !capsule->Enabled() || capsule->LocalShape().direction != 1 || !animator || !animator->Controller()) {
    return false;
  }
  const Collider::Shape shape = capsule->LocalShape();
  const AnimatorController& controller = *animator->Controller();
  const int state = controller.FindState(animator->CurrentState());
  const float length = state >= 0 ? controller.States()[static_cast<std::size_t>(state)].length : 1.0f;
  const float fallSide = object.Handle().slot % 2 ? 1.0f : -1.0f;  // fixed per enemy, mixed across a wave
  const StickFigure::Pose pose{animator->CurrentState(), length > 0.0f ? animator->ClipTime() / length : 0.0f, fallSide,
                               animator->GetFloat("Random")};

  const glm::vec3 feet = shape.center - glm::vec3(0.0f, shape.height / 2.0f, 0.0f);
  StickFigure figure(object.transform().LocalToWorld(), feet, shape.height, color, build);
  figure.StuckArrows(ShownArrows(object));
  figure.Paint(pose, list);
  return true;
}

// The keep: its volume as a stone wall with battlements along both long edges, a tower
// at each end and a gate toward the roads.
void WorldPainter::PaintKeep(const BoxCollider& volume, glm::vec4 stone, WorldDrawList& list) const {
  const Transform& node = volume.transform();
  const glm::vec3 size = volume.Size() * glm::abs(node.LossyScale());
  const glm::vec3 centre = node.TransformPoint(volume.Center());
  const glm::quat turn = node.Rotation();
  const auto at = [&](glm::vec3 offset) { return centre + turn * offset; };
  const glm::vec3 half = size * 0.5f;

  list.AddBox(centre, size, turn, stone);
  const float merlon = std::clamp(size.x * 0.25f, 0.3f, 0.6f);
  const int count = std::max(2, static_cast<int>(size.z / (merlon * 2.2f)));
  for (int i = 0; i < count; ++i) {
    const float z = -half.z + merlon + (size.z - 2.0f * merlon) * static_cast<float>(i) / static_cast<float>(count - 1);
    for (float x : {-half.x + merlon / 2.0f, half.x - merlon / 2.0f}) {
      list.AddBox(at({x, half.y + merlon / 2.0f, z}), glm::vec3(merlon), turn, stone);
    }
  }
  const glm::vec3 tower(size.x * 1.3f, size.y * 1.35f, size.x * 1.3f);
  for (float z : {-half.z, half.z}) {
    list.AddBox(at({0.0f, tower.y / 2.0f - half.y, z}), tower, turn, Palette::DarkStone());
    list.AddBox(at({0.0f, tower.y - half.y + 0.15f, z}), {tower.x * 1.15f, 0.3f, tower.z * 1.15f}, turn, stone);
  }
  const float gateHeight = size.y * 0.55f;
  list.AddBox(at({-half.x - 0.05f, gateHeight / 2.0f - half.y, 0.0f}),
              {0.12f, gateHeight, std::min(2.4f, size.z / 4.0f)}, turn, Palette::Wood());
}

}  // namespace ck
