/*
 * Tallies a run by polling the scene instead of being told of events. Begin clears the tallies and
 * notes the wave, Observe compares the enemies now in the scene with those seen before, and Finish
 * joins the tallies with the battle's current state into a Summary, which Line and CardsText turn
 * into text.
 */
#include "app/run_recorder.h"

#include <algorithm>

#include "battlefield/base_manager.h"
#include "battlefield/sticman.h"
#include "cards/card_manager.h"
#include "cards/experience_manager.h"
#include "cards/upgrades_cards.h"
#include "battlefield/wawe_spawner.h"
#include "flow/money_manager.h"
#include "flow/rewarded_menu.h"
#include "platform/core/scene.h"

namespace ck {

// Both are kept by reference, so they must outlive the recorder.
RunRecorder::RunRecorder(Scene& scene, const BattleScene& battle) : scene_(scene), battle_(battle) {}

void RunRecorder::Begin() {
  watched_.clear();
  killed_ = arrived_ = 0;
  baseFell_ = false;
  // Finish tells a win by comparing the spawner's number with this one, so it must be read before
  // the wave can advance.
  wave_ = battle_.spawner ? battle_.spawner->NumberWawe() : 0;
}

void RunRecorder::Observe() {
  for (Sticman* enemy : scene_.FindAll<Sticman>()) {
    // Entries stay in the list after their enemy is gone, so its size is the number spawned.
    const bool known =
        std::any_of(watched_.begin(), watched_.end(), [enemy](const Watched& w) { return w.enemy.Get() == enemy; });
    if (!known) watched_.push_back({Ref<Sticman>(enemy), false});
  }
  // Enemies that vanish alive reached the base, up to the frame in which it fell; later
  // ones walked on past a fallen base.
  const bool countsArrivals = !baseFell_;
  for (Watched& watched : watched_) {
    // `dead` means already tallied, for arrivals too, so an enemy adds to one count at most.
    if (watched.dead) continue;
    if (Sticman* enemy = watched.enemy.Get()) {
      // This flag has to be seen while the object still exists; an enemy gone before the next call
      // is taken for an arrival.
      if (enemy->_deadSticmen) {
        watched.dead = true;
        ++killed_;
      }
    } else {
      watched.dead = true;  // gone: counted once
      if (countsArrivals) ++arrived_;
    }
  }
  if (battle_.base && battle_.base->Dead) baseFell_ = true;
}

RunRecorder::Summary RunRecorder::Finish() const {
  Summary summary;
  summary.wave = wave_;
  summary.spawned = static_cast<int>(watched_.size());
  summary.killed = killed_;
  summary.arrived = arrived_;
  if (const BaseManager* base = battle_.base.Get()) {
    summary.baseDamage = base->realHP;
    summary.baseMax = base->maxHP;
  }
  // Begun at wave 4, a spawner now at 5 means a win, unless the base fell, which goes first.
  const bool won = battle_.spawner && battle_.spawner->NumberWawe() > wave_;
  summary.outcome = baseFell_ ? "fall" : won ? "win" : "unfinished";
  if (const MoneyManager* money = battle_.money.Get()) {
    summary.balance = money->Money();
    // The net change since StartMoney: 350 then 500 gives 150.
    if (battle_.rewardedMenu) summary.coinsEarned = money->Money() - battle_.rewardedMenu->StartMoney;
  }
  if (battle_.experience) {
    summary.levelUps = battle_.experience->_numLevls;
    summary.level = summary.levelUps + 1;
  }
  if (battle_.cardManager && battle_.upgradesCards) {
    for (CardsType kind : battle_.cardManager->_mainMaps) {
      if (kind == CardsType::None) break;  // slots fill in pick order
      // LevelIndex counts from zero and a negative one is raised to zero, so a held card shows at
      // least level 1.
      summary.cards.push_back({kind, std::max(battle_.upgradesCards->LevelIndex(kind), 0) + 1});
    }
  }
  return summary;
}

std::string RunRecorder::CardsText(const std::vector<Summary::HeldCard>& cards) {
  if (cards.empty()) return "none";
  std::string text;
  for (const Summary::HeldCard& card : cards) {
    text += (text.empty() ? "" : " ") + std::string(CardsTypeName(card.kind)) + ":" + std::to_string(card.level);
  }
  return text;
}

// Without a base both numbers stay zero and the line reads "base 0/0".
std::string RunRecorder::Line(int run, const Summary& s) {
  return "run " + std::to_string(run) + ": wave " + std::to_string(s.wave) + ", spawned " + std::to_string(s.spawned) +
         ", killed " + std::to_string(s.killed) + ", arrived " + std::to_string(s.arrived) + ", base " +
         std::to_string(s.baseDamage) + "/" + std::to_string(s.baseMax) + ", outcome " + s.outcome + ", coins earned " +
         std::to_string(s.coinsEarned) + ", balance " + std::to_string(s.balance) + ", level " +
         std::to_string(s.level) + ", level-ups " + std::to_string(s.levelUps) + ", cards " + CardsText(s.cards);
}

}  // namespace ck
