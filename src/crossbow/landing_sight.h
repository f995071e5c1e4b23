#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/base/game_time.h"
#include "platform/core/behaviour.h"
#include "platform/core/clock.h"
#include "platform/core/ref.h"

namespace ck {

class Bullet;
class Camera;
class Collider;
class Image;
class Scrope;
class Transform;

// Where an arrow fired now would come down, every frame: the arrow's own flight from the
// spawn point (its launch speed, and its force of gravity over its mass as the shop's
// track leaves them on the template), physics step by physics step, against the ground
// and the enemies' hit volumes. The sight marker shows where the straight aim points; this
// marker shows where the arrow goes, in either view, with a faint arc of its flight in
// the normal view. Hidden while an arrow would meet nothing in its whole life.
class LandingSight : public Behaviour<LandingSight> {
 public:
  static constexpr int kArcDots = 10;

  Ref<Scrope> crossbow;  // the view in use
  Ref<Transform> _spawnBulletPoint;
  Ref<Bullet> _bullet;  // the template each shot copies
  std::uint32_t _rayLayerMask = 0;
  Ref<Image> marker;
  std::vector<Ref<Image>> arc;  // up to kArcDots, nearest first

  struct Landing {
    glm::vec3 point{0.0f};
    Collider* collider = nullptr;
    Seconds flight{};
  };
  // The first thing an arrow fired now would meet, and when.
  std::optional<Landing> Predict();
  // Where the last prediction's arrow was `seconds` into its flight.
  glm::vec3 PathAt(Seconds seconds) const;

  void Update() override;

 private:
  // A ray per few physics steps: the flight bends by less than a hundredth of a unit
  // between them.
  static constexpr int kStepsPerRay = 4;
  static constexpr int kRays = 64;  // 64 × 4 × 0.02 s: more than an arrow's 5 s of life
  static constexpr double kRaySeconds = Clock::kFixedStep.value * kStepsPerRay;

  void Show(const Camera& view, const Landing& landing, bool withArc);
  void Hide();

  std::array<glm::vec3, kRays + 1> _path{};
  int _pathCount = 0;
};

}  // namespace ck
