/*
 * Tests how gained experience becomes level-ups, when a level-up has to wait, and when the bonus
 * offer opens. Most tests set the level, thresholds or gates in a CardsTestScene, call
 * ReceptionExperience, and then read the counters, the panels and the time scale. A level-up draws
 * cards and stops time; a pick closes the menu and starts it again. A further level-up therefore
 * needs the earlier menu to be closed first. The last tests cover the single static instance and
 * panels that are hidden without a pick.
 */
#include "cards/experience_manager.h"

#include <gtest/gtest.h>

#include "cards_test_scene.h"

namespace ck {
namespace {

using test::CardsTestScene;

// A series of gains and the state it leaves. The threshold is the one for the level reached, so it
// is already that of the next level-up.
struct ThresholdCase {
  const char* name;
  std::vector<int> thresholds;
  std::vector<float> gains;
  int levelUps;
  float experience;  // left in the bar
  float threshold;   // of the level reached
};

void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.name; }

class Thresholds : public testing::TestWithParam<ThresholdCase> {};

// Each level-up is picked at once (the first card shown), as a player would.
TEST_P(Thresholds, LevelUpsDropTheRestAndMoveToTheNextThreshold) {
  const ThresholdCase& c = GetParam();
  CardsTestScene cards;
  cards.experience->_levls = c.thresholds;
  // Makes the first of the new thresholds the current one. Without it the manager would still
  // compare with the fixture's 100, which is wrong for the {50} case.
  cards.experience->ResetLevels();
  for (float gain : c.gains) {
    cards.experience->ReceptionExperience(gain);
    // Without the pick the menu would stay open, and the next gain would be kept waiting instead
    // of levelling up.
    if (cards.MenuShown()) cards.LevelUpView(cards.ShownKinds().front()).Click();
  }
  EXPECT_EQ(cards.experience->_numLevls, c.levelUps);
  EXPECT_FLOAT_EQ(cards.experience->_experience, c.experience);
  EXPECT_FLOAT_EQ(cards.experience->_experienceLevlUp, c.threshold);
  EXPECT_EQ(cards.scene.TimeScale(), 1.0f);
}

// In the first case 60 + 60 = 120 passes 100, and the 20 left over are dropped. A gain of 1000
// would cover all three thresholds but gives one level-up. With {100, 150} the last threshold
// serves again for the third and fourth level-ups, and the final 20 stay in the bar.
INSTANTIATE_TEST_SUITE_P(Gains, Thresholds,
                         testing::Values(ThresholdCase{"RestIsDropped", {100, 150, 200}, {60, 60}, 1, 0, 150},
                                         ThresholdCase{"OneBigGainIsOneLevelUp", {100, 150, 200}, {1000}, 1, 0, 150},
                                         ThresholdCase{"ExactThreshold", {100, 150, 200}, {100, 150, 10}, 2, 10, 200},
                                         ThresholdCase{
                                             "LastThresholdRepeats", {100, 150}, {100, 150, 150, 150, 20}, 4, 20, 150},
                                         ThresholdCase{"SingleThreshold", {50}, {50, 50, 50}, 3, 0, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExperienceManager, LevelUpPausesOnTheDrawAndAPickResumes) {
  CardsTestScene cards;
  cards.experience->ReceptionExperience(40);
  // The bar shows the share of the current threshold, here 40 of 100. The next 60 reach it
  // exactly, which is enough for a level-up and empties the bar.
  EXPECT_FLOAT_EQ(cards.experience->_bar->FillAmount(), 0.4f);
  cards.experience->ReceptionExperience(60);
  EXPECT_EQ(cards.scene.TimeScale(), 0.0f);
  ASSERT_TRUE(cards.MenuShown());
  const std::vector<CardsType> shown = cards.ShownKinds();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_FLOAT_EQ(cards.experience->_bar->FillAmount(), 0.0f);
  // Picks the second card and not the first, so the final check shows that the pressed card was
  // taken and not simply the first one drawn.
  cards.LevelUpView(shown[1]).Click();
  EXPECT_EQ(cards.scene.TimeScale(), 1.0f);
  EXPECT_FALSE(cards.MenuShown());
  EXPECT_TRUE(cards.manager->CheckingAvailability(shown[1]));
}

// The three gates a level-up has to pass, and whether it comes. With levelsUp false the experience
// must be kept whole.
struct GateCase {
  const char* name;
  bool baseFallen;
  bool waveRunning;
  int countUpgrade;
  bool levelsUp;
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class LevelUpGates : public testing::TestWithParam<GateCase> {};

// Experience is kept in every case; only the level-up waits on the gates.
TEST_P(LevelUpGates, LevelUpNeedsAStandingBaseARunningWaveAndUpgradesBelowFifty) {
  const GateCase& c = GetParam();
  CardsTestScene cards;
  WaweSpawner& spawner = cards.AddSpawner({});
  // The fixture leaves this reference unset, and level-ups come there all the same, so the wave
  // gate is tested only once a spawner is given.
  cards.experience->_waweSpawner = spawner;
  spawner.Active = c.waveRunning;
  // With realHP equal to maxHP the base counts as fallen, not as being at full health.
  if (c.baseFallen) cards.base->realHP = cards.base->maxHP;
  cards.upgrades->CountUpgrade = c.countUpgrade;
  // 120 is above the first threshold of 100. An open gate levels up and drops the rest, leaving 0;
  // a closed gate leaves all 120.
  cards.experience->ReceptionExperience(120);
  EXPECT_EQ(cards.experience->_numLevls, c.levelsUp ? 1 : 0);
  EXPECT_EQ(cards.MenuShown(), c.levelsUp);
  EXPECT_EQ(cards.scene.TimeScale(), c.levelsUp ? 0.0f : 1.0f);
  EXPECT_FLOAT_EQ(cards.experience->_experience, c.levelsUp ? 0.0f : 120.0f);
}

// 49 and 50 upgrades lie on either side of the limit. Each closed case fails one gate alone, so a
// failure points to that gate.
INSTANTIATE_TEST_SUITE_P(Gates, LevelUpGates,
                         testing::Values(GateCase{"Open", false, true, 49, true},
                                         GateCase{"BaseFallen", true, true, 0, false},
                                         GateCase{"WinningKill", false, false, 0, false},
                                         GateCase{"FiftyUpgrades", false, true, 50, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A level-up that comes while a card panel is open waits for the pick, with its experience.
TEST(ExperienceManager, LevelUpWaitsForTheOpenMenu) {
  CardsTestScene cards;
  cards.experience->ReceptionExperience(100);
  ASSERT_TRUE(cards.MenuShown());
  const std::vector<CardsType> drawn = cards.ShownKinds();
  cards.experience->ReceptionExperience(200);  // a kill in the same physics step
  // The second threshold is 150, so the 200 are enough for a level-up, but the count must not move
  // while the first draw is open. A second draw now would replace the cards the player is looking
  // at.
  EXPECT_EQ(cards.experience->_numLevls, 1);
  EXPECT_EQ(cards.ShownKinds(), drawn) << "the drawn set stays until it is picked";
  EXPECT_TRUE(cards.experience->LevelUpWaiting());

  cards.LevelUpView(drawn[0]).Click();
  // The pick itself resumes play. The waiting level-up is taken up in the step that follows, with
  // no new gain, and stops time again.
  EXPECT_EQ(cards.scene.TimeScale(), 1.0f);
  cards.scene.Step(0.02_s);
  EXPECT_EQ(cards.experience->_numLevls, 2);
  EXPECT_TRUE(cards.MenuShown());
  EXPECT_EQ(cards.scene.TimeScale(), 0.0f);
  EXPECT_FALSE(cards.experience->LevelUpWaiting());
}

TEST(ExperienceManager, NothingToDrawKeepsPlayGoing) {
  CardsTestScene cards;
  cards.random->_allCardsAndTypes.clear();
  // Starts the run again with the empty list, so there is no view left to draw.
  cards.StartRun();
  cards.experience->ReceptionExperience(100);
  // The level still counts, but no menu opens and time keeps running. A pause here could never be
  // ended, as there would be no card to press.
  EXPECT_EQ(cards.experience->_numLevls, 1);
  EXPECT_FALSE(cards.MenuShown());
  EXPECT_EQ(cards.scene.TimeScale(), 1.0f);
}

// The level and experience before one gain, and what follows. considered is separate from opens
// because a level can use up its one chance without an offer being shown.
struct BonusCase {
  const char* name;
  int numLevls;
  bool upgradesLeft;
  bool menuShown;
  float fromExperience;
  float gain;
  bool opens;
  bool considered;  // aaa afterwards
};

void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.name; }

class BonusOffer : public testing::TestWithParam<BonusCase> {};

TEST_P(BonusOffer, OpensPastTheHalfMarkOfEvenLevelsFromFour) {
  const BonusCase& c = GetParam();
  CardsTestScene cards;
  // All thresholds are 100, so the half mark is 50 at each level the cases use.
  cards.experience->_levls = std::vector<int>(50, 100);
  // With Mine taken last, FireArrows is the one left to draw, which makes the drawn kind certain.
  // With no card held there is nothing to offer a raise for.
  if (c.upgradesLeft) cards.Take({CardsType::FireArrows, CardsType::Mine});
  cards.experience->_numLevls = c.numLevls;
  cards.experience->_experience = c.fromExperience;
  if (c.menuShown) cards.random->_menuCardsSelect->SetActive(true);
  cards.experience->ReceptionExperience(c.gain);
  EXPECT_EQ(cards.bonus->gameObject().ActiveSelf(), c.opens);
  EXPECT_EQ(cards.experience->aaa, c.considered);
  if (c.opens) {
    EXPECT_EQ(cards.scene.TimeScale(), 0.0f);
    EXPECT_EQ(cards.bonus->cardsType, CardsType::FireArrows) << "the kind taken last is never drawn";
  }
}

// 40 + 15 = 55 passes the half mark of 50, while 40 + 5 = 45 does not. Levels 2, 3 and 5 are
// considered without an offer, as is level 4 under an open menu; 44 is accepted and 45 is not even
// considered. In the last case 40 + 70 = 110 levels up, which leaves aaa false for the new level.
INSTANTIATE_TEST_SUITE_P(Levels, BonusOffer,
                         testing::Values(BonusCase{"LevelFour", 4, true, false, 40, 15, true, true},
                                         BonusCase{"BelowHalf", 4, true, false, 40, 5, false, false},
                                         BonusCase{"LevelThree", 3, true, false, 40, 15, false, true},
                                         BonusCase{"LevelFive", 5, true, false, 40, 15, false, true},
                                         BonusCase{"LevelTwo", 2, true, false, 40, 15, false, true},
                                         BonusCase{"LevelFortyFour", 44, true, false, 40, 15, true, true},
                                         BonusCase{"LevelFortyFive", 45, true, false, 40, 15, false, false},
                                         BonusCase{"NoUpgradeLeft", 4, false, false, 40, 15, false, false},
                                         BonusCase{"LevelUpMenuShown", 4, true, true, 40, 15, false, true},
                                         BonusCase{"SameGainLevelsUp", 4, true, false, 40, 70, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExperienceManager, BonusIsConsideredOncePerLevel) {
  CardsTestScene cards;
  cards.experience->_levls = std::vector<int>(10, 100);
  cards.Take({CardsType::FireArrows});
  cards.experience->_numLevls = 4;
  cards.experience->ReceptionExperience(55);
  ASSERT_TRUE(cards.bonus->gameObject().ActiveSelf());
  // Declining closes the offer and resumes play, but the level stays considered.
  cards.bonus->NoThinks();
  EXPECT_EQ(cards.scene.TimeScale(), 1.0f);
  // 55 + 10 = 65 is still past the half mark and below the threshold, so only the record of the
  // earlier offer keeps a second one from opening.
  cards.experience->ReceptionExperience(10);
  EXPECT_FALSE(cards.bonus->gameObject().ActiveSelf());
  cards.experience->ResetLevels();
  EXPECT_TRUE(cards.experience->aaa) << "a new run keeps it until its first level-up";
}

TEST(ExperienceManager, AaaAddsAThousandAndLevelsUp) {
  CardsTestScene cards;
  cards.experience->AAA();
  // However far the gain goes past the threshold, one call gives one level-up.
  EXPECT_EQ(cards.experience->_numLevls, 1);
  EXPECT_TRUE(cards.MenuShown());
  EXPECT_EQ(cards.scene.TimeScale(), 0.0f);
}

TEST(ExperienceManager, ASecondManagerRemovesItself) {
  CardsTestScene cards;
  EXPECT_EQ(ExperienceManager::instance.Get(), cards.experience.Get());
  GameObject& second = cards.scene.CreateObject("SecondExperience");
  second.AddComponent<ExperienceManager>();
  // A Ref turns false once its object is destroyed, so it can be asked after the step. The plain
  // reference must not be used by then.
  const Ref<GameObject> secondObject = second;
  cards.scene.Step(0.02_s);
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(ExperienceManager::instance.Get(), cards.experience.Get());
}

}  // namespace
}  // namespace ck

namespace ck {
namespace {

// The end screen clears the card panels; the pause they held goes with them.
TEST(ExperienceManager, PanelsHiddenWithoutAPickGiveThePauseBack) {
  test::CardsTestScene cards;
  // The fixture leaves this unset. The menu needs it here to give the pause back when it is
  // hidden.
  cards.random->_menuCardsSelect->GetComponent<OpenMenuLevlUp>()->_systemManager = cards.system;
  cards.Take({CardsType::FireArrows});
  for (GameObject* panel :
       {cards.random->_menuCardsSelect.Get(), &cards.bonus->gameObject(), &cards.threeCards->gameObject()}) {
    SCOPED_TRACE(panel->Name());
    // The level-up menu is opened by a real level-up, which stops time on the draw. The other two
    // panels stop time when they are shown.
    if (panel == cards.random->_menuCardsSelect.Get()) {
      cards.experience->ReceptionExperience(100);
    } else {
      panel->SetActive(true);
    }
    ASSERT_EQ(cards.scene.TimeScale(), 0.0f);
    // Hides the panel without a click, so no pick or press listener runs and the resume has to
    // come from the hiding itself. The next panel then starts with time running, which gives its
    // own pause check a meaning.
    panel->SetActive(false);
    EXPECT_EQ(cards.scene.TimeScale(), 1.0f);
  }
}

}  // namespace
}  // namespace ck
