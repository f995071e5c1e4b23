/*
 * Turns the scene into one frame's draw list. Paint makes three passes, over styled objects,
 * playing particle effects, and solid colliders without a style, and shifts each one's instances
 * by its pose history offset straight after adding them. The first pass also collects the field
 * and roads, from which the scenery is appended at the end. The scene time stored at the start
 * drives flicker and fade-in, while variation between objects comes from hashing their handle
 * slots, so it holds still from frame to frame.
 */
#include "app/window_model/world_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <vector>

#include "app/window_model/crossbow_model.h"
#include "app/window_model/keep_model.h"
#include "app/window_model/palette.h"
#include "app/window_model/prop_models.h"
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

constexpr float kPi = std::numbers::pi_v<float>;
constexpr glm::vec4 kArrowHead{0.82f, 0.84f, 0.88f, 1.0f};
constexpr glm::vec4 kFletching{0.96f, 0.94f, 0.90f, 1.0f};
constexpr glm::vec4 kTrail{1.0f, 0.96f, 0.85f, 0.35f};
constexpr glm::vec4 kSmoke{0.22f, 0.2f, 0.19f, 0.35f};
constexpr double kFadeInSeconds = 0.7;  // an enemy comes out of the gate's shade, not out of nothing

// The absolute values keep a mirrored scale from giving a negative radius: (1, -3, 2) gives 3.
float LargestAxis(glm::vec3 scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }

bool IsStuckArrow(const GameObject& object) {
  const auto* style = object.GetComponent<VisualStyle>();
  return style && style->Enabled() && style->Shape() == VisualShape::StuckArrow;
}

// Looks at direct children only and gives their local positions, which are in the figure object's
// space as StickFigure::StuckArrows expects. The caller's vector is emptied first so that it can
// be reused from figure to figure.
void ShownArrows(const GameObject& figure, std::vector<glm::vec3>& positions) {
  positions.clear();
  for (const Transform* child : figure.transform().Children()) {
    const GameObject& arrow = child->gameObject();
    if (arrow.ActiveSelf() && IsStuckArrow(arrow)) positions.push_back(child->LocalPosition());
  }
}

// A number from 0 to 1 fixed for a seed and an index.
float Hash(std::uint32_t seed, int index) {
  // Unsigned arithmetic wraps, which the mixing relies on. The added 1 keeps seed 0 with index 0
  // from hashing to plain 0.
  std::uint32_t h = seed * 2654435761u + static_cast<std::uint32_t>(index) * 40503u + 1u;
  h = (h ^ (h >> 15)) * 2246822519u;
  h ^= h >> 13;
  // The top 24 bits fit a float exactly, so the result reaches 0 but stays below 1.
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

// The object's own animator comes first, then its direct parent's; the search goes no higher.
const Animator* AnimatorOf(const GameObject& object) {
  if (const Animator* own = object.GetComponent<Animator>()) return own;
  const Transform* parent = object.transform().Parent();
  return parent ? parent->gameObject().GetComponent<Animator>() : nullptr;
}

}  // namespace

// Each object is painted where it stands and then moved to where the pose history shows
// it between physics steps (with the scene's PoseHistory; the window creates one).
void WorldPainter::Paint(const Scene& scene, WorldDrawList& list) {
  // Set before anything is painted, because Age and the flickering shapes read it.
  time_ = scene.Time().time.value;
  PoseHistory* poses = scene.FindSystem<PoseHistory>();
  // Moves what was added since the mark. Without a pose history, things stay where their
  // transforms put them.
  const auto shown = [&](const GameObject& object, WorldDrawList::Mark mark) {
    if (poses) list.Move(mark, poses->Offset(object));
  };
  list.Clear();
  for (const VisualStyle* style : scene.FindAll<VisualStyle>()) {
    if (!style->Enabled()) continue;
    const WorldDrawList::Mark mark = list.Marked();
    PaintStyled(*style, list);
    shown(style->gameObject(), mark);
  }
  // A looping effect burns on (flames); a one-shot one bursts once.
  for (const ParticleEffect* effect : scene.FindAll<ParticleEffect>()) {
    if (!effect->Enabled() || !effect->IsPlaying()) continue;
    const WorldDrawList::Mark mark = list.Marked();
    if (effect->Looping()) {
      PaintFlames(*effect, list);
    } else {
      PaintBurst(*effect, list);
    }
    shown(effect->gameObject(), mark);
  }
  for (const Collider* collider : scene.FindAll<Collider>()) {
    // Each collider gets its own mark, so an object with several has none of its shapes moved
    // twice.
    if (collider->Enabled() && !collider->IsTrigger() && !collider->gameObject().GetComponent<VisualStyle>()) {
      const WorldDrawList::Mark mark = list.Marked();
      PaintShape(*collider, Palette::Unstyled(), list);
      shown(collider->gameObject(), mark);
    }
  }
  // This has to follow the first pass, where Ground and Road styles set the field and roads.
  // Without a field there is no scenery.
  if (list.HasField()) list.Append(scenery_.For(list.FieldMin(), list.FieldMax(), list.Roads()));
}

int WorldPainter::Count(int most) const {
  // Scales a particle count by effects_ but keeps at least one: 9 at 0.5 is 4.5, rounded to 5, and
  // 9 at 0 is 1.
  return std::max(1, static_cast<int>(std::round(static_cast<float>(most) * effects_)));
}

// Seconds since this object was first asked about in its current activation, so the first call
// gives 0. The count runs from that call, not from the activation itself.
double WorldPainter::Age(const GameObject& object) {
  const ObjectHandle handle = object.Handle();
  if (handle.slot >= seen_.size()) seen_.resize(handle.slot + 1);
  Seen& seen = seen_[handle.slot];
  // A slot can pass to another object and an object can be switched off and on again; a change in
  // either number restarts the age.
  if (seen.generation != handle.generation || seen.activations != object.Activations()) {
    seen = {handle.generation, object.Activations(), time_};
  }
  return time_ - seen.since;
}

// Flames licking up from the effect's place, glowing and flickering, and smoke above them.
void WorldPainter::PaintFlames(const ParticleEffect& effect, WorldDrawList& list) const {
  const int tongues = Count(9);
  const glm::vec3 origin = effect.transform().Position();
  const float time = static_cast<float>(effect.PlaybackTime().value);
  const glm::vec4 color = Palette::ToVec(effect.StartColor());
  const std::uint32_t seed = effect.gameObject().Handle().slot;
  for (int i = 0; i < tongues; ++i) {
    // Each tongue runs 2.2 to 3.2 cycles a second from its own starting point, so they do not rise
    // together. Phase 0 is the base of the flame and 1 its tip.
    const float phase =
        std::fmod(time * (2.2f + Hash(seed, i)) + static_cast<float>(i) / static_cast<float>(tongues), 1.0f);
    // Steps of 2.4 radians, close to the golden angle, keep neighbouring tongues from lining up;
    // the time term turns the whole flame slowly.
    const float angle = static_cast<float>(i) * 2.4f + time * 1.5f;
    const float spread = 0.22f * (1.0f - phase);
    // Over a cycle a tongue climbs from 0.35 below the origin to 0.65 above it while drawing in to
    // the middle.
    const glm::vec3 at = origin + glm::vec3(spread * std::cos(angle), 1.0f * phase - 0.35f, spread * std::sin(angle));
    const glm::vec4 hot = glm::mix(glm::vec4(1.0f, 0.92f, 0.55f, 1.0f), color, phase);
    list.AddGlow(at, 0.26f * (1.0f - phase) + 0.06f, glm::vec4(glm::vec3(hot), 0.9f * (1.0f - phase * 0.6f)));
  }
  for (int i = 0; i < Count(3); ++i) {
    // The puffs are spaced by thirds even when Count gives fewer. Each has faded to nothing by the
    // time its phase wraps, so the jump back down does not show.
    const float phase = std::fmod(time * 0.8f + static_cast<float>(i) / 3.0f, 1.0f);
    list.AddDust(origin + glm::vec3(0.1f * std::sin(time + static_cast<float>(i)), 0.7f + 1.2f * phase, 0.0f),
                 0.18f + 0.35f * phase, glm::vec4(glm::vec3(kSmoke), kSmoke.a * (1.0f - phase)));
  }
}

// A one-shot effect as a burst: a white-hot flash that swells and dies down, sparks in the
// effect's colour flying out and falling, a shock ring running out over the ground and
// dust thrown up, big enough to see from the keep at the far end of a road.
void WorldPainter::PaintBurst(const ParticleEffect& effect, WorldDrawList& list) const {
  // The floor keeps an effect with no duration or lifetime from dividing by zero below.
  const double span = std::max((effect.Duration() + effect.Lifetime()).value, 0.01);
  // Age runs from 0 at the start to 1 when the last particles would be gone, and every size and
  // strength below follows it.
  const auto age = static_cast<float>(std::clamp(effect.PlaybackTime().value / span, 0.0, 1.0));
  const glm::vec3 origin = effect.transform().Position();
  const glm::vec4 color = Palette::ToVec(effect.StartColor());
  const float size = std::max(effect.StartSize(), 0.3f);
  const std::uint32_t seed = effect.gameObject().Handle().slot;
  const glm::vec4 hot = glm::mix(glm::vec4(1.0f, 0.97f, 0.8f, 1.0f), color, std::min(1.0f, age * 1.6f));
  // The square root makes the swelling fast at first: a quarter of the way through, half the
  // growth is done.
  list.AddGlow(origin, size * (0.8f + 2.2f * std::sqrt(age)), glm::vec4(glm::vec3(hot), 1.0f - age));
  list.AddGlow(origin, size * (0.4f + 1.0f * std::sqrt(age)), glm::vec4(1.0f, 0.95f, 0.8f, 1.0f - age));
  const int sparks = Count(14);
  for (int i = 0; i < sparks; ++i) {
    // Each spark keeps to its own slice of the circle, with the hash shifting it within the slice,
    // so there are no large gaps or clumps.
    const float angle = 2.0f * kPi * (static_cast<float>(i) + Hash(seed, i)) / static_cast<float>(sparks);
    const float rise = (0.6f + 1.2f * Hash(seed, i + 50)) * size;
    const float t = std::sqrt(age);
    const glm::vec3 out(std::cos(angle), 0.0f, std::sin(angle));
    // The rise slows with the square root while the fall grows with the square. With size and rise
    // at 1, a spark is 1.25 up at age 0.25 and 1 below the origin at the end.
    const glm::vec3 at =
        origin + out * (4.0f * size * t) + glm::vec3(0.0f, rise * 3.0f * t - 4.0f * size * age * age, 0.0f);
    list.AddGlow(at, 0.14f * size * (1.0f - age) + 0.03f, glm::vec4(glm::vec3(color), 1.0f - age));
  }
  const glm::vec3 ground(origin.x, 0.05f, origin.z);
  // A burst higher than this is in the air and gets no shock ring or dust.
  if (origin.y < 1.5f) {
    list.AddGlowRing(ground, size * (0.6f + 6.0f * std::sqrt(age)), 0.6f + 1.2f * age,
                     glm::vec4(glm::vec3(glm::mix(glm::vec4(1.0f), color, 0.5f)), 0.8f * (1.0f - age)));
    for (int i = 0; i < Count(6); ++i) {
      const float angle = 2.0f * kPi * static_cast<float>(i) / 6.0f + Hash(seed, i + 9);
      const glm::vec3 at = ground + glm::vec3(std::cos(angle), 0.4f, std::sin(angle)) * (size * (0.6f + 2.5f * age));
      list.AddDust(at, size * (0.4f + 1.2f * age), glm::vec4(glm::vec3(Palette::Dust()) * 0.8f, 0.45f * (1.0f - age)));
    }
  }
}

void WorldPainter::PaintStyled(const VisualStyle& style, WorldDrawList& list) {
  const GameObject& object = style.gameObject();
  const glm::vec4 color = Palette::ToVec(style.Color());
  const glm::vec3 size = style.Size();
  const glm::mat4 toWorld = object.transform().LocalToWorld();
  switch (style.Shape()) {
    case VisualShape::Solid:
      PaintSolids(object, color, list);
      break;
    case VisualShape::Box:
      PaintBox(object, size, color, list);
      break;
    case VisualShape::StickFigure:
      // PaintFigure returns false before adding anything, so the fallback does not draw over a
      // half-built figure.
      if (!PaintFigure(object, color, size.x, list)) PaintSolids(object, color, list);
      break;
    case VisualShape::Keep:
      if (const auto* volume = object.GetComponent<BoxCollider>()) PaintKeep(*volume, color, list);
      break;
    case VisualShape::StuckArrow:
      break;  // with its figure
    case VisualShape::Ball:
      list.AddSphere(object.transform().Position(), size.x / 2.0f, color);
      break;
    case VisualShape::Arrow:
      PaintArrow(object, size, color, list);
      break;
    case VisualShape::Bolt:
      PaintBolt(object, size, color, list);
      break;
    case VisualShape::Cylinder: {
      // The unit mesh stands along y; turned a quarter about x it lies along z.
      const glm::mat4 alongZ = glm::rotate(toWorld, glm::radians(90.0f), glm::vec3(1, 0, 0));
      // The scale acts on the mesh before the turn, so its y entry becomes the length along z.
      // Only the radii are halved, as the unit cylinder has radius 1 but length 1: size (2, 2, 6)
      // scales by (1, 6, 1).
      list.Cylinder(glm::scale(alongZ, glm::vec3(size.x / 2.0f, size.z, size.y / 2.0f)), color);
      break;
    }
    case VisualShape::Crossbow:
      PaintCrossbow(object, size.z, list);
      break;
    case VisualShape::GunMount:
      PropModels::GunMount(toWorld, size, color, list);
      break;
    case VisualShape::GunBarrels:
      PropModels::GunBarrels(toWorld, size, color, list);
      break;
    case VisualShape::Tower:
      // The point passed lies half the height above the object's position, along the object's own
      // up.
      KeepModel::PaintTower(
          object.transform().Position() + object.transform().Rotation() * glm::vec3(0.0f, size.y * 0.5f, 0.0f), size,
          object.transform().Rotation(), color, list);
      break;
    case VisualShape::Log:
      PropModels::Log(toWorld, size, color, list);
      break;
    case VisualShape::Mine:
      // The hash shifts each mine's clock by up to a second, so that mines do not run in step.
      PropModels::Mine(toWorld, size.x, color, static_cast<float>(time_) + Hash(object.Handle().slot, 1), list);
      break;
    case VisualShape::Glow: {
      const glm::vec3 centre = object.transform().Position();
      const float radius = size.x * 0.5f * LargestAxis(object.transform().LossyScale());
      // Alpha picks the look: an opaque colour gets the full glow model, anything below 1 the two
      // soft balls.
      if (color.a >= 1.0f) {
        PropModels::Glow(centre, radius, color, static_cast<float>(time_), list);
      } else {  // an aura round something, with no core of its own
        const float flicker = 0.8f + 0.2f * std::sin(static_cast<float>(time_) * 31.0f);
        list.AddGlow(centre, radius * 1.1f, glm::vec4(glm::vec3(color), color.a * flicker));
        list.AddGlow(centre, radius * 0.6f, glm::vec4(1.0f, 1.0f, 1.0f, color.a * 0.5f * flicker));
      }
      break;
    }
    case VisualShape::Ground:
      PaintGround(object, list);
      break;
    case VisualShape::Road:
      PaintRoad(object, size, list);
      break;
  }
}

void WorldPainter::PaintGround(const GameObject& object, WorldDrawList& list) const {
  const BoxCollider* box = object.GetComponent<BoxCollider>();
  // With no box there is no field, and Paint then adds no scenery.
  if (!box) return;
  const Transform& node = object.transform();
  const glm::vec3 centre = node.TransformPoint(box->Center());
  // The absolute scale keeps the minimum below the maximum under mirroring. Rotation is not taken
  // into account: the field lies along the world axes.
  const glm::vec3 half = box->Size() * glm::abs(node.LossyScale()) * 0.5f;
  list.Field({centre.x - half.x, centre.z - half.z}, {centre.x + half.x, centre.z + half.z});
}

void WorldPainter::PaintRoad(const GameObject& object, glm::vec3 size, WorldDrawList& list) const {
  const glm::vec3 centre = object.transform().Position();
  // The road runs along world x, with size.x as its length and size.z as its width. The end at
  // lower x is given as the far one, beyond which the road goes on.
  list.AddRoad({{centre.x - size.x * 0.5f, centre.z}, {centre.x + size.x * 0.5f, centre.z}, size.z});
}

// The crossbow stands drawn and loaded until it shoots; through each shooting cycle it
// goes from the shot (the animator's "Shot" event) through the kick and the reload.
void WorldPainter::PaintCrossbow(const GameObject& object, float length, WorldDrawList& list) const {
  CrossbowModel::Pose pose;
  // Without an animator and controller the default pose is painted.
  if (const Animator* animator = AnimatorOf(object); animator && animator->Controller()) {
    const AnimatorController& controller = *animator->Controller();
    const int state = controller.FindState(animator->CurrentState());
    // Negative means that the state has no such event; if it has several, the last one counts.
    float shotAt = -1.0f;
    if (state >= 0) {
      for (const auto& event : controller.Events(state)) {
        if (event.name == "Shot") shotAt = event.normalizedTime;
      }
    }
    const float clip = state >= 0 ? controller.States()[static_cast<std::size_t>(state)].length : 0.0f;
    // The clip length is checked because the next line takes a remainder by it.
    if (shotAt >= 0.0f && clip > 0.0f) {
      const float progress = std::fmod(animator->ClipTime() / clip, 1.0f);
      // Counted in fractions of the clip, not seconds. With the shot at 0.2, progress 0.5 gives
      // 0.3, while progress 0.1 gives -0.1 and is taken as 1, the end of a reload.
      const float since = progress - shotAt;
      // Before the first shot of a cycle that started drawn, it is still drawn.
      pose = CrossbowModel::AfterShot(since < 0.0f ? 1.0f : since);
    }
  }
  CrossbowModel(object.transform().LocalToWorld(), length).Paint(pose, list);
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
      // A ball cannot be squashed as the box above can, so an uneven scale grows it by its largest
      // axis.
      list.AddSphere(node.TransformPoint(shape.center), shape.radius * LargestAxis(node.LossyScale()), color);
      break;
    case Collider::Shape::Kind::Capsule: {
      glm::vec3 axis(0.0f);
      // The height includes both round ends, so this is the distance from the middle to each end
      // ball's centre: height 2 with radius 0.5 gives 0.5. A capsule shorter than its two ends
      // becomes a ball.
      axis[shape.direction] = std::max(shape.height / 2.0f - shape.radius, 0.0f);
      glm::vec3 across = glm::abs(node.LossyScale());
      // Scaling along the capsule's axis must lengthen it, not thicken it, so that axis is left
      // out of the radius. The end points pick it up through TransformPoint.
      across[shape.direction] = 0.0f;
      const float radius = shape.radius * std::max({across.x, across.y, across.z});
      list.AddSegment(node.TransformPoint(shape.center - axis), node.TransformPoint(shape.center + axis), radius,
                      color);
      break;
    }
  }
}

// Drawn thicker than its thin hit box, with a steel head, a pale fletching and, while it
// flies, a fading trail of light behind it: an arrow seen from behind is otherwise a dot.
void WorldPainter::PaintArrow(const GameObject& object, glm::vec3 size, glm::vec4 color, WorldDrawList& list) const {
  const Transform& node = object.transform();
  const glm::vec3 centre = node.Position();
  const glm::quat turn = node.Rotation();
  const glm::vec3 forward = turn * glm::vec3(0.0f, 0.0f, 1.0f);
  const glm::vec3 tail = centre - forward * (size.z * 0.5f);
  const glm::vec3 tip = centre + forward * (size.z * 0.5f);
  const float radius = std::max(size.x, 0.07f) * 0.5f;
  list.AddRod(tail, tip, radius, color);
  list.AddSphere(tip, radius * 1.5f, kArrowHead);
  const glm::vec3 fletch = tail + forward * 0.1f;
  // Two thin boxes crossed at right angles, so the fletching shows from the side and from above.
  list.AddBox(fletch, {0.2f, 0.02f, 0.22f}, turn, kFletching);
  list.AddBox(fletch, {0.02f, 0.2f, 0.22f}, turn, kFletching);
  const Rigidbody* body = object.GetComponent<Rigidbody>();
  // A body that is missing or kinematic is not in free flight and leaves no trail.
  if (!body || body->IsKinematic()) return;
  const glm::vec3 velocity = body->Velocity();
  const float speed = glm::length(velocity);
  // Slow arrows get no trail, which also keeps the division by speed below away from zero.
  if (speed < 5.0f) return;
  const glm::vec3 back = -velocity / speed;
  // The trail grows with speed up to a limit: 2 units at speed 40, 3.5 from speed 70 upwards.
  const float streak = std::min(speed * 0.05f, 3.5f);
  // The trail follows the velocity rather than the shaft, so it shows the path even when the two
  // differ.
  list.AddGlowStreak(tail, tail + back * streak, radius * 0.9f, kTrail);
  list.AddGlowStreak(tail, tail + back * (streak * 0.45f), radius * 0.45f, glm::vec4(1.0f, 1.0f, 0.95f, 0.5f));
}

// A lightning bolt as a jagged streak of light from the sky down to the object's foot, its
// kinks fixed per object so that it does not crawl, a bright flash and a ring where it
// strikes, and sparks thrown out of it.
void WorldPainter::PaintBolt(const GameObject& object, glm::vec3 size, glm::vec4 color, WorldDrawList& list) const {
  constexpr int kKinks = 8;
  const glm::vec3 centre = object.transform().Position();
  const float width = std::max(size.x, 0.15f);
  // The bolt hangs straight down in world space whatever the object's rotation, with size.y as its
  // height.
  const glm::vec3 foot = centre - glm::vec3(0.0f, size.y * 0.5f, 0.0f);
  const std::uint32_t seed = object.Handle().slot;
  const float flicker = 0.75f + 0.25f * std::sin(static_cast<float>(time_) * 60.0f + static_cast<float>(seed));
  glm::vec3 from = foot + glm::vec3(0.0f, size.y, 0.0f);
  for (int i = 1; i <= kKinks; ++i) {
    const float down = static_cast<float>(i) / kKinks;
    // The last kink has no sideways swing, so the bolt ends exactly at the foot, where the flash
    // and ring are.
    const float swing = i == kKinks ? 0.0f : 4.0f * width;
    const glm::vec3 to = foot + glm::vec3((Hash(seed, i) * 2.0f - 1.0f) * swing, size.y * (1.0f - down),
                                          (Hash(seed, i + 20) * 2.0f - 1.0f) * swing);
    // Each piece is drawn twice, a thin white core inside a wider, weaker streak in the bolt's
    // colour.
    list.AddGlowStreak(from, to, width * 0.35f, glm::vec4(1.0f, 1.0f, 1.0f, flicker));
    list.AddGlowStreak(from, to, width * 1.4f, glm::vec4(glm::vec3(color), 0.45f * flicker));
    from = to;
  }
  const glm::vec3 strike = foot + glm::vec3(0.0f, 0.3f, 0.0f);
  list.AddGlow(strike, 4.0f * width, glm::vec4(glm::vec3(color), 0.8f * flicker));
  list.AddGlow(strike, 1.8f * width, glm::vec4(1.0f, 1.0f, 1.0f, flicker));
  list.AddGlowRing(glm::vec3(foot.x, 0.06f, foot.z), 6.0f * width, 1.0f, glm::vec4(glm::vec3(color), 0.6f * flicker));
  // The sparks share one cycle, three times a second, started at a different point for each bolt.
  const float t = std::fmod(static_cast<float>(time_) * 3.0f + Hash(seed, 3), 1.0f);
  for (int i = 0; i < Count(10); ++i) {
    const float angle = 2.0f * kPi * Hash(seed, i + 40);
    const float speed = 1.5f + 2.5f * Hash(seed, i + 60);
    // The height factor 3t - 4t² peaks at t = 0.375 and is back to 0 at 0.75, after which the
    // sparks drop below the strike point.
    const glm::vec3 at = strike + glm::vec3(std::cos(angle) * speed * t, (3.0f * t - 4.0f * t * t) * speed * 0.6f,
                                            std::sin(angle) * speed * t);
    list.AddGlow(at, 0.07f + 0.05f * (1.0f - t), glm::vec4(0.9f, 0.95f, 1.0f, 1.0f - t));
  }
}

void WorldPainter::PaintBox(const GameObject& object, glm::vec3 size, glm::vec4 color, WorldDrawList& list) const {
  list.Box(glm::scale(object.transform().LocalToWorld(), size), color);
}

bool WorldPainter::PaintFigure(const GameObject& object, glm::vec4 color, float build, WorldDrawList& list) {
  const Collider* capsule = nullptr;
  for (const Collider* collider : object.GetComponents<Collider>()) {
    // If there are several solid capsules the last one is used.
    if (!collider->IsTrigger() && collider->LocalShape().kind == Collider::Shape::Kind::Capsule) capsule = collider;
  }
  const Animator* animator = object.GetComponent<Animator>();
  // The figure is built standing along +y, so a capsule lying along another axis is refused, as is
  // an object with no animation to pose it from.
  if (!capsule || !capsule->Enabled() || capsule->LocalShape().direction != 1 || !animator || !animator->Controller()) {
    return false;
  }
  const Collider::Shape shape = capsule->LocalShape();
  const AnimatorController& controller = *animator->Controller();
  const int state = controller.FindState(animator->CurrentState());
  // An unknown state counts as one second long, and a clip of no length leaves progress at 0.
  const float length = state >= 0 ? controller.States()[static_cast<std::size_t>(state)].length : 1.0f;
  const float fallSide = object.Handle().slot % 2 ? 1.0f : -1.0f;  // fixed per enemy, mixed across a wave
  const float progress = length > 0.0f ? animator->ClipTime() / length : 0.0f;
  const StickFigure::Pose pose{animator->CurrentState(), progress, fallSide, animator->GetFloat("Random")};

  // The bottom of the capsule in the object's space: centre height 0.9 with height 1.8 puts the
  // feet at 0.
  const glm::vec3 feet = shape.center - glm::vec3(0.0f, shape.height / 2.0f, 0.0f);
  const WorldDrawList::Mark mark = list.Marked();
  StickFigure figure(object.transform().LocalToWorld(), feet, shape.height, color, build);
  // The figure keeps only a pointer to the list, so the positions go into a member that outlives
  // the painting.
  ShownArrows(object, arrows_);
  figure.StuckArrows(arrows_);
  figure.Paint(pose, list);
  // Fades only what was added since the mark, before the dust below joins the list. At 0.35
  // seconds the figure is half there; from 0.7 on the alpha is 1 and Fade does nothing.
  list.Fade(mark, static_cast<float>(std::min(1.0, Age(object) / kFadeInSeconds)));
  // Dust thrown up where the figure falls, spreading and settling.
  if (pose.state == "Dead") {
    const glm::vec3 ground = object.transform().TransformPoint(feet);
    const std::uint32_t seed = object.Handle().slot;
    // The dust starts a quarter of the way through the fall and takes the rest of the clip to
    // spread and fade: progress 0.625 gives 0.5.
    const float t = std::clamp((progress - 0.25f) / 0.75f, 0.0f, 1.0f);
    if (progress > 0.25f) {
      for (int i = 0; i < Count(7); ++i) {
        const float angle = 2.0f * kPi * (static_cast<float>(i) + Hash(seed, i)) / 7.0f;
        const glm::vec3 out(std::cos(angle), 0.0f, std::sin(angle));
        const glm::vec3 at = ground + out * (shape.height * (0.25f + 0.35f * t)) +
                             glm::vec3(0.0f, shape.height * (0.05f + 0.1f * t), 0.0f);
        list.AddDust(at, shape.height * (0.12f + 0.14f * t), glm::vec4(glm::vec3(Palette::Dust()), 0.55f * (1.0f - t)));
      }
    }
  }
  return true;
}

void WorldPainter::PaintKeep(const BoxCollider& volume, glm::vec4 stone, WorldDrawList& list) const {
  const Transform& node = volume.transform();
  // The scale goes into the size here and the rotation is handed over separately, so KeepModel
  // gets no object matrix. The absolute value keeps the size positive under mirroring.
  const glm::vec3 size = volume.Size() * glm::abs(node.LossyScale());
  KeepModel(node.TransformPoint(volume.Center()), size, node.Rotation(), stone).Paint(list);
}

}  // namespace ck
