/*
 * Measures a run by difference. StartRun stores the wave and the kill total, Won or Fell sets the
 * outcome, and OnEnable turns these into labels, so they must be called before the screen opens.
 * OnEnable also stores the balance from which BalanceChanged works out each gain.
 */
#include "flow/end_screen_summary.h"

#include "battlefield/run_tally.h"
#include "battlefield/wawe_spawner.h"
#include "flow/money_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/base/number_text.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/flash_image.h"
#include "platform/ui/label.h"
#include "platform/ui/rising_text.h"

namespace ck {

void EndScreenSummary::StartRun() {
  _killsAtStart = KillsSoFar();
  _wave = spawner ? spawner->NumberWawe() : 0;
  _won = false;
}

void EndScreenSummary::Won() { _won = true; }

void EndScreenSummary::Fell() { _won = false; }

void EndScreenSummary::OnEnable() {
  _balance = Balance();
  if (outcome) outcome->Text(_won ? kWon : kFell);
  if (wave) wave->Text("Wave " + NumberText::Int(_wave));
  // With 40 kills stored and 12 now, the baseline drops to 0 and the label says 12, not -28.
  const int killsNow = KillsSoFar();
  if (killsNow < _killsAtStart) _killsAtStart = 0;  // the report cleared the tally as the run began
  if (kills) kills->Text("Kills " + NumberText::Int(killsNow - _killsAtStart));
}

void EndScreenSummary::BalanceChanged() {
  if (!gameObject().ActiveInHierarchy()) return;
  const int now = Balance();
  const int gained = now - _balance;
  // Stored even after a loss, so going from 100 to 80 to 110 shows +30.
  _balance = now;
  if (gained <= 0) return;
  if (gain) gain->Play("<color=#FFD84A>+" + NumberText::Int(gained));
  if (flash) flash->Play();
  if (sound) sound->PlayOneShot();
}

int EndScreenSummary::KillsSoFar() {
  int total = 0;
  for (const auto& [weapon, count] : RunTally::Of(scene()).KillsByWeapon()) total += count;
  return total;
}

int EndScreenSummary::Balance() const { return MoneyManager::instance ? MoneyManager::instance->Money() : 0; }

}  // namespace ck
