/*
 * Checks which cards a level-up may offer and how taken cards fill the slots. Each test builds its
 * own CardsTestScene, changes it through the manager or by hand, then reads the slots in _mainMaps
 * and two lists: _cardsOpen for kinds still new and _cardsUpgrade for held kinds that can rise.
 * Tests that repeat random draws seed the scene's generator first, so a failure can be replayed.
 */
#include "cards/random_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "cards_test_scene.h"

namespace ck {
namespace {

using test::CardsTestScene;

// Keeps order and duplicates, so a comparison with == also catches a kind in the wrong place or
// listed twice.
std::vector<CardsType> Kinds(const std::vector<CardsAndType>& list) {
  std::vector<CardsType> kinds;
  for (const CardsAndType& entry : list) kinds.push_back(entry.type);
  return kinds;
}

TEST(CardManager, SetCardFillsTheFirstFreeSlotOnce) {
  CardsTestScene cards;
  EXPECT_TRUE(cards.manager->CheckingAvailability(CardsType::None)) << "an empty slot holds None";
  cards.Take({CardsType::FireArrows, CardsType::Mine, CardsType::FireArrows, CardsType::None});
  EXPECT_EQ(cards.manager->_mainMaps[0], CardsType::FireArrows);
  EXPECT_EQ(cards.manager->_mainMaps[1], CardsType::Mine);
  EXPECT_EQ(cards.manager->_mainMaps[2], CardsType::None) << "a held kind takes no second slot";
  EXPECT_EQ(Kinds(cards.random->_cardsUpgrade), (std::vector<CardsType>{CardsType::FireArrows, CardsType::Mine}));
  // Four kinds were passed in but only two counted: the repeated FireArrows and None both leave
  // the count alone.
  EXPECT_EQ(cards.upgrades->CountUpgrade, 2);
}

TEST(CardManager, FullSlotsTakeNothingAndApplyNothing) {
  CardsTestScene cards;
  // Writing the slots directly bypasses SetCard, so the offer lists stay as they were at the start
  // and any later change to them must come from the refused card.
  cards.manager->_mainMaps.assign(10, CardsType::CriticalDamage);
  const int maxHP = cards.base->maxHP;
  const std::vector<CardsType> open = Kinds(cards.random->_cardsOpen);
  // MaxHealth is used because taking it raises maxHP, so an effect applied without a free slot
  // would show.
  cards.manager->SetCard(CardsType::MaxHealth);
  EXPECT_EQ(cards.base->maxHP, maxHP);
  EXPECT_EQ(Kinds(cards.random->_cardsOpen), open);
  EXPECT_TRUE(cards.random->_cardsUpgrade.empty());
  EXPECT_FALSE(cards.manager->CheckingAvailability(CardsType::None));
}

TEST(RandomCards, StartGameRestoresEveryKindAsNewInSceneOrder) {
  CardsTestScene cards;
  cards.Take({CardsType::Mine, CardsType::CriticalDamage});
  cards.StartRun();
  // The comparison depends on order: returning the two taken kinds to the end of the list would
  // fail here.
  EXPECT_EQ(Kinds(cards.random->_cardsOpen), Kinds(cards.random->_allCardsAndTypes));
  EXPECT_TRUE(cards.random->_cardsUpgrade.empty());
  for (CardsType slot : cards.manager->_mainMaps) EXPECT_EQ(slot, CardsType::None);
}

// exhausted must not exceed held, since the exhausted kinds are the first ones of those held.
struct DrawCase {
  const char* name;
  int held;           // kinds taken, in catalogue order
  int exhausted;      // of those, how many are at their last level
  std::size_t shown;  // cards the menu shows
  int maxUpgrades;    // upgrades among them, at most
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class DrawRule : public testing::TestWithParam<DrawCase> {};

// With a seeded generator, over many seeds: how many cards show and how many are upgrades.
TEST_P(DrawRule, ShowsWhatTheSlotsAllow) {
  const DrawCase& c = GetParam();
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    CardsTestScene cards;
    cards.scene.Rng().Seed(seed);
    for (int i = 0; i < c.held; ++i) cards.manager->SetCard(AllCardKinds()[static_cast<std::size_t>(i)]);
    // GetMaxUpgrade is true while a level remains, so the inner loop stops at the last level and
    // is skipped for a kind without levels.
    for (int i = 0; i < c.exhausted; ++i) {
      const CardsType kind = AllCardKinds()[static_cast<std::size_t>(i)];
      while (cards.upgrades->GetMaxUpgrade(kind)) cards.upgrades->UpgradesCard(kind);
      cards.random->MaxUpgradesCards(kind);  // the shield breaker among them has no levels
    }
    cards.random->Cards();
    const std::vector<CardsType> shown = cards.ShownKinds();
    ASSERT_EQ(shown.size(), c.shown) << "seed " << seed;
    EXPECT_EQ(cards.MenuShown(), c.shown > 0);
    EXPECT_EQ(std::set<CardsType>(shown.begin(), shown.end()).size(), shown.size()) << "distinct cards";
    // A shown kind that already sits in a slot can only be an upgrade, which is how the two sorts
    // are told apart.
    const auto upgrades = std::count_if(shown.begin(), shown.end(),
                                        [&](CardsType kind) { return cards.manager->CheckingAvailability(kind); });
    // This is an upper bound because the draw is random: with one kind held, the three cards may
    // hold that upgrade or not.
    EXPECT_LE(upgrades, c.maxUpgrades) << "seed " << seed;
  }
}

// Ten held kinds fill the slots, so nothing new can be offered: with eight exhausted two upgrades
// remain, and with ten exhausted the menu stays shut.
INSTANTIATE_TEST_SUITE_P(SlotsTaken, DrawRule,
                         testing::Values(DrawCase{"NoneHeldOffersThreeNew", 0, 0, 3, 0},
                                         DrawCase{"OneHeldAtMostOneUpgrade", 1, 0, 3, 1},
                                         DrawCase{"TenHeldTwoWithLevelsLeft", 10, 8, 2, 2},
                                         DrawCase{"TenHeldNoneLeftShowsNothing", 10, 10, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RandomCards, FewerEligibleCardsThanThreeShowsThoseThereAre) {
  CardsTestScene cards;
  // Only two kinds on offer in the scene, neither held: the new-card draw runs dry.
  cards.random->_allCardsAndTypes.resize(2);
  // StartRun rebuilds the open list from _allCardsAndTypes, so the shortened catalogue takes
  // effect only after this call.
  cards.StartRun();
  cards.random->Cards();
  EXPECT_EQ(cards.ShownKinds().size(), 2u);
  // One held with levels, one new: both show, whichever list each draw picks.
  cards.manager->SetCard(cards.random->_allCardsAndTypes[0].type);
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    cards.scene.Rng().Seed(seed);
    cards.random->Cards();
    EXPECT_EQ(cards.ShownKinds().size(), 2u) << "seed " << seed;
  }
}

// Some slots taken: each draw is an upgrade with probability one half while one is left.
TEST(RandomCards, MixedDrawIsAnUpgradeHalfTheTime) {
  CardsTestScene cards;
  cards.scene.Rng().Seed(7);
  cards.Take({CardsType::FireArrows});
  int upgrades = 0;
  constexpr int kDraws = 2000;
  for (int i = 0; i < kDraws; ++i) {
    // GetCard draws from the Temp lists. Refilling both before each pass gives all 2000 draws the
    // same starting choice.
    cards.random->_cardsOpenTemp = cards.random->_cardsOpen;
    cards.random->_cardsUpgradeTemp = cards.random->_cardsUpgrade;
    const auto [view, isNew] = cards.random->GetCard();
    ASSERT_TRUE(view);
    // FireArrows is the only held kind, so entry 0 is the only upgrade there is to compare with.
    const bool upgrade = view == cards.random->_cardsUpgrade[0].cards;
    EXPECT_EQ(isNew, !upgrade) << "the flag is true exactly for new cards";
    upgrades += upgrade ? 1 : 0;
  }
  // At one half, 2000 draws have a standard deviation of about 0.011, so 0.05 leaves more than
  // four deviations.
  EXPECT_NEAR(static_cast<double>(upgrades) / kDraws, 0.5, 0.05);
}

}  // namespace
}  // namespace ck
