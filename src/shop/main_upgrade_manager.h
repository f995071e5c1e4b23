#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/scene_event.h"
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

// The main shop panel: thirteen entries (1 to 14, no 3), each a level track or an unlock.
// Select draws an entry on the three labels, Buy pays coins for its next level or its
// unlock, BuyADS grants a track's next level for a rewarded video.
class MainUpgradeManager : public Behaviour<MainUpgradeManager> {
 public:
  static inline Ref<MainUpgradeManager> instance;
  // The entry numbers in the order of the shop list.
  static constexpr std::array<int, 13> kEntries = {8, 9, 10, 1, 2, 4, 5, 6, 7, 14, 11, 12, 13};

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
  const std::vector<Upgrade>* Table(int index) const;
  void SetLevel(int index, int level);
  int UnlockPrice(int index) const;
  void Unlock(int index);
  void SetOffer(int index, bool active);
  void ShowAdButton(int index);
  bool BuyTrack(int index);
  bool BuyUnlock(int index);

  bool UpgradeBuy(const std::vector<Upgrade>& upgrades, int index);
  bool UnlockUpgrade(int price);
  bool UnlockUpgradeFragmentUnlock(int price);
  bool UnlockUpgradeFragmentDouble(int price);

  bool _activeButtonADSDamage = false;
  bool _activeButtonADSSpeed = false;
};

}  // namespace ck
