#include "cards/experience_manager.h"

#include <algorithm>

#include "battlefield/base_manager.h"
#include "battlefield/wawe_spawner.h"
#include "cards/ad_bonus.h"
#include "cards/card_panels.h"
#include "cards/random_cards.h"
#include "cards/upgrades_cards.h"
#include "platform/base/number_text.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace ck {

namespace {
constexpr int kLastLevelWithBonus = 44;
constexpr int kFirstLevelWithBonus = 3;
constexpr int kUpgradeLimit = 50;
constexpr float kAaaExperience = 1000.0f;
}  // namespace

void ExperienceManager::ReceptionExperience(float exp) {
  _experience += exp;
  const bool levelUp = MayLevelUp() && _experience >= _experienceLevlUp;
  const bool upgradesLeft = randomCards && !randomCards->_cardsUpgrade.empty();
  if (_numLevls <= kLastLevelWithBonus && _experience > 0.5f * _experienceLevlUp && upgradesLeft && !aaa) {
    // The level-up of the same gain takes the screen; the new level considers the offer afresh.
    if (!levelUp) OpenBonus();
    aaa = true;
  }
  if (levelUp) {
    if (PanelOpen()) {
      _levelUpWaiting = true;  // no drawn set is replaced before it is picked
    } else {
      aaa = false;
      LevelUp();
    }
  }
  Redraw();
}

void ExperienceManager::ResetLevels() {
  _experience = 0.0f;
  _numLevls = 0;
  _experienceLevlUp = Threshold(0);
  _levelUpWaiting = false;
  Redraw();
}

void ExperienceManager::OpenBonus() {
  if (_numLevls < kFirstLevelWithBonus || _numLevls % 2 != 0) return;
  if ((LevlUp && LevlUp->ActiveInHierarchy()) || PanelOpen() || !WaveRunning()) return;
  if (!_adBonus) return;
  // Showing draws once; the second draw is the one that stands.
  _adBonus->gameObject().SetActive(true);
  if (_adBonus->IsActiveAndEnabled()) _adBonus->OnEnable();
}

void ExperienceManager::AAA() {
  _experience += kAaaExperience;
  if (_experience >= _experienceLevlUp) {
    if (PanelOpen()) {
      _levelUpWaiting = true;
    } else {
      LevelUp();
    }
  }
  Redraw();
}

void ExperienceManager::Start() {
  // A manager of another scene (tests build several side by side) hands the instance on.
  if (!instance || &instance->scene() != &scene()) {
    instance = this;
  } else if (instance.Get() != this) {
    scene().Remove(gameObject());
  }
}

// A full bar that waited for a panel levels up once play has resumed.
void ExperienceManager::Update() {
  if (!_levelUpWaiting || scene().TimeScale() == 0.0f || PanelOpen()) return;
  _levelUpWaiting = false;
  if (!MayLevelUp() || _experience < _experienceLevlUp) return;
  aaa = false;
  LevelUp();
  Redraw();
}

bool ExperienceManager::WaveRunning() const { return !_waweSpawner || _waweSpawner->Active; }

bool ExperienceManager::MayLevelUp() const {
  if (_upgradesCards && _upgradesCards->CountUpgrade >= kUpgradeLimit) return false;
  if (_baseManager && _baseManager->realHP >= _baseManager->maxHP) return false;
  return WaveRunning();
}

bool ExperienceManager::PanelOpen() const { return PanelShown(_systemManager, LevlUp); }

void ExperienceManager::LevelUp() {
  _experience = 0.0f;
  ++_numLevls;
  _experienceLevlUp = Threshold(_numLevls);
  if (!randomCards) return;
  randomCards->Cards();
  // A draw with nothing to offer leaves the menu hidden, and the game goes on.
  const Ref<GameObject>& menu = randomCards->_menuCardsSelect;
  if (menu && menu->ActiveInHierarchy()) scene().TimeScale(0.0f);
}

void ExperienceManager::Redraw() {
  if (_bar) _bar->FillAmount(_experienceLevlUp > 0.0f ? _experience / _experienceLevlUp : 0.0f);
  if (_levelText) _levelText->Text("Level " + NumberText::Int(_numLevls + 1));
}

float ExperienceManager::Threshold(int level) const {
  if (_levls.empty()) return 0.0f;
  const int last = static_cast<int>(_levls.size()) - 1;
  return static_cast<float>(_levls[static_cast<std::size_t>(std::clamp(level, 0, last))]);
}

}  // namespace ck
