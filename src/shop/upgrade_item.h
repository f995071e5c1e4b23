#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "shop/upgrade.h"

namespace ck {

class Label;

// A quick upgrade item: its own level table, price and value labels and stored level.
// Buy and BuyAd do nothing here; UpgradeItemOf gives the four items theirs.
class UpgradeItem : public Behaviour<UpgradeItem> {
 public:
  std::vector<Upgrade> _upgrades;  // at least one level
  Ref<Label> _textPrice;
  Ref<Label> _textUpgrade;
  std::string _saveIndex;  // the item's key in the preference store

  int NumberUpgrade() const { return _numberUpgrade; }
  // The balance covers the price of the next level.
  bool CheckBuy() const;
  void DrawInformation();
  bool AtMaximum() const;
  // The level's record; a default one past the table, which only a damaged store can reach.
  Upgrade Level(int level) const;
  float CurrentValue() const { return Level(NumberUpgrade()).value; }

  virtual void Buy() {}
  virtual void BuyAd() {}

  void OnEnable() override;

 protected:
  void NumberUpgrade(int number);
  // Takes the stored level into the field, without writing it back.
  void ReadLevel();
  // Reads the stored level, redraws and applies it: how most items start.
  void ReadDrawApply();
  // Pays for the next level with coins, raises the level and applies it.
  void BuyNextLevel();
  // Raises the level without payment: the reward of a video.
  void GrantNextLevel();
  virtual void Apply(int /*level*/) {}
  // The level was just read from the store or raised: an item whose value another
  // component reads writes it there now.
  virtual void LevelChanged() {}

 private:
  void RaiseLevel();

  int _numberUpgrade = 0;
};

}  // namespace ck
