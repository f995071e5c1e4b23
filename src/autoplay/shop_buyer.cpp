/*
 * Works through the shop one press at a time, driven by a call to Act per frame. What to press is
 * worked out afresh from the state of the shop; only the target row, the time of the next press,
 * the finished flag and the unreported purchases are kept between calls. A target is chosen,
 * scrolled to, selected and bought over several calls, then dropped so that the next choice goes
 * by the prices of that moment. When nothing is affordable the shop is closed, and Act stays idle
 * until BetweenRuns clears the flag.
 */
#include "autoplay/shop_buyer.h"

#include <algorithm>

#include "assembly/battle_scene.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui_rect.h"
#include "shop/shop_screen.h"

namespace ck {

namespace {
// A touch id of its own, apart from the aiming finger and a person's mouse.
constexpr int kShopFinger = 8;
}  // namespace

std::optional<ShopBuyer::Policy> ShopBuyer::ParsePolicy(std::string_view text) {
  if (text == "none") return Policy::None;
  if (text == "cheapest") return Policy::Cheapest;
  if (text == "random") return Policy::Random;
  return std::nullopt;
}

ShopBuyer::ShopBuyer(Scene& scene, const BattleScene& battle, Policy policy, std::uint64_t seed, Seconds pause)
    : scene_(scene), battle_(battle), policy_(policy), random_(seed), pause_(pause) {}

bool ShopBuyer::Act() {
  if (battle_.hud && battle_.hud->ActiveInHierarchy()) return false;  // shops between runs only
  if (policy_ == Policy::None || shopped_) return false;
  GameObject* shop = battle_.shopScreen.Get();
  ShopScreen* screen = shop ? shop->GetComponent<ShopScreen>() : nullptr;
  // With no shop to use, this stretch counts as done, so the caller is not held up.
  if (!screen) {
    shopped_ = true;
    return false;
  }
  // Waiting out the pause still counts as shopping, so the caller does not start a run between two
  // presses.
  if (scene_.Time().unscaledTime < nextPress_) return true;
  if (!shop->ActiveInHierarchy()) {
    // The end screen comes first; the player's Continue brings the menu.
    if (!battle_.menu || !battle_.menu->ActiveInHierarchy()) return false;
    Press(battle_.shopButton);
    return true;
  }
  if (!target_) target_ = Choose(*screen);
  if (!target_) {
    Press(battle_.shopCloseButton);
    shopped_ = true;
    return true;
  }
  StepToward(*screen, *target_);
  return true;
}

std::vector<ShopBuyer::Purchase> ShopBuyer::TakePurchases() {
  std::vector<Purchase> taken;
  // Swapping leaves the member empty, so a purchase is handed out once.
  taken.swap(purchases_);
  return taken;
}

std::vector<ShopBuyer::Offer> ShopBuyer::Affordable(const ShopScreen& screen) const {
  std::vector<Offer> offers;
  for (int row = 0; row < static_cast<int>(screen.rows.size()); ++row) {
    if (std::optional<int> price = screen.AffordablePrice(row)) offers.push_back({row, *price});
  }
  return offers;
}

std::optional<ShopBuyer::Offer> ShopBuyer::Choose(const ShopScreen& screen) {
  const std::vector<Offer> offers = Affordable(screen);
  if (offers.empty()) return std::nullopt;
  if (policy_ == Policy::Random)
    return offers[static_cast<std::size_t>(random_.Range(0, static_cast<int>(offers.size())))];
  // The first of the cheapest in list order, so a seed is not needed to replay it.
  return *std::min_element(offers.begin(), offers.end(),
                           [](const Offer& a, const Offer& b) { return a.price < b.price; });
}

void ShopBuyer::StepToward(ShopScreen& screen, const Offer& offer) {
  // The row counts through the whole list, the slot through the visible part. With the first
  // visible row 3 and 5 visible rows, row 2 gives slot -1 and presses up, row 8 gives slot 5 and
  // presses down, and rows 3 to 7 need no scrolling.
  const int slot = offer.row - screen.FirstVisible();
  if (slot < 0) {
    Press(screen.upButton);
    return;
  }
  if (slot >= screen.visibleRows) {
    Press(screen.downButton);
    return;
  }
  const ShopScreen::Row& row = screen.rows[static_cast<std::size_t>(offer.row)];
  if (screen.Selected() != offer.row) {
    Ref<Button> rowButton;
    if (row.object) {
      if (Button* button = row.object->GetComponent<Button>()) rowButton = *button;
    }
    if (!Press(rowButton)) target_.reset();
    return;
  }
  // Press only tells that the button was tapped, so a purchase is recognised by the level having
  // changed across the press.
  const int before = screen.Level(offer.row);
  Press(screen.buyButton);
  const int after = screen.Level(offer.row);
  if (after != before) purchases_.push_back({row.name, after, offer.price});
  target_.reset();
}

bool ShopBuyer::Press(const Ref<Button>& button) {
  // The pause starts even when the press then fails, so a missing or disabled button is retried at
  // the same pace as a working one.
  nextPress_ = scene_.Time().unscaledTime + pause_;
  if (!button || !button->gameObject().ActiveInHierarchy() || !button->Interactable()) return false;
  const UiRect* rect = button->gameObject().GetComponent<UiRect>();
  if (!rect) return false;
  const glm::vec2 centre = rect->ScreenRect().Center();
  PointerInput& pointers = scene_.System<PointerInput>();
  pointers.PointerDown(kShopFinger, centre);
  pointers.PointerUp(kShopFinger, centre);
  return true;
}

}  // namespace ck
