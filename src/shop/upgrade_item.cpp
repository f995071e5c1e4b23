/*
 * Moves a quick item's level between the store, its labels and the game. Coin purchases and video
 * grants differ only in payment: both open a transaction and end in RaiseLevel, which stores the
 * level, applies it and redraws.
 */
#include "shop/upgrade_item.h"

#include "flow/money_manager.h"
#include "platform/base/number_text.h"
#include "platform/core/scene.h"
#include "platform/services/preference_store.h"
#include "platform/services/preference_transaction.h"
#include "platform/ui/label.h"
#include "shop/upgrade_levels.h"

namespace ck {

bool UpgradeItem::CheckBuy() const {
  // False without a money manager, which is why BuyNextLevel can use the instance unchecked
  // afterwards.
  return MoneyManager::instance && MoneyManager::instance->Money() >= Level(NumberUpgrade() + 1).price;
}

void UpgradeItem::DrawInformation() {
  const int n = NumberUpgrade();
  const std::string current = NumberText::Float(Level(n).value);
  if (!AtMaximum()) {
    if (_textPrice) _textPrice->Text(NumberText::Int(Level(n + 1).price));
    if (_textUpgrade) _textUpgrade->Text(current + "⇒" + NumberText::Float(Level(n + 1).value));
  } else {
    if (_textPrice) _textPrice->Text("MAX");
    if (_textUpgrade) _textUpgrade->Text("MAX: " + current);
  }
}

bool UpgradeItem::AtMaximum() const { return UpgradeLevels::AtMaximum(_upgrades, NumberUpgrade()); }

Upgrade UpgradeItem::Level(int level) const { return UpgradeLevels::Level(_upgrades, level); }

void UpgradeItem::OnEnable() {
  // Enabling only reads and draws; Apply waits for ReadDrawApply or a raised level.
  ReadLevel();
  DrawInformation();
}

void UpgradeItem::NumberUpgrade(int number) {
  _numberUpgrade = number;
  // The field is set first, because an override such as UpgradeHealth's reads CurrentValue, which
  // must already be the new level's.
  LevelChanged();
  scene().Service<PreferenceStore>().WriteInt(_saveIndex, number);
}

void UpgradeItem::ReadDrawApply() {
  ReadLevel();
  DrawInformation();
  Apply(NumberUpgrade());
}

void UpgradeItem::ReadLevel() {
  _numberUpgrade = UpgradeLevels::Read(scene().Service<PreferenceStore>(), _saveIndex, _upgrades, "upgrade item");
  LevelChanged();
}

void UpgradeItem::BuyNextLevel() {
  // Past the last level the next price reads as 0, so CheckBuy alone would let the purchase
  // through.
  if (AtMaximum() || !CheckBuy()) return;
  // The coins and the level are kept together or not at all.
  const PreferenceTransaction purchase(scene().Service<PreferenceStore>());
  // Paying first means balance listeners still see the old level.
  MoneyManager::instance->Money(-Level(NumberUpgrade() + 1).price);
  RaiseLevel();
}

void UpgradeItem::GrantNextLevel() {
  if (AtMaximum()) return;
  const PreferenceTransaction grant(scene().Service<PreferenceStore>());
  RaiseLevel();
}

void UpgradeItem::RaiseLevel() {
  NumberUpgrade(NumberUpgrade() + 1);
  Apply(NumberUpgrade());
  DrawInformation();
}

}  // namespace ck
