#include "battlefield/wawe_spawner.h"

#include <algorithm>
#include <climits>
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
// Each wave past the end of the table starts its clock a minute later, so endless play
// keeps getting harder: enemies gain 10 % health per whole minute on the clock.
constexpr float kClockPerWavePastTable = 60.0f;
constexpr float kFirstWait = 0.5f;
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
              " entries); waves from here replay the last entry with the difficulty clock 60 s later per wave");
  }
  _clockRunning = false;
  _allPlaced = false;
  PrepareEnemies();
  _spawnRoutine = StartRoutine(SpawnRoutine());
  timeWawe = kClockPerWavePastTable * static_cast<float>(pastTable);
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
  const int last = static_cast<int>(waweMains.size()) - 1;
  return waweMains[static_cast<std::size_t>(std::clamp(NumberWawe(), 0, last))];
}

int WaweSpawner::WavesPastTable() const {
  const long long past = static_cast<long long>(NumberWawe()) - (static_cast<long long>(waweMains.size()) - 1);
  return static_cast<int>(std::clamp<long long>(past, 0, INT_MAX));
}

}  // namespace ck
