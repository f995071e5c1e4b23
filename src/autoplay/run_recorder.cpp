/*
 * Keeps the account of one run by watching the scene from outside. Begin resets the counters and
 * the shared RunTally and notes the starting wave; Observe then follows the enemies frame by frame
 * and decides whether each died or got through; Finish combines that with the state of the base,
 * money, cards and shop into a Summary. Line and Json only format a Summary and touch no scene
 * state.
 */
#include "autoplay/run_recorder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "battlefield/base_manager.h"
#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "cards/card_manager.h"
#include "cards/experience_manager.h"
#include "cards/upgrades_cards.h"
#include "flow/money_manager.h"
#include "flow/rewarded_menu.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "shop/main_upgrade_manager.h"
#include "shop/shop_screen.h"
#include "shop/upgrade_item.h"

namespace ck {

namespace {
// The battlefield builder names each enemy template after its kind.
constexpr std::string_view kEnemyPrefix = "Enemy_";
}  // namespace

RunRecorder::RunRecorder(Scene& scene, const BattleScene& battle) : scene_(scene), battle_(battle) {}

void RunRecorder::Begin() {
  watched_.clear();
  killed_ = arrived_ = 0;
  baseFell_ = false;
  startedAt_ = scene_.Time().time;
  // The tally belongs to the scene, not to this recorder, so figures from an earlier run would
  // otherwise carry over.
  RunTally::Of(scene_).Clear();
  // Kept for Finish, which tells a win by the spawner's wave number having moved past this one.
  wave_ = battle_.spawner ? battle_.spawner->NumberWawe() : 0;
}

// Must run every frame: an enemy that died and was removed between two calls would be seen only as
// missing and counted as arrived.
void RunRecorder::Observe() {
  for (Sticman* enemy : scene_.FindAll<Sticman>()) {
    const bool known =
        std::any_of(watched_.begin(), watched_.end(), [enemy](const Watched& w) { return w.enemy.Get() == enemy; });
    if (known) continue;
    // The name is copied at first sight, because the enemy may be gone by the time Finish counts
    // the kinds.
    std::string kind = enemy->gameObject().Name();
    if (kind.starts_with(kEnemyPrefix)) kind.erase(0, kEnemyPrefix.size());
    watched_.push_back({Ref<Sticman>(enemy), false, std::move(kind)});
  }
  // Enemies that vanish alive reached the base, up to the frame in which it fell; later
  // ones walked on past a fallen base.
  const bool countsArrivals = !baseFell_;
  for (Watched& watched : watched_) {
    // `dead` marks an enemy as settled, whether killed or arrived, so it is counted once.
    if (watched.dead) continue;
    if (Sticman* enemy = watched.enemy.Get()) {
      // A dying enemy still exists for a while; counting it on the flag keeps its later
      // disappearance from passing as an arrival.
      if (enemy->_deadSticmen) {
        watched.dead = true;
        ++killed_;
      }
    } else {
      watched.dead = true;  // gone: counted once
      if (countsArrivals) ++arrived_;
    }
  }
  // Set after the loop, so that arrivals in the very frame of the fall still count.
  if (battle_.base && battle_.base->Dead) baseFell_ = true;
}

// Enemies still alive at the end appear in `spawned` alone, so it can exceed killed plus arrived.
// Parts missing from the scene leave their fields at the defaults.
RunRecorder::Summary RunRecorder::Finish() const {
  Summary summary;
  summary.wave = wave_;
  summary.spawned = static_cast<int>(watched_.size());
  for (const Watched& watched : watched_) ++summary.spawnedBy[watched.kind];
  summary.killed = killed_;
  summary.arrived = arrived_;
  if (const BaseManager* base = battle_.base.Get()) {
    // realHP is read as damage taken, not as health left: with 30 of 100 the report gives a
    // base_hp of 70.
    summary.baseDamage = base->realHP;
    summary.baseMax = base->maxHP;
    summary.baseHealed = base->healed;
  }
  const bool won = battle_.spawner && battle_.spawner->NumberWawe() > wave_;
  // A fall outranks a win, even if the wave number has moved on.
  summary.outcome = baseFell_ ? "fall" : won ? "win" : "unfinished";
  if (const MoneyManager* money = battle_.money.Get()) {
    summary.balance = money->Money();
    if (battle_.rewardedMenu) summary.coinsEarned = money->Money() - battle_.rewardedMenu->StartMoney;
  }
  summary.gameSeconds = scene_.Time().time - startedAt_;
  const RunTally& tally = RunTally::Of(scene_);
  summary.arrowsFired = tally.ArrowsFired();
  summary.headHits = tally.HeadHits();
  summary.bodyHits = tally.BodyHits();
  summary.flinches = tally.Flinches();
  for (const auto& [weapon, kills] : tally.KillsByWeapon()) summary.killsBy[weapon] = kills;
  if (battle_.experience) {
    summary.levelUps = battle_.experience->_numLevls;
    // The first level needs no level-up, so three level-ups mean level 4.
    summary.level = summary.levelUps + 1;
  }
  if (battle_.cardManager && battle_.upgradesCards) {
    for (CardsType kind : battle_.cardManager->_mainMaps) {
      if (kind == CardsType::None) break;  // slots fill in pick order
      // LevelIndex counts from zero, so index 1 is reported as level 2; a negative index is raised
      // to 0 and reported as level 1.
      summary.cards.push_back({kind, std::max(battle_.upgradesCards->LevelIndex(kind), 0) + 1});
    }
  }
  if (GameObject* shop = battle_.shopScreen.Get()) {
    if (const ShopScreen* screen = shop->GetComponent<ShopScreen>()) {
      for (const ShopScreen::Row& row : screen->rows) {
        // A row with a nonzero entry asks the upgrade manager, the others their own quick item. If
        // the one asked is missing, the row does not count as maxed.
        const bool atMaximum = row.entry != 0 ? screen->upgradeManager && screen->upgradeManager->AtMaximum(row.entry)
                                              : row.quickItem && row.quickItem->AtMaximum();
        if (atMaximum) summary.maxed.push_back(row.name);
      }
    }
  }
  return summary;
}

nlohmann::ordered_json RunRecorder::Json(const Summary& s) {
  nlohmann::ordered_json kills = nlohmann::ordered_json::object();
  // Starting these weapons at zero keeps their keys in the report even without a kill; the loop
  // after it overwrites the ones that scored.
  for (const char* weapon : {RunTally::kArrow, RunTally::kFragment, RunTally::kBurn, RunTally::kLightning,
                             RunTally::kBallLightning, RunTally::kMine, RunTally::kLog, RunTally::kTurret}) {
    kills[weapon] = 0;
  }
  for (const auto& [weapon, count] : s.killsBy) kills[weapon] = count;
  nlohmann::ordered_json cards = nlohmann::ordered_json::array();
  for (const Summary::HeldCard& card : s.cards)
    cards.push_back({{"kind", CardsTypeName(card.kind)}, {"level", card.level}});
  // Keys are written in the order listed. Game time is rounded to hundredths, so 12.3456 becomes
  // 12.35.
  return {
      {"wave", s.wave},
      {"outcome", s.outcome},
      {"game_seconds", std::round(s.gameSeconds.value * 100.0) / 100.0},
      {"spawned", s.spawned},
      {"spawned_by", s.spawnedBy},
      {"killed", s.killed},
      {"arrived", s.arrived},
      {"base_hp", s.baseMax - s.baseDamage},
      {"base_max_hp", s.baseMax},
      {"base_healed", s.baseHealed},
      {"coins_earned", s.coinsEarned},
      {"balance", s.balance},
      {"arrows_fired", s.arrowsFired},
      {"hits", {{"head", s.headHits}, {"body", s.bodyHits}}},
      {"flinches", s.flinches},
      {"kills_by", kills},
      {"level", s.level},
      {"level_ups", s.levelUps},
      {"cards", cards},
      {"maxed", s.maxed},
  };
}

std::string RunRecorder::CardsText(const std::vector<Summary::HeldCard>& cards) {
  if (cards.empty()) return "none";
  std::string text;
  for (const Summary::HeldCard& card : cards) {
    text += (text.empty() ? "" : " ") + std::string(CardsTypeName(card.kind)) + ":" + std::to_string(card.level);
  }
  return text;
}

// The base figure here is damage over maximum, so 30/100 means 70 points left, unlike base_hp in
// the JSON.
std::string RunRecorder::Line(int run, const Summary& s) {
  return "run " + std::to_string(run) + ": wave " + std::to_string(s.wave) + ", spawned " + std::to_string(s.spawned) +
         ", killed " + std::to_string(s.killed) + ", arrived " + std::to_string(s.arrived) + ", base " +
         std::to_string(s.baseDamage) + "/" + std::to_string(s.baseMax) + ", outcome " + s.outcome + ", coins earned " +
         std::to_string(s.coinsEarned) + ", balance " + std::to_string(s.balance) + ", level " +
         std::to_string(s.level) + ", level-ups " + std::to_string(s.levelUps) + ", cards " + CardsText(s.cards);
}

}  // namespace ck
