#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "assembly/tuning_file.h"
#include "platform/animation/animator_controller.h"
#include "platform/base/color.h"

namespace ck {

struct LightningTuning {
  glm::vec3 boltSize{0.3f, 8.0f, 0.3f};  // the bolt over an enemy, from its feet up
  Color boltColor;
  float effectSeconds = 2.0f;  // the electric effect on a struck enemy
  Color effectColor;
};

struct BallTuning {
  glm::vec3 releasePoint{0.0f};
  float speed = 10.0f;
  float radius = 0.4f;
  Color color;
};

struct MineTuning {
  glm::vec3 corner1{0.0f};  // the laying area, on the ground at the corners' height
  glm::vec3 corner2{0.0f};
  glm::vec3 size{1.0f};  // its touch volume, which must reach the enemies' body volumes
  Color color;
  Color explosionColor;
};

struct LogTuning {
  std::array<glm::vec3, 3> starts{};
  std::vector<float> scales;  // thickness per card level
  float length = 3.0f;        // across the lane (z)
  float radius = 0.5f;
  Color color;
};

struct CrossbowTurretTuning {
  float turnSpeed = 90.0f;  // degrees per second of a step's frame
  float arrowDamage = 10.0f;
  float arrowSpeed = 60.0f;
  std::shared_ptr<const AnimatorController> animation;  // "Shot" (bool), its "Shot" event fires
  Color color;
};

struct GunTurretTuning {
  float turnSpeed = 180.0f;
  float shotsPerMinute = 120.0f;
  float damage = 5.0f;
  float projectileSpeed = 50.0f;
  Color color;
};

struct AttacksTuning {
  LightningTuning lightning;
  BallTuning ball;
  MineTuning mine;
  LogTuning log;
  CrossbowTurretTuning crossbowTurret;
  GunTurretTuning gunTurret;
};

AttacksTuning ReadAttacks(const TuningFile& file);

}  // namespace ck
