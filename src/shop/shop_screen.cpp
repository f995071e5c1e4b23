/*
 * Routes each list row either to the shop controller, by entry number, or to its quick item.
 * SelectRow passes the choice on first, because Buy and Video name no row to the controller, and
 * both end by selecting the row again so the labels follow the new level. Refresh redraws what
 * depends on levels and balance; it runs after a selection or purchase, when the screen is enabled
 * and on the money event. Scroll and Drag move the window of shown rows and leave the selection
 * alone.
 */
#include "shop/shop_screen.h"

#include <algorithm>
#include <cmath>

#include "flow/money_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/base/number_text.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/flash_image.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rising_text.h"
#include "platform/ui/ui_rect.h"
#include "shop/ad_upgrade.h"
#include "shop/image_upgrade.h"
#include "shop/main_upgrade_manager.h"
#include "shop/select_upgrade.h"
#include "shop/shop_entry.h"
#include "shop/upgrade_item.h"

namespace ck {

namespace {
constexpr Color kDisabledTint{0.45f, 0.45f, 0.45f, 1.0f};
}  // namespace

void ShopScreen::SelectRow(int row) {
  // An index outside the list leaves the current selection as it was.
  if (row < 0 || row >= static_cast<int>(rows.size())) return;
  _selected = row;
  const Row& selected = rows[static_cast<std::size_t>(row)];
  if (selectUpgrade && selected.image) selectUpgrade->Select(*selected.image);
  if (title) title->Text(selected.title);
  // Written before DrawEntryHints, which replaces it for a locked entry; in the other order the
  // unit would wipe out the hint.
  if (unitLabel) unitLabel->Text(selected.unit);
  if (selected.entry != 0) {
    if (upgradeManager) upgradeManager->Select(selected.entry);
    // Must follow the controller's Select, whose own type word this replaces.
    DrawEntryHints(selected);
  } else {
    DrawQuickItem(selected);
  }
  Refresh();
}

// One word for what Buy does (the controller's own type words mix "OPEN", "Open" and
// "Upgrade"), and for a locked entry what unlocks it in place of its unit.
void ShopScreen::DrawEntryHints(const Row& row) {
  const ShopEntry* entry = MainUpgradeManager::Entries().Find(row.entry);
  if (!entry) return;
  if (typeLabel) typeLabel->Text(entry->kind == ShopEntryKind::Unlock ? kUnlockWord : kUpgradeWord);
  if (!unitLabel || !upgradeManager || !upgradeManager->Locked(row.entry)) return;
  // lockedBy is an entry number, not a row index, so the row is searched for; its title is the
  // name the player can find in the list.
  const auto unlocker =
      std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.entry == entry->lockedBy; });
  unitLabel->Text(LockedHint(unlocker == rows.end() ? std::string("its unlock") : unlocker->title));
}

std::string ShopScreen::LockedHint(const std::string& unlockTitle) { return "Locked: buy " + unlockTitle + " first"; }

void ShopScreen::Buy() {
  const Row* row = SelectedRow();
  if (!row) return;
  if (row->entry != 0) {
    if (upgradeManager) upgradeManager->Buy();  // its Purchased event plays the sound
  } else if (row->quickItem) {
    // The quick item's Buy returns nothing, so a changed level is the sign that it went through; a
    // refused purchase stays silent.
    const int before = row->quickItem->NumberUpgrade();
    row->quickItem->Buy();
    if (row->quickItem->NumberUpgrade() != before) Purchased();
  }
  SelectRow(_selected);  // an unlock does not redraw the panel on its own
}

void ShopScreen::Video() {
  const Row* row = SelectedRow();
  if (!row) return;
  if (row->entry != 0) {
    if (upgradeManager) upgradeManager->BuyADS();
  } else if (row->quickAd && row->quickItem) {
    // Compared as in Buy: sound and flash follow only if the level has changed by the time Open
    // returns.
    const int before = row->quickItem->NumberUpgrade();
    row->quickAd->Open();
    if (row->quickItem->NumberUpgrade() != before) Purchased();
  }
  SelectRow(_selected);
}

void ShopScreen::Scroll(int rowCount) {
  // With 17 rows and 5 visible the window can start at 12 at most. A list shorter than the window
  // gives 0, which stops scrolling and keeps the bounds of std::clamp in order.
  const int last = std::max(static_cast<int>(rows.size()) - visibleRows, 0);
  _firstVisible = std::clamp(_firstVisible + rowCount, 0, last);
  PlaceRows();
}

void ShopScreen::Drag(PointerEventData data) {
  // A row's pitch on the screen: the canvas's scale and the screen's shrink to fit alike.
  const bool placed = !rows.empty() && rows.front().object;
  const float scale = placed ? std::abs(rows.front().object->transform().LossyScale().y) : 1.0f;
  const float rowPixels = rowHeight * scale;
  // A row scaled to nothing has no pitch to divide by.
  if (rowPixels <= 0.0f) return;
  // Screen y grows upward: dragging up brings later rows into view.
  _dragged += data.delta.y;
  // The cast cuts toward zero, so both directions need a full row. At 56 pixels a row, 130 dragged
  // pixels move 2 rows and leave 18; -130 moves -2 and leaves -18.
  const int moved = static_cast<int>(_dragged / rowPixels);
  if (moved == 0) return;
  // The remainder is kept so that a slow drag of small steps still adds up to a row.
  _dragged -= static_cast<float>(moved) * rowPixels;
  Scroll(moved);
}

// Drops the leftover part of a row, so the next drag starts from nothing.
void ShopScreen::EndDrag(PointerEventData /*data*/) { _dragged = 0.0f; }

void ShopScreen::Refresh() {
  for (const Row& row : rows) {
    if (row.level) row.level->Text(LevelText(row));
  }
  const Row* selected = SelectedRow();
  const bool canBuy = selected && CanBuy(*selected);
  if (buyButton) {
    buyButton->Interactable(canBuy);
    if (Image* image = buyButton->gameObject().GetComponent<Image>())
      image->Tint(canBuy ? Color::White() : kDisabledTint);
  }
  if (buyCaption && selected) buyCaption->Text(BuyText(*selected));
  // The video button is shared with the controller, so it is touched here only for a quick item,
  // and hidden at the last level, where a video has nothing to grant.
  if (selected && selected->entry == 0 && selected->quickItem && videoButton) {
    videoButton->SetActive(!selected->quickItem->AtMaximum());
  }
  if (!MoneyManager::instance) return;
  const int now = MoneyManager::instance->Money();
  if (balance) balance->Text(NumberText::Int(now));
  // Only a falling balance plays the text: 500 shown and 440 now gives "-60". Gains, and spending
  // while the screen is hidden, just move _balanceShown on.
  if (spent && now < _balanceShown && gameObject().ActiveInHierarchy())
    spent->Play("<color=#FF9A8A>-" + NumberText::Int(_balanceShown - now));
  _balanceShown = now;
}

void ShopScreen::OnEnable() {
  // Taken before any Refresh, so coins spent while the screen was disabled do not appear as a
  // purchase.
  if (MoneyManager::instance) _balanceShown = MoneyManager::instance->Money();
  PlaceRows();
  // Only the first opening picks a row; later ones keep the row chosen before.
  if (_selected < 0) SelectRow(0);
  Refresh();
}

void ShopScreen::Start() {
  if (MoneyManager::instance) MoneyManager::instance->MoneySmen.Add(Ref<ShopScreen>(this), &ShopScreen::Refresh);
  if (upgradeManager) {
    // The callback holds a Ref and asks it for the screen at each event, so it does nothing once
    // that gives null.
    upgradeManager->Purchased.Add([self = Ref<ShopScreen>(this)](int, int, int) {
      if (ShopScreen* screen = self.Get()) screen->Purchased();
    });
  }
}

std::optional<int> ShopScreen::AffordablePrice(int index) const {
  if (index < 0 || index >= static_cast<int>(rows.size())) return std::nullopt;
  const Row& row = rows[static_cast<std::size_t>(index)];
  if (!CanBuy(row)) return std::nullopt;
  // CanBuy has already proved that the controller, or the quick item with a next level, is there.
  if (row.entry != 0) return upgradeManager->NextPrice(row.entry);
  return row.quickItem->Level(row.quickItem->NumberUpgrade() + 1).price;
}

int ShopScreen::Level(int index) const {
  if (index < 0 || index >= static_cast<int>(rows.size())) return 0;
  const Row& row = rows[static_cast<std::size_t>(index)];
  if (row.entry != 0) return upgradeManager ? upgradeManager->Level(row.entry) : 0;
  return row.quickItem ? row.quickItem->NumberUpgrade() : 0;
}

const ShopScreen::Row* ShopScreen::SelectedRow() const {
  if (_selected < 0 || _selected >= static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<std::size_t>(_selected)];
}

bool ShopScreen::CanBuy(const Row& row) const {
  if (row.entry != 0) return upgradeManager && upgradeManager->CanBuy(row.entry);
  // AtMaximum must be asked as well: past the last level the record is a default one with price 0,
  // which a balance of 0 would cover.
  return row.quickItem && !row.quickItem->AtMaximum() && row.quickItem->CheckBuy();
}

std::string ShopScreen::LevelText(const Row& row) const {
  if (row.entry == 0) {
    if (!row.quickItem) return "";
    if (row.quickItem->AtMaximum()) return "MAX";
    return "Lv " + NumberText::Int(row.quickItem->NumberUpgrade());
  }
  if (!upgradeManager) return "";
  const MainUpgradeManager& shop = *upgradeManager;
  // Asked before the maximum below, because an owned unlock counts as at its maximum and would
  // otherwise read "MAX".
  if (MainUpgradeManager::IsUnlock(row.entry)) return shop.AtMaximum(row.entry) ? kOwned : kNotOwned;
  // The lock wins over the level, so a locked track shows neither "MAX" nor a number.
  if (shop.Locked(row.entry)) return kLocked;
  if (shop.AtMaximum(row.entry)) return "MAX";
  return "Lv " + NumberText::Int(shop.Level(row.entry));
}

std::string ShopScreen::BuyText(const Row& row) const {
  // Settled first, so the texts below mostly explain why the button is disabled.
  if (CanBuy(row)) return "Buy";
  int price = 0;
  if (row.entry != 0) {
    if (!upgradeManager) return "Buy";
    const MainUpgradeManager& shop = *upgradeManager;
    if (MainUpgradeManager::IsUnlock(row.entry) && shop.AtMaximum(row.entry)) return kOwned;
    if (shop.Locked(row.entry)) return kLocked;
    if (shop.AtMaximum(row.entry)) return "MAX";
    price = shop.NextPrice(row.entry);
  } else {
    if (!row.quickItem) return "Buy";
    if (row.quickItem->AtMaximum()) return "MAX";
    price = row.quickItem->Level(row.quickItem->NumberUpgrade() + 1).price;
  }
  const int balanceNow = MoneyManager::instance ? MoneyManager::instance->Money() : 0;
  // A price of 100 against a balance of 60 gives "Need 40". If money is not what is short, the
  // caption stays "Buy" on a disabled button.
  return price > balanceNow ? "Need " + NumberText::Int(price - balanceNow) : "Buy";
}

void ShopScreen::DrawQuickItem(const Row& row) {
  if (!row.quickItem) return;
  // Runs first because the panel copies the text this writes into the item's own labels, instead
  // of formatting the values again.
  row.quickItem->DrawInformation();
  if (typeLabel) typeLabel->Text("Upgrade");
  if (valueLabel && row.quickItem->_textUpgrade) valueLabel->Text(row.quickItem->_textUpgrade->Text());
  if (priceLabel && row.quickItem->_textPrice) priceLabel->Text(row.quickItem->_textPrice->Text());
}

void ShopScreen::PlaceRows() {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    if (!row.object) continue;
    // With _firstVisible 2, row 4 is in slot 2 and is placed two row heights below firstRowY.
    const int slot = static_cast<int>(i) - _firstVisible;
    // Rows outside the window are hidden rather than clipped: the list has no mask.
    const bool shown = slot >= 0 && slot < visibleRows;
    row.object->SetActive(shown);
    if (!shown) continue;
    if (UiRect* rect = row.object->GetComponent<UiRect>()) {
      rect->AnchoredPosition({rect->AnchoredPosition().x, firstRowY - rowHeight * static_cast<float>(slot)});
    }
  }
}

// Reached through the controller's event for main entries, and directly from Buy and Video for
// quick items.
void ShopScreen::Purchased() {
  if (purchaseSound) purchaseSound->PlayOneShot();
  if (purchaseFlash) purchaseFlash->Play();
  Refresh();
}

}  // namespace ck
