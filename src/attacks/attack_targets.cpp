/*
 * Picks targets by the list's stored order, not by distance, and returns null when nobody
 * qualifies.
 */
#include "attacks/attack_targets.h"

#include "battlefield/sticman.h"
#include "platform/core/transform.h"

namespace ck {

Sticman* AttackTargets::FirstExisting(const std::vector<Ref<Sticman>>& bots) {
  for (const Ref<Sticman>& bot : bots) {
    if (bot) return bot.Get();
  }
  return nullptr;
}

Sticman* AttackTargets::FirstAbove(const std::vector<Ref<Sticman>>& bots, float height) {
  for (const Ref<Sticman>& bot : bots) {
    // The comparison is strict: an enemy exactly at `height` is passed over.
    if (bot && Height(*bot) > height) return bot.Get();
  }
  return nullptr;
}

float AttackTargets::Height(const Sticman& enemy) { return enemy.transform().Position().y; }

}  // namespace ck
