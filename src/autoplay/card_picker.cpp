/*
 * Answers the card panels by tapping one button per step. Step looks for an open panel in a fixed
 * order; the level-up menu goes to PickLevelUpCard, which sorts the visible cards by policy, and
 * the two bonus panels go to AnswerOffer, which decides by whether a rewarded video is ready. Both
 * end in Tap, which sends a mouse press through the pointer input or, failing that, presses the
 * button directly.
 */
#include "autoplay/card_picker.h"

#include <algorithm>

#include "cards/ad_bonus.h"
#include "cards/card_manager.h"
#include "cards/cards_ui.h"
#include "cards/random_cards.h"
#include "cards/rewarded_cards_menu.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/ad_mediation.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui_rect.h"

namespace ck {

CardPicker::CardPicker(Scene& scene, const BattleScene& battle, Policy policy, std::uint64_t seed)
    : scene_(scene), battle_(battle), policy_(policy), random_(seed) {}

// Matches the exact lower-case word; on unknown text it returns false and leaves `policy`
// untouched.
bool CardPicker::ParsePolicy(const std::string& text, Policy& policy) {
  if (text == "first")
    policy = Policy::First;
  else if (text == "random")
    policy = Policy::Random;
  else if (text == "attacks")
    policy = Policy::Attacks;
  else
    return false;
  return true;
}

bool CardPicker::Step() {
  // An open level-up menu settles the step even if no card could be tapped; the offers wait for a
  // later one.
  if (battle_.levelUpMenu && battle_.levelUpMenu->ActiveInHierarchy()) return PickLevelUpCard();
  if (battle_.adBonus && battle_.adBonus->gameObject().ActiveInHierarchy()) {
    return AnswerOffer(battle_.adBonus->gameObject(), "VideoButton", "DeclineButton");
  }
  if (battle_.rewardedCardsMenu && battle_.rewardedCardsMenu->gameObject().ActiveInHierarchy()) {
    return AnswerOffer(battle_.rewardedCardsMenu->gameObject(), "TakeAllButton", "TakeOneButton");
  }
  return false;
}

namespace {
// Must equal the highest rank AttacksRank returns: the sorting loop stops here, and a card ranked
// higher would be dropped.
constexpr int kLastRank = 2;
// What an aim that cannot be trusted is best helped by: 0 strikes on its own, 1 keeps the
// keep standing, 2 needs the arrows to hit.
int AttacksRank(CardsType type) {
  switch (type) {
    case CardsType::LightingBolt:
    case CardsType::BallLighting:
    case CardsType::Brevno:
    case CardsType::Mine:
      return 0;
    case CardsType::MaxHealth:
    case CardsType::Regeneration:
      return 1;
    default:
      return kLastRank;
  }
}
}  // namespace

bool CardPicker::PickLevelUpCard() {
  // Left to right, as the player reads them.
  found_.clear();
  for (const CardsAndType& entry : battle_.randomCards->_allCardsAndTypes) {
    if (!entry.cards || !entry.cards->ActiveInHierarchy()) continue;
    const int rank = policy_ == Policy::Attacks ? AttacksRank(entry.type) : 0;
    // True for a kind that counts as an upgrade, which sorts it behind the new kinds of its rank.
    found_.push_back({entry.cards.Get(), rank, battle_.cardManager->CheckingAvailability(entry.type)});
  }
  // By rank, and within a rank the new kinds before the upgrades, each left to right.
  shown_.clear();
  // Under Attacks, a LightingBolt upgrade, a new MaxHealth and a new Mine, left to right, come out
  // as Mine, LightingBolt, MaxHealth.
  for (int rank = 0; rank <= kLastRank; ++rank) {
    for (const bool upgrade : {false, true}) {
      for (const Found& entry : found_) {
        if (entry.rank == rank && entry.upgrade == upgrade) shown_.push_back(entry.card);
      }
    }
  }
  if (shown_.empty()) return false;
  GameObject* card = shown_.front();
  // The index relies on Range leaving out its upper end.
  if (policy_ == Policy::Random)
    card = shown_[static_cast<std::size_t>(random_.Range(0, static_cast<int>(shown_.size())))];
  Tap(*card);
  ++picks_;
  return true;
}

bool CardPicker::AnswerOffer(GameObject& panel, const char* accept, const char* decline) {
  GameObject* button = Child(panel, scene_.Service<AdMediation>().RewardedReady() ? accept : decline);
  if (!button) return false;
  Tap(*button);
  return true;
}

void CardPicker::Tap(GameObject& widget) {
  const UiRect* rect = widget.GetComponent<UiRect>();
  PointerInput& input = scene_.System<PointerInput>();
  if (rect) {
    const glm::vec2 centre = rect->ScreenRect().Center();
    const GameObject* hit = input.HitTest(centre);
    // Comparing the buttons lets a hit on a card's label count, while a hit on something covering
    // it does not.
    if (hit && hit->GetComponentInParent<Button>() == widget.GetComponent<Button>()) {
      input.PointerDown(PointerInput::kMouse, centre);
      input.PointerUp(PointerInput::kMouse, centre);
      return;
    }
  }
  // Off screen (a window too small for the layout): the press itself, as a tap would do.
  if (Button* button = widget.GetComponent<Button>()) button->Press();
}

// Searches direct children only and passes over inactive ones.
GameObject* CardPicker::Child(GameObject& panel, const std::string& name) const {
  for (Transform* child : panel.transform().Children()) {
    if (child->gameObject().Name() == name && child->gameObject().ActiveInHierarchy()) return &child->gameObject();
  }
  return nullptr;
}

}  // namespace ck
