#include "battlefield/run_tally.h"

#include "battlefield/sticman.h"
#include "platform/core/scene.h"

namespace ck {

RunTally& RunTally::Of(Scene& scene) { return scene.System<RunTally>(); }

void RunTally::Damage(Sticman& enemy, std::string_view weapon, const std::function<void(Sticman&)>& deal) {
  const bool wasAlive = !enemy._deadSticmen;
  deal(enemy);
  if (wasAlive && enemy._deadSticmen) Kill(weapon);
}

void RunTally::Hit(std::string_view tag) {
  if (tag == "Head") ++headHits_;
  if (tag == "Body") ++bodyHits_;
}

void RunTally::Clear() {
  kills_.clear();
  headHits_ = bodyHits_ = arrowsFired_ = flinches_ = 0;
}

int RunTally::Kills(std::string_view weapon) const {
  const auto found = kills_.find(weapon);
  return found == kills_.end() ? 0 : found->second;
}

}  // namespace ck
