#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/scene_system.h"

namespace ck {

class Scene;
struct EnemyKilled;

// What a run's weapons did, for the run report: kills by weapon, arrow hits by zone,
// arrows fired, blows the enemies lived through with a flinch. Reached as RunTally::Of(scene); the report clears it
// when a run starts. Weapons name themselves with the constants below (later weapons add their own) when they deal a
// blow; a death carries the name to the tally.
class RunTally : public SceneSystem {
 public:
  static constexpr const char* kArrow = "arrow";
  static constexpr const char* kFragment = "fragment";
  static constexpr const char* kBurn = "burn";
  static constexpr const char* kLightning = "lightning";
  static constexpr const char* kBallLightning = "ball_lightning";
  static constexpr const char* kMine = "mine";
  static constexpr const char* kLog = "log";
  static constexpr const char* kTurret = "turret";

  explicit RunTally(Scene& /*scene*/) {}

  static RunTally& Of(Scene& scene);

  void Kill(std::string_view weapon) { ++kills_[std::string(weapon)]; }
  // A death's listener: the kill goes to the weapon that dealt the blow, if it named one.
  void Killed(const EnemyKilled& kill);
  // An arrow or fragment entered a hit volume tagged "Head" or "Body".
  void Hit(std::string_view tag);
  void ArrowFired() { ++arrowsFired_; }
  void Flinched() { ++flinches_; }
  void Clear();

  int Kills(std::string_view weapon) const;
  const std::map<std::string, int, std::less<>>& KillsByWeapon() const { return kills_; }
  int HeadHits() const { return headHits_; }
  int BodyHits() const { return bodyHits_; }
  int ArrowsFired() const { return arrowsFired_; }
  int Flinches() const { return flinches_; }

 private:
  std::map<std::string, int, std::less<>> kills_;
  int headHits_ = 0;
  int bodyHits_ = 0;
  int arrowsFired_ = 0;
  int flinches_ = 0;
};

}  // namespace ck
