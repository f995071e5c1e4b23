/*
 * Turns the scene into a flat list of boxes, spheres, cylinders and segments for the renderer to
 * draw. Paint empties the list and refills it from the scene's styles, colliders and particle
 * effects, so nothing carries over from the last frame. PaintStyled picks the drawing by the
 * style's shape, and PaintShape draws a collider's own volume, both for solid styles and for
 * objects that have no style. Sizes come from the style or the collider, while place and rotation
 * come from the object's transform.
 */
#include "app/window/world_painter.h"

#include <cmath>

#include "platform/view/particle_effect.h"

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
#include "platform/view/particle_effect.h"
#include "platform/view/visual_style.h"

namespace ck {

namespace {

// The meadow reaches far beyond the battlefield in every direction, just under it.
constexpr glm::vec3 kMeadowCentre{-35.0f, -0.09f, 0.0f};
constexpr float kMeadowSize = 1800.0f;

// A sphere cannot be stretched, so it grows by the largest axis; the absolute value keeps a
// mirrored scale from shrinking it. A scale of (2, -3, 1) gives 3.
float LargestAxis(glm::vec3 scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }

bool IsStuckArrow(const GameObject& object) {
  const auto* style = object.GetComponent<VisualStyle>();
  return style && style->Enabled() && style->Shape() == VisualShape::StuckArrow;
}

// Looks at direct children only and returns their positions in the figure's own space, not the
// world's. An arrow is left out when its object is inactive or its style is disabled.
std::vector<glm::vec3> ShownArrows(const GameObject& figure) {
  std::vector<glm::vec3> positions;
  for (const Transform* child : figure.transform().Children()) {
    const GameObject& arrow = child->gameObject();
    if (arrow.ActiveSelf() && IsStuckArrow(arrow)) positions.push_back(child->LocalPosition());
  }
  return positions;
}

}  // namespace

void WorldPainter::Paint(const Scene& scene, WorldDrawList& list) const {
  list.Clear();
  PaintScenery(list);
  for (const VisualStyle* style : scene.FindAll<VisualStyle>()) {
    if (style->Enabled()) PaintStyled(*style, list);
  }
  for (const ParticleEffect* effect : scene.FindAll<ParticleEffect>()) {
    if (effect->Enabled() && effect->IsPlaying()) PaintBurst(*effect, list);
  }
  for (const Collider* collider : scene.FindAll<Collider>()) {
    // Any VisualStyle keeps the collider out of this pass, even a disabled one, so disabling an
    // object's style hides it instead of bringing up its collider in the plain colour.
    if (collider->Enabled() && !collider->IsTrigger() && !collider->gameObject().GetComponent<VisualStyle>()) {
      PaintShape(*collider, Palette::Unstyled(), list);
    }
  }
  for (const ParticleEffect* effect : scene.FindAll<ParticleEffect>()) {
    if (effect->Enabled() && effect->IsPlaying()) PaintFlames(*effect, list);
  }
}

// Flames as a few flickering blobs rising from the effect's place, in its colour.
void WorldPainter::PaintFlames(const ParticleEffect& effect, WorldDrawList& list) const {
  constexpr int kBlobs = 6;
  const glm::vec3 origin = effect.transform().Position();
  const float time = static_cast<float>(effect.PlaybackTime().value);
  const glm::vec4 color = Palette::ToVec(effect.StartColor());
  for (int i = 0; i < kBlobs; ++i) {
    // Each blob repeats its rise every 0.4 seconds, a sixth of a cycle apart from the next. At
    // time 0.2 blob 0 is halfway at 0.5, while blob 3 reaches 1.0 and wraps to 0, back at the
    // bottom.
    const float phase = std::fmod(time * 2.5f + static_cast<float>(i) / kBlobs, 1.0f);
    // Steps of 2.4 radians, about 137 degrees, spread the blobs round the circle without lining
    // any two up.
    const float angle = static_cast<float>(i) * 2.4f;
    const glm::vec3 at = origin + glm::vec3(0.18f * std::cos(angle), 0.9f * phase - 0.3f, 0.18f * std::sin(angle));
    // Over one rise the radius shrinks from 0.2 to 0.04 and the colour moves from the effect's own
    // to yellow.
    list.AddSphere(at, 0.16f * (1.0f - phase) + 0.04f, glm::mix(color, glm::vec4(1.0f, 0.9f, 0.3f, 1.0f), phase));
  }
}

// A particle effect as one ball that swells from its start size while it plays.
void WorldPainter::PaintBurst(const ParticleEffect& effect, WorldDrawList& list) const {
  // The lower bound keeps the division below from meeting a zero span.
  const double span = std::max((effect.Duration() + effect.Lifetime()).value, 0.01);
  const auto age = static_cast<float>(std::clamp(effect.PlaybackTime().value / span, 0.0, 1.0));
  // Runs from half the start size to three times it: a start size of 2 swells from 1 to 6.
  const float radius = effect.StartSize() * (0.5f + 2.5f * age);
  list.AddSphere(effect.transform().Position(), radius, Palette::ToVec(effect.StartColor()));
}

void WorldPainter::PaintScenery(WorldDrawList& list) const {
  // The box is 0.1 thick about a height of -0.09, so its top lies at -0.04 and does not share a
  // plane with ground at 0.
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
      // A figure that lacks what its pose needs still shows, as its plain collider shapes. For
      // this shape the style's x size is the build, not a width.
      if (!PaintFigure(object, color, style.Size().x, list)) PaintSolids(object, color, list);
      break;
    case VisualShape::Keep:
      if (const auto* volume = object.GetComponent<BoxCollider>()) PaintKeep(*volume, color, list);
      break;
    case VisualShape::StuckArrow:
      break;  // with its figure
    case VisualShape::Ball:
      // The size is a diameter in world units; the object's scale does not change it.
      list.AddSphere(object.transform().Position(), style.Size().x / 2.0f, color);
      break;
    case VisualShape::Cylinder: {
      // The unit mesh stands along y; turned a quarter about x it lies along z.
      const glm::mat4 alongZ = glm::rotate(object.transform().LocalToWorld(), glm::radians(90.0f), glm::vec3(1, 0, 0));
      // The factors act on the mesh before it is turned, so its y takes the length size.z and its
      // z takes size.y. The two diameters are halved to radii: a size of (2, 2, 5) gives factors
      // (1, 5, 1).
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
      // Scaling comes last in the product and so acts first, which sizes the box about its own
      // centre before the offset and the object's transform.
      list.Box(glm::scale(glm::translate(toWorld, shape.center), shape.size), color);
      break;
    case Collider::Shape::Kind::Sphere:
      list.AddSphere(node.TransformPoint(shape.center), shape.radius * LargestAxis(node.LossyScale()), color);
      break;
    case Collider::Shape::Kind::Capsule: {
      glm::vec3 axis(0.0f);
      // The segment joins the centres of the two round ends: height 2 and radius 0.5 leave 0.5 to
      // each side of the centre. A capsule no taller than its diameter gives 0 and becomes a ball.
      axis[shape.direction] = std::max(shape.height / 2.0f - shape.radius, 0.0f);
      glm::vec3 across = glm::abs(node.LossyScale());
      // Scale along the capsule changes its length, not its thickness, so that axis is left out.
      // With direction 1, a scale of (1, 3, 2) multiplies the radius by 2.
      across[shape.direction] = 0.0f;
      const float radius = shape.radius * std::max({across.x, across.y, across.z});
      list.AddSegment(node.TransformPoint(shape.center - axis), node.TransformPoint(shape.center + axis), radius,
                      color);
      break;
    }
  }
}

void WorldPainter::PaintBox(const GameObject& object, glm::vec3 size, glm::vec4 color, WorldDrawList& list) const {
  list.Box(glm::scale(object.transform().LocalToWorld(), size), color);
}

// Returns false, with nothing added to the list, unless there is an enabled capsule standing along
// y and an animator with a controller; the caller then draws the colliders instead. Among several
// capsules that are not triggers the last one counts.
bool WorldPainter::PaintFigure(const GameObject& object, glm::vec4 color, float build, WorldDrawList& list) const {
  const Collider* capsule = nullptr;
  for (const Collider* collider : object.GetComponents<Collider>()) {
    if (!collider->IsTrigger() && collider->LocalShape().kind == Collider::Shape::Kind::Capsule) capsule = collider;
  }
  const Animator* animator = object.GetComponent<Animator>();
  if (!capsule || !capsule->Enabled() || capsule->LocalShape().direction != 1 || !animator ||
      !animator->Controller()) {
    return false;
  }
  const Collider::Shape shape = capsule->LocalShape();
  const AnimatorController& controller = *animator->Controller();
  const int state = controller.FindState(animator->CurrentState());
  // An unknown state gets length 1, so its clip time is used as it is. The pose takes time as a
  // share of the length, 0.5 of 2 giving 0.25, and a length of 0 gives 0 instead of a division by
  // zero.
  const float length = state >= 0 ? controller.States()[static_cast<std::size_t>(state)].length : 1.0f;
  const float fallSide = object.Handle().slot % 2 ? 1.0f : -1.0f;  // fixed per enemy, mixed across a wave
  const StickFigure::Pose pose{animator->CurrentState(), length > 0.0f ? animator->ClipTime() / length : 0.0f,
                               fallSide, animator->GetFloat("Random")};

  // The capsule's lowest point in the object's space: a centre at height 1 with height 2 puts the
  // feet at 0.
  const glm::vec3 feet = shape.center - glm::vec3(0.0f, shape.height / 2.0f, 0.0f);
  StickFigure figure(object.transform().LocalToWorld(), feet, shape.height, color, build);
  // PaintStyled skips stuck arrows, so they are drawn only if the figure has them before it
  // paints.
  figure.StuckArrows(ShownArrows(object));
  figure.Paint(pose, list);
  return true;
}

// The keep: its volume as a stone wall with battlements along both long edges, a tower
// at each end and a gate toward the roads.
void WorldPainter::PaintKeep(const BoxCollider& volume, glm::vec4 stone, WorldDrawList& list) const {
  const Transform& node = volume.transform();
  // The scale is worked into the size here, so every offset below is in world units and needs only
  // the turn and the centre.
  const glm::vec3 size = volume.Size() * glm::abs(node.LossyScale());
  const glm::vec3 centre = node.TransformPoint(volume.Center());
  const glm::quat turn = node.Rotation();
  const auto at = [&](glm::vec3 offset) { return centre + turn * offset; };
  const glm::vec3 half = size * 0.5f;

  list.AddBox(centre, size, turn, stone);
  const float merlon = std::clamp(size.x * 0.25f, 0.3f, 0.6f);
  // One merlon and its gap take 2.2 merlon widths: a wall 12 long with merlons of 0.5 gets 10. At
  // least 2 are needed, since the spacing below divides by count - 1.
  const int count = std::max(2, static_cast<int>(size.z / (merlon * 2.2f)));
  for (int i = 0; i < count; ++i) {
    const float z = -half.z + merlon + (size.z - 2.0f * merlon) * static_cast<float>(i) / static_cast<float>(count - 1);
    // Half a merlon inward from each long edge, so the outer faces are flush with the wall.
    for (float x : {-half.x + merlon / 2.0f, half.x - merlon / 2.0f}) {
      list.AddBox(at({x, half.y + merlon / 2.0f, z}), glm::vec3(merlon), turn, stone);
    }
  }
  const glm::vec3 tower(size.x * 1.3f, size.y * 1.35f, size.x * 1.3f);
  for (float z : {-half.z, half.z}) {
    // Subtracting half.y stands the tower on the wall's base. For a wall 4 high it is 5.4 tall and
    // rises 1.4 above the wall.
    list.AddBox(at({0.0f, tower.y / 2.0f - half.y, z}), tower, turn, Palette::DarkStone());
    // The cap is 0.3 thick, so lifting its centre by 0.15 rests it exactly on the tower's top.
    list.AddBox(at({0.0f, tower.y - half.y + 0.15f, z}), {tower.x * 1.15f, 0.3f, tower.z * 1.15f}, turn,
                stone);
  }
  const float gateHeight = size.y * 0.55f;
  // The panel is 0.12 thick and centred 0.05 outside the wall's face, so it stands out by 0.11 and
  // sinks in by 0.01, leaving no gap and no shared plane.
  list.AddBox(at({-half.x - 0.05f, gateHeight / 2.0f - half.y, 0.0f}),
              {0.12f, gateHeight, std::min(2.4f, size.z / 4.0f)}, turn, Palette::Wood());
}

}  // namespace ck
