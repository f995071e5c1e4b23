#include "shop/main_upgrade_manager.h"

#include "flow/money_manager.h"
#include "save/preference_keys.h"
#include "platform/base/number_text.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shop/base_upgrade.h"
#include "shop/crossbow_upgrade.h"
#include "shop/fire_arrow_upgrade.h"
#include "shop/fragments_arrow_upgrade.h"
#include "shop/through_arrows_upgrade.h"
#include "shop/upgrade_levels.h"

namespace ck {

void MainUpgradeManager::Select(int index) {
  seletIndex = index;
  if (IsTrack(index)) {
    if (const std::vector<Upgrade>* table = Table(index)) DrawUpgrade(*table, Level(index), "Upgrade");
  } else if (IsUnlock(index)) {
    DrawOpen("", UnlockPrice(index), index == 4 ? "Open" : index == 14 ? "Upgrade" : "OPEN");
  } else {
    return;
  }
  ShowAdButton(index);
}

void MainUpgradeManager::Buy() {
  const int index = seletIndex;
  if (IsTrack(index)) {
    BuyTrack(index);
  } else if (IsUnlock(index)) {
    BuyUnlock(index);
  }
}

void MainUpgradeManager::BuyADS() {
  const int index = seletIndex;
  if (IsUnlock(index)) {
    BuyUnlock(index);
    return;
  }
  if (!CanBuyADS(index)) return;
  AdMediation& ads = scene().Service<AdMediation>();
  if (!ads.RewardedReady()) return;
  ads.PlayRewarded();
  SetOffer(index, false);
  const int level = Level(index) + 1;
  SetLevel(index, level);
  Select(seletIndex);
  Purchased.Invoke(index, level, 0);
}

void MainUpgradeManager::DrawUpgrade(const std::vector<Upgrade>& upgrades, int index, const std::string& typeUpgrades) {
  if (_textUpgradeType) _textUpgradeType->Text(typeUpgrades);
  const std::string current = NumberText::Float(UpgradeLevels::Value(upgrades, index));
  if (UpgradeLevels::AtMaximum(upgrades, index)) {
    if (_textUpgradeValue) _textUpgradeValue->Text("MAX:" + current);
    if (_textPriceUpgrade) _textPriceUpgrade->Text("MAX");
    return;
  }
  const Upgrade next = UpgradeLevels::Level(upgrades, index + 1);
  if (_textUpgradeValue) _textUpgradeValue->Text(current + "⇒" + NumberText::Float(next.value));
  if (_textPriceUpgrade) _textPriceUpgrade->Text(NumberText::Int(next.price));
}

void MainUpgradeManager::DrawOpen(const std::string& description, int price, const std::string& typeUpgrades) {
  if (_textUpgradeType) _textUpgradeType->Text(typeUpgrades);
  if (_textUpgradeValue) _textUpgradeValue->Text(description);
  if (_textPriceUpgrade) _textPriceUpgrade->Text(NumberText::Int(price));
}

void MainUpgradeManager::ActiveButtonADSDamage(bool active) {
  _activeButtonADSDamage = active;
  scene().Service<PreferenceStore>().WriteInt(PreferenceKey::ActiveButtonADSDamage, active ? 1 : 0);
  if (ButtonUpgradeADS) ButtonUpgradeADS->SetActive(active);
}

void MainUpgradeManager::ActiveButtonADSSpeed(bool active) {
  _activeButtonADSSpeed = active;
  scene().Service<PreferenceStore>().WriteInt(PreferenceKey::ActiveButtonADSSpeed, active ? 1 : 0);
  if (ButtonUpgradeADS) ButtonUpgradeADS->SetActive(active);
}

std::string_view MainUpgradeManager::EntryName(int index) {
  switch (index) {
    case 1: return "base_max_hp";
    case 2: return "base_regeneration";
    case 4: return "fire_arrows";
    case 5: return "fire_damage";
    case 6: return "fire_time";
    case 7: return "double_fragments";
    case 8: return "crossbow_damage";
    case 9: return "shot_speed";
    case 10: return "arrow_gravity";
    case 11: return "through_arrows";
    case 12: return "through_damage";
    case 13: return "through_chance";
    case 14: return "triple_fragments";
    default: return "";
  }
}

bool MainUpgradeManager::IsTrack(int index) {
  switch (index) {
    case 1: case 2: case 5: case 6: case 8: case 9: case 10: case 12: case 13: return true;
    default: return false;
  }
}

bool MainUpgradeManager::IsUnlock(int index) { return index == 4 || index == 7 || index == 11 || index == 14; }

int MainUpgradeManager::Level(int index) const {
  switch (index) {
    case 1: return _baseUpgrade ? _baseUpgrade->IndexUpgradeMaxHp() : 0;
    case 2: return _baseUpgrade ? _baseUpgrade->IndexUpgradeRengen() : 0;
    case 5: return _fireArrowUpgrade ? _fireArrowUpgrade->IndexUpgradeFireDamage() : 0;
    case 6: return _fireArrowUpgrade ? _fireArrowUpgrade->IndexUpgradeFireTime() : 0;
    case 8: return _crossbowUpgrade ? _crossbowUpgrade->IndexUpgradeDamage() : 0;
    case 9: return _crossbowUpgrade ? _crossbowUpgrade->IndexUpgradeSpeedShot() : 0;
    case 10: return _crossbowUpgrade ? _crossbowUpgrade->IndexUpgradeGravitationArrow() : 0;
    case 12: return _throughArrowsUpgrade ? _throughArrowsUpgrade->IndexUpgradeDamageThroughArrows() : 0;
    case 13: return _throughArrowsUpgrade ? _throughArrowsUpgrade->IndexUpgradeСhanceThrough() : 0;
    case 4: return _fireArrowUpgrade && _fireArrowUpgrade->BuyFireArrow() ? 1 : 0;
    case 7: return _fragmentsArrowUpgrade && _fragmentsArrowUpgrade->BuyDoubleFragments() ? 1 : 0;
    case 11: return _throughArrowsUpgrade && _throughArrowsUpgrade->BuyThroughArrows() ? 1 : 0;
    case 14: return _fragmentsArrowUpgrade && _fragmentsArrowUpgrade->BuyTripleFragments() ? 1 : 0;
    default: return 0;
  }
}

bool MainUpgradeManager::AtMaximum(int index) const {
  if (IsTrack(index)) {
    const std::vector<Upgrade>* table = Table(index);
    return !table || UpgradeLevels::AtMaximum(*table, Level(index));
  }
  if (!IsUnlock(index)) return true;
  const bool sold = index == 4 ? bool(_fireArrowUpgrade) : index == 11 ? bool(_throughArrowsUpgrade) : bool(_fragmentsArrowUpgrade);
  if (!sold) return true;
  // Triple fragments replace double ones: buying double after triple would buy nothing.
  if (index == 7 && Level(14) == 1) return true;
  return Level(index) == 1;
}

bool MainUpgradeManager::Locked(int index) const {
  if (index == 5 || index == 6) return Level(4) == 0;
  if (index == 12 || index == 13) return Level(11) == 0;
  return false;
}

int MainUpgradeManager::NextPrice(int index) const {
  if (AtMaximum(index) || Locked(index)) return 0;
  if (IsUnlock(index)) return UnlockPrice(index);
  return UpgradeLevels::Level(*Table(index), Level(index) + 1).price;
}

bool MainUpgradeManager::CanBuy(int index) const {
  if (AtMaximum(index) || Locked(index) || !MoneyManager::instance) return false;
  return MoneyManager::instance->Money() >= NextPrice(index);
}

bool MainUpgradeManager::CanBuyADS(int index) const {
  if (IsUnlock(index)) return CanBuy(index);
  return IsTrack(index) && !AtMaximum(index) && !Locked(index);
}

void MainUpgradeManager::Start() {
  if (!instance) {
    instance = this;
  } else if (instance.Get() != this) {
    scene().Remove(gameObject());
  }
  PreferenceStore& prefs = scene().Service<PreferenceStore>();
  _activeButtonADSSpeed = prefs.ReadInt(PreferenceKey::ActiveButtonADSSpeed, 0) == 1;
  _activeButtonADSDamage = prefs.ReadInt(PreferenceKey::ActiveButtonADSDamage, 0) == 1;
}

const std::vector<Upgrade>* MainUpgradeManager::Table(int index) const {
  switch (index) {
    case 1: return _baseUpgrade ? &_baseUpgrade->MaxHpUpgrade : nullptr;
    case 2: return _baseUpgrade ? &_baseUpgrade->RengenUpgrade : nullptr;
    case 5: return _fireArrowUpgrade ? &_fireArrowUpgrade->FireDamageUpgrade : nullptr;
    case 6: return _fireArrowUpgrade ? &_fireArrowUpgrade->FireTimeUpgrade : nullptr;
    case 8: return _crossbowUpgrade ? &_crossbowUpgrade->DamageUpgrade : nullptr;
    case 9: return _crossbowUpgrade ? &_crossbowUpgrade->SpeedShotUpgrade : nullptr;
    case 10: return _crossbowUpgrade ? &_crossbowUpgrade->GravitationArrowUpgrade : nullptr;
    case 12: return _throughArrowsUpgrade ? &_throughArrowsUpgrade->DamageThroughArrowsUpgrade : nullptr;
    case 13: return _throughArrowsUpgrade ? &_throughArrowsUpgrade->СhanceThroughUpgrade : nullptr;
    default: return nullptr;
  }
}

void MainUpgradeManager::SetLevel(int index, int level) {
  switch (index) {
    case 1: _baseUpgrade->IndexUpgradeMaxHp(level); break;
    case 2: _baseUpgrade->IndexUpgradeRengen(level); break;
    case 5: _fireArrowUpgrade->IndexUpgradeFireDamage(level); break;
    case 6: _fireArrowUpgrade->IndexUpgradeFireTime(level); break;
    case 8: _crossbowUpgrade->IndexUpgradeDamage(level); break;
    case 9: _crossbowUpgrade->IndexUpgradeSpeedShot(level); break;
    case 10: _crossbowUpgrade->IndexUpgradeGravitationArrow(level); break;
    case 12: _throughArrowsUpgrade->IndexUpgradeDamageThroughArrows(level); break;
    case 13: _throughArrowsUpgrade->IndexUpgradeСhanceThrough(level); break;
    default: break;
  }
}

int MainUpgradeManager::UnlockPrice(int index) const {
  switch (index) {
    case 4: return _fireArrowUpgrade ? _fireArrowUpgrade->Price : 0;
    case 7: return _fragmentsArrowUpgrade ? _fragmentsArrowUpgrade->PriceDouble : 0;
    case 11: return _throughArrowsUpgrade ? _throughArrowsUpgrade->Price : 0;
    case 14: return _fragmentsArrowUpgrade ? _fragmentsArrowUpgrade->PriceTriple : 0;
    default: return 0;
  }
}

void MainUpgradeManager::Unlock(int index) {
  switch (index) {
    case 4: _fireArrowUpgrade->BuyFireArrow(true); break;
    case 7: _fragmentsArrowUpgrade->BuyDoubleFragments(true); break;
    case 11: _throughArrowsUpgrade->BuyThroughArrows(true); break;
    case 14: _fragmentsArrowUpgrade->BuyTripleFragments(true); break;
    default: break;
  }
}

void MainUpgradeManager::SetOffer(int index, bool active) {
  if (index == 8) ActiveButtonADSDamage(active);
  if (index == 9) ActiveButtonADSSpeed(active);
}

void MainUpgradeManager::ShowAdButton(int index) {
  if (!ButtonUpgradeADS) return;
  bool offer = false;
  if (index == 8) offer = _activeButtonADSDamage;
  if (index == 9) offer = _activeButtonADSSpeed;
  // However the track got to its maximum, there is no level left to give for a video.
  ButtonUpgradeADS->SetActive(offer && !AtMaximum(index));
}

bool MainUpgradeManager::BuyTrack(int index) {
  if (AtMaximum(index) || Locked(index)) return false;
  const int level = Level(index) + 1;
  const int price = UpgradeLevels::Level(*Table(index), level).price;
  if (!UpgradeBuy(*Table(index), level)) return false;
  SetOffer(index, true);
  SetLevel(index, level);
  Select(seletIndex);
  Purchased.Invoke(index, level, price);
  return true;
}

bool MainUpgradeManager::BuyUnlock(int index) {
  if (AtMaximum(index)) return false;
  const int price = UnlockPrice(index);
  bool paid = false;
  if (index == 7) {
    paid = UnlockUpgradeFragmentUnlock(price);
  } else if (index == 14) {
    paid = UnlockUpgradeFragmentDouble(price);
  } else {
    paid = UnlockUpgrade(price);
  }
  if (!paid) return false;
  Unlock(index);
  Purchased.Invoke(index, 1, price);
  return true;
}

bool MainUpgradeManager::UpgradeBuy(const std::vector<Upgrade>& upgrades, int index) {
  return UnlockUpgrade(UpgradeLevels::Level(upgrades, index).price);
}

bool MainUpgradeManager::UnlockUpgrade(int price) {
  MoneyManager* money = MoneyManager::instance.Get();
  // A negative price would pay the player; the tuning never has one, and a purchase never
  // takes the balance below 0.
  if (!money || price < 0 || money->Money() < price) return false;
  money->Money(-price);
  return true;
}

bool MainUpgradeManager::UnlockUpgradeFragmentUnlock(int price) {
  if (!UnlockUpgrade(price)) return false;
  // Owned before the click event runs, so a Buy bound to it finds nothing to pay for.
  Unlock(7);
  if (fragmentDouble) fragmentDouble->onClick.Invoke();
  return true;
}

bool MainUpgradeManager::UnlockUpgradeFragmentDouble(int price) {
  if (!UnlockUpgrade(price)) return false;
  Unlock(14);
  if (fragmentTriple) fragmentTriple->onClick.Invoke();
  return true;
}

}  // namespace ck
