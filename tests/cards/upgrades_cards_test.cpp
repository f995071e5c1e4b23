/*
 * Checks how card levels are stored, raised and passed on. The manager's SetCard takes a kind at
 * level index 0, and UpgradesCard moves it up one index per call until the kind's own table ends,
 * when it leaves the upgrade offers. Takes and raises also write the new level's values to their
 * users: the arrows, the log attack, and the base's health and regeneration. CountUpgrade adds up
 * takes and the raises that had an effect. ClearUpgrades and a new run both go back to first-level
 * values.
 */
#include "cards/upgrades_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "attacks/brevno_manager.h"
#include "cards_test_scene.h"
#include "crossbow/arrow_cards.h"

namespace ck {
namespace {

using test::CardsTestScene;

// Looks in the list the draws are filled from, so the answer does not depend on chance.
bool Offered(const RandomCards& random, CardsType kind) {
  return std::any_of(random._cardsUpgrade.begin(), random._cardsUpgrade.end(),
                     [kind](const CardsAndType& entry) { return entry.type == kind; });
}

class LevelStep : public testing::TestWithParam<CardsType> {};

// Taking a kind gives level 1; four raises reach the last of five levels, where the kind
// leaves the upgrade offers and further raises change nothing.
TEST_P(LevelStep, EachRaiseMovesOneLevelUpToTheLast) {
  CardsTestScene cards;
  const CardsType kind = GetParam();
  cards.manager->SetCard(kind);
  // Indexes count from zero: the first of five levels is index 0 and the last is index 4.
  EXPECT_EQ(cards.upgrades->LevelIndex(kind), 0);
  for (int raise = 1; raise <= 3; ++raise) cards.upgrades->UpgradesCard(kind);
  EXPECT_EQ(cards.upgrades->LevelIndex(kind), 3);
  // Read this as "can still be raised": at index 3 one level remains, so it is true, and at index
  // 4 it turns false.
  EXPECT_TRUE(cards.upgrades->GetMaxUpgrade(kind));
  EXPECT_TRUE(Offered(*cards.random, kind));

  // The raise that reaches the last level also takes the kind off the offers, with no separate
  // call.
  cards.upgrades->UpgradesCard(kind);
  EXPECT_EQ(cards.upgrades->LevelIndex(kind), 4);
  EXPECT_FALSE(cards.upgrades->GetMaxUpgrade(kind));
  EXPECT_FALSE(Offered(*cards.random, kind));

  cards.upgrades->UpgradesCard(kind);  // e.g. a three-card bonus drawing it once too often
  EXPECT_EQ(cards.upgrades->LevelIndex(kind), 4);
  EXPECT_EQ(cards.upgrades->CountUpgrade, 5) << "the take and four raises count; the capped raise does not";

  cards.upgrades->ClearUpgrades();
  EXPECT_EQ(cards.upgrades->LevelIndex(kind), 0);
  EXPECT_EQ(cards.upgrades->CountUpgrade, 0);
}

// These kinds have level tables; ShieldBraker has none and is tested apart. GoogleTest needs the
// generated names to be unique and to hold only letters, digits and underscores, which
// CardsTypeName must respect.
INSTANTIATE_TEST_SUITE_P(TabledKinds, LevelStep,
                         testing::Values(CardsType::CriticalDamage, CardsType::FragmentsArrows, CardsType::FireArrows,
                                         CardsType::IceArrows, CardsType::ThroughtArrows, CardsType::Regeneration,
                                         CardsType::MaxHealth, CardsType::LightingBolt, CardsType::Brevno,
                                         CardsType::Mine, CardsType::BallLighting),
                         [](const auto& info) { return std::string(CardsTypeName(info.param)); });

// What the arrows and the log attack read of the cards is written at every take, raise and
// new run, so they never see a level the cards have left.
TEST(UpgradesCards, ArrowsAndLogsAreWrittenTheCurrentLevels) {
  CardsTestScene cards;
  BrevnoManager& logs = cards.scene.CreateObject("Logs").AddComponent<BrevnoManager>();
  // The link has to be in place before the cards are taken, since the level is written at the take
  // and at each raise, not fetched later by the logs.
  cards.upgrades->brevnoManager = logs;
  // This is a reference to the live component, so the checks below see each new write without
  // fetching it again.
  const ArrowCards& arrows = *cards.arrowCards;
  EXPECT_FALSE(arrows.fire.held);
  EXPECT_FLOAT_EQ(arrows.fire.damage, 10.0f) << "the first level's values from the start";
  cards.Take({CardsType::FireArrows, CardsType::Brevno});
  cards.upgrades->UpgradesCard(CardsType::FireArrows);
  cards.upgrades->UpgradesCard(CardsType::Brevno);
  EXPECT_TRUE(arrows.fire.held);
  EXPECT_FALSE(arrows.ice.held);
  EXPECT_FLOAT_EQ(arrows.fire.damage, 20.0f);
  // The logs receive the zero-based index: 0 at the take, then 1 after one raise.
  EXPECT_EQ(logs.level, 1);
  // A new run must clear both the held flag and the raised values, or its first arrows would still
  // burn for 20.
  cards.StartRun();
  EXPECT_FALSE(arrows.fire.held);
  EXPECT_FLOAT_EQ(arrows.fire.damage, 10.0f);
  EXPECT_EQ(logs.level, 0);
}

TEST(UpgradesCards, KindsWithoutLevelsHaveNothingToRaise) {
  CardsTestScene cards;
  EXPECT_FALSE(cards.upgrades->GetMaxUpgrade(CardsType::None));
  cards.manager->SetCard(CardsType::ShieldBraker);
  EXPECT_TRUE(cards.manager->CheckingAvailability(CardsType::ShieldBraker));
  EXPECT_FALSE(cards.upgrades->GetMaxUpgrade(CardsType::ShieldBraker));
  EXPECT_FALSE(Offered(*cards.random, CardsType::ShieldBraker)) << "an upgrade that does nothing is never offered";
  cards.upgrades->UpgradesCard(CardsType::ShieldBraker);
  cards.upgrades->UpgradesCard(CardsType::None);
  // Taking the shield breaker counts once; the raises of a kind without levels and of None add
  // nothing.
  EXPECT_EQ(cards.upgrades->CountUpgrade, 1);
}

TEST(UpgradesCards, ShorterAndLongerTablesEndAtTheirOwnLastLevel) {
  CardsTestScene cards;
  // Both tables are resized before their cards are taken. Two entries make index 1 the last level,
  // seven make it index 6.
  cards.upgrades->_upgradeFireArrow.resize(2);
  cards.upgrades->_upgradeMines.resize(7);
  cards.Take({CardsType::FireArrows, CardsType::Mine});
  cards.upgrades->UpgradesCard(CardsType::FireArrows);
  EXPECT_FALSE(cards.upgrades->GetMaxUpgrade(CardsType::FireArrows));
  // Five raises reach index 5, one short of the end, so the card can still rise; the sixth ends
  // it.
  for (int i = 0; i < 5; ++i) cards.upgrades->UpgradesCard(CardsType::Mine);
  EXPECT_TRUE(cards.upgrades->GetMaxUpgrade(CardsType::Mine));
  cards.upgrades->UpgradesCard(CardsType::Mine);
  EXPECT_EQ(cards.upgrades->LevelIndex(CardsType::Mine), 6);
  EXPECT_FALSE(Offered(*cards.random, CardsType::Mine));
}

// percent is the gain in percent of maxHP, and raised is the whole number expected afterwards.
struct MaxHPCase {
  int maxHP;
  float percent;
  int raised;
};

TEST(UpgradesCards, MaxHealthGainIsTruncatedAndSaturates) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // The gain is cut, not rounded: 99 plus 10 % is 108.9 and gives 108, and 5 plus 10 % is 5.5 and
  // stays 5. Doubling 2000000000 exceeds the int range and stops at its maximum, as does infinity,
  // while NaN leaves the value alone. Converting a NaN or out-of-range float to int is undefined
  // in C++, so these results must be settled before the conversion.
  for (const MaxHPCase& c : {MaxHPCase{250, 10.0f, 275}, MaxHPCase{99, 10.0f, 108}, MaxHPCase{5, 10.0f, 5},
                             MaxHPCase{kMax, 50.0f, kMax}, MaxHPCase{2000000000, 100.0f, kMax},
                             MaxHPCase{100, -10.0f, 90}, MaxHPCase{100, std::numeric_limits<float>::quiet_NaN(), 100},
                             MaxHPCase{100, std::numeric_limits<float>::infinity(), kMax}}) {
    EXPECT_EQ(UpgradesCards::RaisedMaxHP(c.maxHP, c.percent), c.raised) << c.maxHP << " + " << c.percent << " %";
  }
}

// Taking the card raises the maximum by the first level, each raise by the new level.
TEST(UpgradesCards, MaxHealthAndRegenerationApplyEachLevelToTheBase) {
  CardsTestScene cards;
  cards.base->SetMaxHP(250);
  cards.manager->SetCard(CardsType::MaxHealth);  // +10 %
  EXPECT_EQ(cards.base->maxHP, 275);
  cards.upgrades->UpgradesCard(CardsType::MaxHealth);  // +20 % of 275
  // Raises compound: 20 % of the current 275 is 55, which gives 330. Working from the starting 250
  // would give 325.
  EXPECT_EQ(cards.base->maxHP, 330);

  // A round maximum makes the amounts easy to follow: 20 and 40 are 10 % and 20 % of 200.
  cards.base->SetMaxHP(200);
  cards.manager->SetCard(CardsType::Regeneration);
  EXPECT_TRUE(cards.base->regenEnable);
  EXPECT_FLOAT_EQ(cards.base->renegTime, 10.0f);
  EXPECT_EQ(cards.base->renegValue, 20);  // 10 % of 200
  cards.upgrades->UpgradesCard(CardsType::Regeneration);
  EXPECT_FLOAT_EQ(cards.base->renegTime, 20.0f);
  EXPECT_EQ(cards.base->renegValue, 40);
}

TEST(UpgradesCards, InformationLabelsShowTheCurrentLevel) {
  CardsTestScene cards;
  // Only the second entry gets these values and the index is moved by hand, so labels that read
  // the first level would fail.
  cards.upgrades->_upgradeFragmentsArrows[1] = {3, 40.0f};
  cards.upgrades->_indexUpgradeFragmentsArrows = 1;
  // Critical damage is stored as a factor, so 1.5 must appear as 150%. The fragment damage above
  // is already a percentage and is shown as it is.
  cards.upgrades->_upgradeCriticalDamages[0] = {10.0f, 1.5f};
  UpgradeLabels& labels = cards.upgrades->labels;
  // Closing all labels first means that those active afterwards were opened by the draw calls.
  cards.upgrades->AllCloseUpgradeTextActive();
  cards.upgrades->DrawIformationUpgrade(CardsType::FragmentsArrows);
  cards.upgrades->DrawIformationUpgrade(CardsType::CriticalDamage);
  cards.upgrades->DrawIformationUpgrade(CardsType::MaxHealth);
  cards.upgrades->DrawIformationUpgrade(CardsType::Brevno);
  EXPECT_EQ(labels.UpgradeFragmentsArrowsCount->Text(), "Count:3");
  EXPECT_EQ(labels.UpgradeFragmentsArrowsValueDamage->Text(), "Damage:40%");
  EXPECT_EQ(labels.UpgradeCriticalDamagesChance->Text(), "Chance:10 %");
  EXPECT_EQ(labels.UpgradeCriticalDamagesValueDamage->Text(), "Damage:150%") << "as the bonus card shows it";
  EXPECT_EQ(labels.UpgradeMaxHPValue->Text(), "Max HP:10 %");
  EXPECT_EQ(labels.UpgradeBrevnoTime->Text(), "Time:10");
  EXPECT_EQ(labels.UpgradeBrevnoDamage->Text(), "Damage:10");
  EXPECT_TRUE(labels.UpgradeFragmentsArrowsCount->gameObject().ActiveSelf());
  EXPECT_FALSE(labels.UpgradeFireArrowsTime->gameObject().ActiveSelf());
  cards.upgrades->AllCloseUpgradeTextActive();
  // All() yields pointers to the Ref fields, hence the dereference before the arrow.
  for (Ref<Label>* label : labels.All()) EXPECT_FALSE((*label)->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace ck
