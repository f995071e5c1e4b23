/*
 * Counts a run's kills by weapon name and its arrow hits by zone.
 */
#include "battlefield/run_tally.h"

#include "battlefield/battle_events.h"
#include "platform/core/scene.h"

namespace ck {

RunTally& RunTally::Of(Scene& scene) { return scene.System<RunTally>(); }

void RunTally::Killed(const EnemyKilled& kill) {
  if (!kill.weapon.empty()) Kill(kill.weapon);
}

// Another tag changes neither count.
void RunTally::Hit(std::string_view tag) {
  if (tag == "Head") ++headHits_;
  if (tag == "Body") ++bodyHits_;
}

void RunTally::Clear() {
  kills_.clear();
  headHits_ = bodyHits_ = arrowsFired_ = flinches_ = 0;
}

// Looking up with find keeps a mere question from adding a zero entry to the map.
int RunTally::Kills(std::string_view weapon) const {
  const auto found = kills_.find(weapon);
  return found == kills_.end() ? 0 : found->second;
}

}  // namespace ck
