/*
 * Simulates the flight of an arrow fired now and draws the result on the screen every frame.
 * Predict fills the stored path and finds the first thing met; Show then places the marker at that
 * point and reads the dots' places from the path through PathAt, so Predict has to run first.
 * Without a landing or a camera everything is hidden.
 */
#include "crossbow/landing_sight.h"

#include <algorithm>
#include <cmath>

#include "crossbow/bullet.h"
#include "crossbow/scrope.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/image.h"
#include "platform/view/camera.h"

namespace ck {

// Steps as the physics does: each step the force changes the velocity, then the velocity
// the place. The arrow's first step starts from the spawn point at its launch speed.
std::optional<LandingSight::Landing> LandingSight::Predict() {
  _pathCount = 0;
  if (!_spawnBulletPoint || !_bullet) return std::nullopt;
  const Bullet& arrow = *_bullet;
  // The floor keeps a massless body from dividing by zero; an arrow without a body counts as mass
  // 1.
  const float mass = arrow._rigidbody ? std::max(arrow._rigidbody->Mass(), 1e-6f) : 1.0f;
  const glm::vec3 pull(0.0f, arrow._gravity / mass, 0.0f);
  const float step = static_cast<float>(Clock::kFixedStep.value);
  glm::vec3 place = _spawnBulletPoint->Position();
  glm::vec3 velocity = _spawnBulletPoint->Forward() * arrow._speedMove;
  _path[_pathCount++] = place;
  PhysicsWorld& physics = scene().System<PhysicsWorld>();
  for (int ray = 0; ray < kRays; ++ray) {
    glm::vec3 next = place;
    // The velocity changes before the place, and one ray then tests the straight chord across
    // these steps.
    for (int i = 0; i < kStepsPerRay; ++i) {
      velocity += pull * step;
      next += velocity * step;
    }
    const glm::vec3 chord = next - place;
    const float length = glm::length(chord);
    // An arrow with no speed and no pull does not move, and normalising its chord would divide by
    // zero.
    if (length > 0.0f) {
      if (const auto hit = physics.Raycast(place, chord / length, length, _rayLayerMask)) {
        // The part of the chord covered gives the time within it: halfway along the third ray is
        // 2.5 × 0.08 = 0.2 s.
        const double part = static_cast<double>(hit->distance / length);
        return Landing{hit->point, hit->collider, Seconds{(ray + part) * kRaySeconds}};
      }
    }
    place = next;
    _path[_pathCount++] = place;
    // With 0.08 s per ray this stops after 63 rays, at 5.04 s, so the path array never overflows.
    if (Seconds{(ray + 1) * kRaySeconds} >= Bullet::kLifetime) break;
  }
  return std::nullopt;
}

glm::vec3 LandingSight::PathAt(Seconds seconds) const {
  if (_pathCount == 0) return glm::vec3(0.0f);
  const double along = std::max(seconds.value, 0.0) / kRaySeconds;
  // Times before launch count as zero and late ones stop at the last stored point. At 0.2 s the
  // value along is 2.5, so the result lies midway between points 2 and 3.
  const auto index = static_cast<std::size_t>(std::min(static_cast<int>(along), _pathCount - 1));
  const std::size_t next = index + 1;
  if (next >= static_cast<std::size_t>(_pathCount)) return _path[index];
  const float part = static_cast<float>(along - static_cast<double>(index));
  return glm::mix(_path[index], _path[next], part);
}

void LandingSight::Update() {
  const std::optional<Landing> landing = Predict();
  const Camera* view = crossbow ? crossbow->ViewInUse() : nullptr;
  if (!landing || !view) {
    Hide();
    return;
  }
  // The arc is left out while the scope is up or being aimed; the marker stays.
  const bool scope = crossbow && (crossbow->ScopeBool || crossbow->aiming);
  Show(*view, *landing, !scope);
}

void LandingSight::Show(const Camera& view, const Landing& landing, bool withArc) {
  const glm::vec3 at = view.WorldToScreenPoint(landing.point);
  if (marker) {
    // A point behind the camera still projects to screen coordinates, so the depth decides whether
    // it shows.
    marker->gameObject().SetActive(at.z > 0.0f);
    marker->transform().Position(glm::vec3(at.x, at.y, 0.0f));
  }
  const int dots = static_cast<int>(arc.size());
  for (int i = 0; i < dots; ++i) {
    Image* dot = arc[static_cast<std::size_t>(i)].Get();
    if (!dot) continue;
    // Evenly along the flight, short of the landing itself, where the marker is.
    const Seconds when{landing.flight.value * (i + 1) / (dots + 1)};
    // Ten dots on a flight of 1.1 s stand at 0.1 s, 0.2 s and so on up to 1.0 s.
    const glm::vec3 point = view.WorldToScreenPoint(PathAt(when));
    dot->gameObject().SetActive(withArc && point.z > 0.0f);
    dot->transform().Position(glm::vec3(point.x, point.y, 0.0f));
  }
}

void LandingSight::Hide() {
  if (marker) marker->gameObject().SetActive(false);
  for (Ref<Image>& dot : arc) {
    if (dot) dot->gameObject().SetActive(false);
  }
}

}  // namespace ck
