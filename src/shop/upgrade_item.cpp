#include "shop/upgrade_item.h"

#include <algorithm>

#include "flow/money_manager.h"
#include "platform/ui/label.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/services/preference_store.h"
#include "platform/core/scene.h"

namespace ck {

bool UpgradeItem::CheckBuy() const {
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

bool UpgradeItem::AtMaximum() const { return NumberUpgrade() + 1 >= static_cast<int>(_upgrades.size()); }

Upgrade UpgradeItem::Level(int level) const {
  if (level < 0 || level >= static_cast<int>(_upgrades.size())) return Upgrade{};
  return _upgrades[static_cast<std::size_t>(level)];
}

void UpgradeItem::OnEnable() {
  ReadLevel();
  DrawInformation();
}

void UpgradeItem::NumberUpgrade(int number) {
  _numberUpgrade = number;
  scene().Prefs().WriteInt(_saveIndex, number);
}

void UpgradeItem::ReadDrawApply() {
  ReadLevel();
  DrawInformation();
  Apply(NumberUpgrade());
}

void UpgradeItem::ReadLevel() {
  const int stored = scene().Prefs().ReadInt(_saveIndex, 0);
  const int last = std::max(static_cast<int>(_upgrades.size()) - 1, 0);
  _numberUpgrade = std::clamp(stored, 0, last);
  if (_numberUpgrade != stored) {
    Log::Warning("upgrade item \"" + _saveIndex + "\": stored level " + NumberText::Int(stored) +
                 " is outside its table; level " + NumberText::Int(_numberUpgrade) + " is used");
  }
}

void UpgradeItem::BuyNextLevel() {
  if (AtMaximum() || !CheckBuy()) return;
  // Paying first means balance listeners still see the old level.
  MoneyManager::instance->Money(-Level(NumberUpgrade() + 1).price);
  RaiseLevel();
}

void UpgradeItem::GrantNextLevel() {
  if (AtMaximum()) return;
  RaiseLevel();
}

void UpgradeItem::RaiseLevel() {
  NumberUpgrade(NumberUpgrade() + 1);
  Apply(NumberUpgrade());
  DrawInformation();
}

}  // namespace ck
