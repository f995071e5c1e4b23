#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer_event_data.h"

namespace ck {

class AdUpgrade;
class AudioSource;
class Button;
class FlashImage;
class RisingText;
class GameObject;
class ImageUpgrade;
class Label;
class MainUpgradeManager;
class SelectUpgrade;
class UpgradeItem;

// The shop screen between runs: a scrolling list of the main shop's entries and the quick
// items, the selected one's labels, Buy and the video button, and the balance. The main
// entries go through the shop controller, the quick items through their own Buy and
// video button.
class ShopScreen : public Behaviour<ShopScreen> {
 public:
  // The words the list and its details use for an entry's state, one of each everywhere.
  static constexpr const char* kOwned = "Owned";
  static constexpr const char* kNotOwned = "Not owned";
  static constexpr const char* kLocked = "Locked";
  static constexpr const char* kUnlockWord = "Unlock";
  static constexpr const char* kUpgradeWord = "Upgrade";

  struct Row {
    int entry = 0;  // a main shop entry, or 0 for a quick item
    Ref<UpgradeItem> quickItem;
    Ref<AdUpgrade> quickAd;  // the quick item's video button
    std::string name;        // as reports name it: the entry's name, or "quick_" and the item's
    std::string title;
    std::string unit;  // what the value counts, under the value label
    Ref<GameObject> object;
    Ref<ImageUpgrade> image;  // the selected look
    Ref<Label> level;
  };

  Ref<MainUpgradeManager> upgradeManager;
  Ref<SelectUpgrade> selectUpgrade;
  std::vector<Row> rows;
  int visibleRows = 5;
  float rowHeight = 112.0f;  // reference pixels between rows
  float firstRowY = 0.0f;    // anchored y of the top visible row
  Ref<Label> title;          // the selected entry's name
  Ref<Label> typeLabel;      // what Buy does: "Unlock" or "Upgrade"
  Ref<Label> valueLabel;
  Ref<Label> priceLabel;
  Ref<Label> unitLabel;  // what the value counts; for a locked entry, what unlocks it
  Ref<Button> upButton;
  Ref<Button> downButton;
  Ref<Button> buyButton;
  Ref<Label> buyCaption;        // "Buy", or why it cannot: "MAX", "Owned", "Need 40"
  Ref<GameObject> videoButton;  // the controller's video button
  Ref<Label> balance;
  Ref<AudioSource> purchaseSound;
  Ref<FlashImage> purchaseFlash;  // over the selected entry's details
  Ref<RisingText> spent;          // "-60" under the balance

  int Selected() const { return _selected; }
  int FirstVisible() const { return _firstVisible; }
  // What Buy would pay for the row now; nothing when it cannot be bought or paid.
  std::optional<int> AffordablePrice(int row) const;
  // The row's level: a track's or quick item's, 1 for an owned unlock.
  int Level(int row) const;
  void SelectRow(int row);
  void Buy();
  void Video();
  // Moves the list by whole rows; positive shows later rows.
  void Scroll(int rowCount);
  void Drag(PointerEventData data);
  void EndDrag(PointerEventData data);
  // Row levels, the Buy button's look and the balance.
  void Refresh();

  void OnEnable() override;
  void Start() override;

 private:
  const Row* SelectedRow() const;
  bool CanBuy(const Row& row) const;
  std::string LevelText(const Row& row) const;
  std::string BuyText(const Row& row) const;
  void DrawQuickItem(const Row& row);
  void DrawEntryHints(const Row& row);
  static std::string LockedHint(const std::string& unlockTitle);
  void PlaceRows();
  void Purchased();

  int _selected = -1;
  int _firstVisible = 0;
  float _dragged = 0.0f;  // pixels dragged since the list last moved a row
  int _balanceShown = 0;  // the balance at the last refresh, to show what a purchase took
};

}  // namespace ck
