#include "battlefield/wawe_spawner.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "battlefield/battle_events.h"
#include "battlefield/sticman.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/base/saturating.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/event_analytics.h"
#include "platform/services/preference_store.h"
#include "platform/ui/label.h"
#include "save/preference_keys.h"

namespace ck {

namespace {
constexpr float kFirstWait = 0.5f;
// Enemies gain 10 % health per whole minute on the clock, so a wave `past` waves beyond the
// table starts its clock where that toughness is the endless growth compounded.
constexpr float kClockPerTenthOfHealth = 60.0f;
constexpr float kLongestClock = 1e30f;  // far past any health a wave can be played at

float PastTableClock(float growth, int past) {
  const double toughness = std::pow(static_cast<double>(growth), static_cast<double>(past));
  const double clock = (toughness - 1.0) * 10.0 * kClockPerTenthOfHealth;
  return static_cast<float>(std::clamp(clock, 0.0, static_cast<double>(kLongestClock)));
}

// What the arrows must take from one enemy of the entry: its health, its armour counted.
float TemplateHealth(const Bots& entry) {
  if (!entry.bot) return 1.0f;
  const float armour = std::clamp(entry.bot->_armour, 0.0f, 90.0f);
  return std::max(entry.bot->_health, 1.0f) * 100.0f / (100.0f - armour);
}

// A draw in [0, 1) from the generator's bits alone, the same on every standard library.
float Unit(std::mt19937& draws) { return static_cast<float>(draws() >> 8) / 16777216.0f; }
}  // namespace

void WaweSpawner::NumberWawe(int number) {
  _numberWawe = number;
  scene().Service<PreferenceStore>().WriteInt(PreferenceKey::NumberWawe, number);
}

void WaweSpawner::Start() { NumberWawe(scene().Service<PreferenceStore>().ReadInt(PreferenceKey::NumberWawe, 0)); }

void WaweSpawner::Update() {
  if (Active && _clockRunning) timeWawe += static_cast<float>(Time().deltaTime.value);
}

void WaweSpawner::StartWawe() {
  const std::string number = NumberText::Int(NumberWawe());
  if (wawenum) wawenum->Text(number);
  EventAnalytics& analytics = scene().Service<EventAnalytics>();
  analytics.SendEvent("LevlStart");
  analytics.FlushEvents();
  analytics.SendEvent("Levl_Start_Num_" + number);
  BotListClear();
  StopAllRoutines();
  _spawnRoutine = {};
  if (waweMains.empty()) {
    Active = false;
    Log::Error("wave spawner: the wave table is empty, so wave " + number + " cannot start");
    return;
  }
  const int pastTable = WavesPastTable();
  if (pastTable > 0 && !_pastTableLogged) {
    _pastTableLogged = true;
    Log::Info("wave spawner: wave " + number + " is past the wave table (" +
              NumberText::Int(static_cast<long long>(waweMains.size())) +
              " entries); waves from here remix the last entry, their enemies tougher with every wave");
  }
  if (pastTable > 0) _endlessWawe = EndlessWawe(NumberWawe());
  _meanHealth = MeanHealth(CurrentWawe());
  _clockRunning = false;
  _allPlaced = false;
  PrepareEnemies();
  _spawnRoutine = StartRoutine(SpawnRoutine());
  timeWawe = PastTableClock(endless.healthGrowth, pastTable);
  Active = true;
}

void WaweSpawner::SetActive(bool active) {
  Active = active;
  StopRoutine(_spawnRoutine);
  _spawnRoutine = {};
}

void WaweSpawner::BotListClear() { bots.clear(); }

void WaweSpawner::BotsDead(Sticman& bot) {
  RemoveBot(bot);
  WinIfOver();
}

float WaweSpawner::AttackDamageScale() const {
  if (!(attackReferenceHealth > 0.0f) || !(_meanHealth > 0.0f)) return 1.0f;
  return std::max(1.0f, _meanHealth * Sticman::Toughness(timeWawe) / attackReferenceHealth);
}

void WaweSpawner::WinIfOver() {
  // Enemies still to come keep the wave open however many have died, and a wave the keep's
  // fall ended (no longer Active) is never won by a later kill.
  if (!Active || !_allPlaced || !bots.empty()) return;
  SetActive(false);
  BattleEvents::Of(scene()).waveWon.Publish();
  if (NumberWawe() == 0) {
    scene().Service<PreferenceStore>().WriteInt(PreferenceKey::TutorialActive, 1);
    if (tutorialManager) tutorialManager->SetActive(false);
  }
  NumberWawe(SaturatingAdd(NumberWawe(), 1));
}

void WaweSpawner::RemoveBot(Sticman& bot) {
  // Enemies removed without reporting (a dead zone, a restart) can never leave on their
  // own, so they go too; otherwise they would hold the wave open for good.
  // The live test comes first: a removed entry's memory may be gone already.
  std::erase_if(bots, [&bot](const Ref<Sticman>& entry) { return !entry || entry.Get() == &bot; });
}

Routine WaweSpawner::SpawnRoutine() {
  co_await Wait{Seconds{kFirstWait}};
  timeWawe += kFirstWait;
  _clockRunning = true;
  // The wave number and the table are read afresh at every step.
  for (std::size_t i = 0; i < CurrentWawe().wawes.size(); ++i) {
    // Odd groups may bring a bonus sphere (once three cards are held).
    if (i % 2 == 1) BattleEvents::Of(scene()).sphereGroup.Publish();
    _groupLeft.clear();
    int total = 0;
    for (const Bots& entry : CurrentWawe().wawes[i].bots) {
      const int count = std::max(entry.count, 0);
      total += count;
      _groupLeft.insert(_groupLeft.end(), static_cast<std::size_t>(count), entry.bot);
    }
    PrepareGroup(CurrentWawe().wawes[i]);
    const float time = CurrentWawe().wawes[i].time;
    for (int placed = 0; placed < total; ++placed) {
      SpawnBot(_groupLeft);
      if (placed + 1 == total && EnemiesFrom(i + 1) == 0) _allPlaced = true;
      co_await Wait{Seconds{time / static_cast<float>(total)}};
    }
  }
  // A wave whose every enemy was skipped (or is gone already) ends here.
  _allPlaced = true;
  WinIfOver();
}

// The wave's enemies are copied at its start, so placing them during the battle
// allocates nothing: as many copies of each kind as the wave places.
void WaweSpawner::PrepareEnemies() {
  const std::vector<Wawe>& groups = CurrentWawe().wawes;
  for (const Wawe& group : groups) {
    for (const Bots& entry : group.bots) {
      int placed = 0;
      for (const Wawe& other : groups) placed += Placed(other, entry.bot);
      Prepare(entry.bot, placed);
    }
  }
}

// The table is read afresh at every group: one that changed since the wave began is
// made up for here (otherwise nothing is left to copy).
void WaweSpawner::PrepareGroup(const Wawe& group) {
  for (const Bots& entry : group.bots) Prepare(entry.bot, Placed(group, entry.bot));
}

int WaweSpawner::Placed(const Wawe& group, const Ref<Sticman>& kind) {
  int placed = 0;
  for (const Bots& entry : group.bots) {
    if (entry.bot == kind) placed += std::max(entry.count, 0);
  }
  return placed;
}

void WaweSpawner::Prepare(const Ref<Sticman>& kind, int count) {
  if (kind && count > 0) scene().Prepare(kind->gameObject(), static_cast<std::size_t>(count));
}

int WaweSpawner::EnemiesFrom(std::size_t group) const {
  int enemies = 0;
  const std::vector<Wawe>& groups = CurrentWawe().wawes;
  for (std::size_t g = group; g < groups.size(); ++g) {
    for (const Bots& entry : groups[g].bots) enemies += std::max(entry.count, 0);
  }
  return enemies;
}

void WaweSpawner::SpawnBot(std::vector<Ref<Sticman>>& pool) {
  Random& random = scene().Rng();
  const std::vector<Ref<Transform>>& road = random.Range(0, 2) != 0 ? _roads2 : _roads1;
  if (road.empty() || !road.front()) {
    Log::Error("wave spawner: a road has no spawn point; an enemy is skipped");
    return;
  }
  const Ref<Transform>& point = road[static_cast<std::size_t>(random.Range(0, static_cast<int>(road.size())))];
  const std::size_t index = static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())));
  const Ref<Sticman> bot = pool[index];
  pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
  if (!bot) {
    Log::Error("wave spawner: a wave group names no enemy template; an enemy is skipped");
    return;
  }
  // Every enemy of a road starts on the line across it through its first point; the
  // drawn point only sets the place along that line.
  const Transform& first = *road.front();
  glm::vec3 position = first.Position();
  position.z = point ? point->Position().z : position.z;
  GameObject& copy = scene().Instantiate(bot->gameObject(), position, first.Rotation());
  Sticman* spawned = copy.GetComponent<Sticman>();
  spawned->waweSpawner = this;
  bots.push_back(spawned);
}

const WaweMain& WaweSpawner::CurrentWawe() const {
  if (WavesPastTable() > 0) return _endlessWawe;
  const int last = static_cast<int>(waweMains.size()) - 1;
  return waweMains[static_cast<std::size_t>(std::clamp(NumberWawe(), 0, last))];
}

int WaweSpawner::WavesPastTable() const {
  const long long past = static_cast<long long>(NumberWawe()) - (static_cast<long long>(waweMains.size()) - 1);
  return static_cast<int>(std::clamp<long long>(past, 0, INT_MAX));
}

WaweMain WaweSpawner::EndlessWawe(int wave) const {
  std::vector<Bots> kinds;  // every enemy template of the table, once
  for (const WaweMain& entry : waweMains) {
    for (const Wawe& group : entry.wawes) {
      for (const Bots& bots : group.bots) {
        const auto same = [&bots](const Bots& kind) { return kind.bot.Get() == bots.bot.Get(); };
        if (bots.bot && std::none_of(kinds.begin(), kinds.end(), same)) kinds.push_back(bots);
      }
    }
  }
  // The wave's own character, drawn once: its spacing and a random weight for every kind,
  // squared so that few kinds lead, and one kind in turn leading by more, so that two
  // waves in a row never bring the same mix. Drawn per group, the weights would average
  // out over a wave's many groups into the same mix every wave.
  std::mt19937 draws(static_cast<std::uint32_t>(wave));
  const float spacing = endless.spacingMin + (endless.spacingMax - endless.spacingMin) * Unit(draws);
  std::vector<float> weights;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    const float draw = Unit(draws);
    weights.push_back(draw * draw);
  }
  if (!kinds.empty()) weights[static_cast<std::size_t>(wave) % kinds.size()] += 1.0f;
  WaweMain remix;
  for (const Wawe& group : waweMains.back().wawes) {
    const std::vector<float> shares = RemixShares(kinds, group, weights);
    int enemies = 0;
    for (const Bots& bots : group.bots) enemies += std::max(bots.count, 0);
    Wawe remixed;
    remixed.time = group.time * spacing;
    float owed = 0.0f;  // what the whole enemies left out, carried to the next kind
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      owed += static_cast<float>(enemies) * spacing * shares[k];
      const int count = static_cast<int>(std::max(0L, std::lround(owed)));
      owed -= static_cast<float>(count);
      if (count > 0) remixed.bots.push_back(Bots{kinds[k].bot, count});
    }
    remix.wawes.push_back(std::move(remixed));
  }
  return remix;
}

// Shares of the kinds whose blend has the group's mean health: the wave's weights, pulled
// toward the lightest or the toughest kind as far as that mean needs. So a remix keeps the
// group's numbers and hit points and changes only who brings them.
std::vector<float> WaweSpawner::RemixShares(const std::vector<Bots>& kinds, const Wawe& group,
                                            const std::vector<float>& weights) {
  std::vector<float> shares(kinds.size(), 0.0f);
  if (kinds.empty() || weights.size() != kinds.size()) return shares;
  float hitPoints = 0.0f;
  int enemies = 0;
  for (const Bots& bots : group.bots) {
    hitPoints += static_cast<float>(std::max(bots.count, 0)) * TemplateHealth(bots);
    enemies += std::max(bots.count, 0);
  }
  float total = 0.0f;
  float blended = 0.0f;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    shares[k] = weights[k];
    total += shares[k];
    blended += shares[k] * TemplateHealth(kinds[k]);
  }
  if (!(total > 0.0f) || enemies == 0) return shares;
  for (float& share : shares) share /= total;
  blended /= total;
  const float mean = hitPoints / static_cast<float>(enemies);
  std::size_t lightest = 0;
  std::size_t toughest = 0;
  for (std::size_t k = 1; k < kinds.size(); ++k) {
    if (TemplateHealth(kinds[k]) < TemplateHealth(kinds[lightest])) lightest = k;
    if (TemplateHealth(kinds[k]) > TemplateHealth(kinds[toughest])) toughest = k;
  }
  const std::size_t pull = blended > mean ? lightest : toughest;
  const float end = TemplateHealth(kinds[pull]);
  // Keep `kept` of the random mix and give the rest to the pulling kind: kept x blended +
  // (1 - kept) x end is the mean.
  const float kept = std::abs(blended - end) > 1e-6f ? std::clamp((mean - end) / (blended - end), 0.0f, 1.0f) : 1.0f;
  for (float& share : shares) share *= kept;
  shares[pull] += 1.0f - kept;
  return shares;
}

float WaweSpawner::MeanHealth(const WaweMain& entry) const {
  float hitPoints = 0.0f;
  int enemies = 0;
  for (const Wawe& group : entry.wawes) {
    for (const Bots& bots : group.bots) {
      const int count = std::max(bots.count, 0);
      hitPoints += static_cast<float>(count) * TemplateHealth(bots);
      enemies += count;
    }
  }
  return enemies > 0 ? hitPoints / static_cast<float>(enemies) : 0.0f;
}

}  // namespace ck
