#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/scene_event.h"
#include "shop/shop_entries.h"
#include "shop/upgrade.h"

namespace ck {

class BaseUpgrade;
class Button;
class CrossbowUpgrade;
class FireArrowUpgrade;
class FragmentsArrowUpgrade;
class GameObject;
class Label;
class ThroughArrowsUpgrade;

// The main shop panel: thirteen entries (1 to 14, no 3), each a level track or an unlock,
// one row each in Entries(). Select draws an entry on the three labels, Buy pays coins for
// its next level or its unlock, BuyADS grants a track's next level for a rewarded video.
class MainUpgradeManager : public Behaviour<MainUpgradeManager> {
 public:
  static inline Ref<MainUpgradeManager> instance;

  Ref<BaseUpgrade> _baseUpgrade;
  Ref<CrossbowUpgrade> _crossbowUpgrade;
  Ref<FireArrowUpgrade> _fireArrowUpgrade;
  Ref<FragmentsArrowUpgrade> _fragmentsArrowUpgrade;
  Ref<ThroughArrowsUpgrade> _throughArrowsUpgrade;
  Ref<Label> _textUpgradeType;
  Ref<Label> _textUpgradeValue;
  Ref<Label> _textPriceUpgrade;
  Ref<GameObject> ButtonUpgradeADS;
  int seletIndex = 0;
  Ref<Button> fragmentDouble;  // its click event runs once double fragments are paid and owned
  Ref<Button> fragmentTriple;  // the same for triple fragments
  // After every purchase: the entry, the level it reached (1 for an unlock), coins paid.
  SceneEventOf<int, int, int> Purchased;

  void Select(int index);
  void Buy();
  void BuyADS();
  void DrawUpgrade(const std::vector<Upgrade>& upgrades, int index, const std::string& typeUpgrades);
  void DrawOpen(const std::string& description, int price, const std::string& typeUpgrades);

  bool ActiveButtonADSDamage() const { return _activeButtonADSDamage; }
  void ActiveButtonADSDamage(bool active);
  bool ActiveButtonADSSpeed() const { return _activeButtonADSSpeed; }
  void ActiveButtonADSSpeed(bool active);

  // The table of entries, checked the first time it is asked for (the shop tuning's reader
  // asks while loading).
  static const ShopEntries& Entries();
  // What the shop screen and the built-in player read about an entry.
  static std::string_view EntryName(int index);
  static bool IsTrack(int index);
  static bool IsUnlock(int index);
  // A track's level, or 1 for an owned unlock and 0 for one not owned.
  int Level(int index) const;
  // A track at its last level, or an unlock that is owned (or, for double fragments, replaced).
  bool AtMaximum(int index) const;
  // A track whose unlock is not owned yet: it would do nothing in a run, so it is not sold.
  bool Locked(int index) const;
  // The coins the next level or the unlock costs; 0 when there is nothing to buy.
  int NextPrice(int index) const;
  // Buy would take coins for this entry now.
  bool CanBuy(int index) const;
  // BuyADS would grant a level of this entry for a video now (the video's readiness aside).
  bool CanBuyADS(int index) const;

  void Start() override;

 private:
  bool HasTrack(ShopTrack track) const;
  const std::vector<Upgrade>* Table(const ShopEntry& entry) const;
  int Level(const ShopEntry& entry) const;
  bool AtMaximum(const ShopEntry& entry) const;
  bool Locked(const ShopEntry& entry) const;
  int UnlockPrice(const ShopEntry& entry) const;
  void SetOffer(const ShopEntry& entry, bool open);
  void ShowAdButton(const ShopEntry& entry);
  bool BuyTrack(const ShopEntry& entry);
  bool BuyUnlock(const ShopEntry& entry);

  bool UpgradeBuy(const std::vector<Upgrade>& upgrades, int index);
  bool UnlockUpgrade(int price);
  bool UnlockUpgradeFragmentUnlock(int price);
  bool UnlockUpgradeFragmentDouble(int price);

  bool _activeButtonADSDamage = false;
  bool _activeButtonADSSpeed = false;
};

}  // namespace ck
