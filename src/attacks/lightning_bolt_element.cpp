/*
 * Runs a strike as a routine that shows the bolt, deals the damage and hides the bolt after
 * kFlashSeconds.
 */
#include "attacks/lightning_bolt_element.h"

#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

void LightningBoltElement::Attack(float damage) { StartRoutine(StrikeRoutine(damage)); }

Routine LightningBoltElement::StrikeRoutine(float damage) {
  if (lightningBolt) lightningBolt->SetActive(true);
  if (sticman) sticman->TakeAttackDamage(damage, RunTally::kLightning);
  co_await Wait{kFlashSeconds};
  // Tested again because the bolt may have been removed during the wait.
  if (lightningBolt) lightningBolt->SetActive(false);
}

}  // namespace ck
