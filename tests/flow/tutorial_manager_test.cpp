/*
 * Walks the tutorial from its stored flag through five hints to the start of the waves.
 * TutorialRig assembles a spawner, a base, the hint objects and the TutorialManager, and Build
 * must run before anything else because the pointers are null until then. Each step method starts
 * a wait of 0.1 s of game time, after which the hints switch, so the tests alternate calls with
 * battle.Run and compare what is shown, stored and logged.
 */
#include "flow/tutorial_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battlefield/battle_test_scene.h"
#include "save/preference_keys.h"

namespace ck {
namespace {

using test::BattleTestScene;
using testing::ElementsAre;

// A tutorial with its five hints, on a spawner with a one-wave table and a base.
struct TutorialRig {
  void Build(int stored) {
    // A negative value writes nothing, which leaves the preference absent as on a first launch.
    // Other values go in before the TutorialManager exists, so it cannot miss them.
    if (stored >= 0) battle.prefs.WriteInt(PreferenceKey::TutorialActive, stored);
    Sticman& enemy = battle.AddEnemyTemplate("A");
    spawner = &battle.AddSpawner({WaweMain{{Wawe{{{enemy, 1}}, 1.0f}}}});
    battle.AddRewardedMenu(spawner);
    base = &battle.AddBase(5);
    GameObject& object = battle.scene.CreateObject("Tutorial");
    tutorial = &object.AddComponent<TutorialManager>();
    for (Ref<GameObject>* hint :
         {&tutorial->inputTut, &tutorial->animTut, &tutorial->shotTut, &tutorial->PauseTut, &tutorial->PauseMenuTut})
      *hint = battle.Hidden("Hint");
    tutorial->cnopca = battle.scene.CreateObject("TutorialButton");
    tutorial->image = battle.scene.CreateObject("TutorialImage").AddComponent<Image>();
    tutorial->animatorCrossBow = BattleTestScene::AddAnimator(battle.scene.CreateObject("Crossbow"), {}, {"Speed"});
    tutorial->spawner = spawner;
    tutorial->baseManager = base;
    spawner->tutorialManager = object;
    battle.scene.Step(0.02_s);
    // Entries logged during setup are dropped, so the later checks see only what the tutorial
    // steps log.
    battle.analytics.Clear();
  }

  // Which hints show, in order: input, anim, shot, pause, pause menu.
  std::vector<bool> Shown() const {
    return {tutorial->inputTut->ActiveSelf(), tutorial->animTut->ActiveSelf(), tutorial->shotTut->ActiveSelf(),
            tutorial->PauseTut->ActiveSelf(), tutorial->PauseMenuTut->ActiveSelf()};
  }
  // Counts exact matches only: "Levl_Start_Num_0" is a separate entry and does not add to the
  // number.
  int LevlStarts() const {
    const auto& entries = battle.analytics.Entries();
    return static_cast<int>(std::count(entries.begin(), entries.end(), "LevlStart"));
  }

  BattleTestScene battle;
  WaweSpawner* spawner = nullptr;
  BaseManager* base = nullptr;
  TutorialManager* tutorial = nullptr;
};

// Inheriting the rig lets test bodies use its members directly, with a new rig for each test.
class TutorialManagerTest : public testing::Test, public TutorialRig {};

struct FlagCase {
  int stored;  // -1: a first launch
  bool pending;
};

TEST_F(TutorialManagerTest, TheStoredFlagDecidesTheButtonAndTheFirstStep) {
  // Absent and 0 both mean pending. The value 2 shows that 1 is not the only number taken as done.
  // Each case gets its own rig, since Build and StartTut change the scene.
  for (const FlagCase c : {FlagCase{-1, true}, FlagCase{0, true}, FlagCase{1, false}, FlagCase{2, false}}) {
    TutorialRig fresh;
    fresh.Build(c.stored);
    EXPECT_EQ(fresh.tutorial->cnopca->ActiveSelf(), c.pending) << c.stored;
    EXPECT_EQ(fresh.tutorial->image->Enabled(), c.pending) << c.stored;
    fresh.tutorial->StartTut();
    EXPECT_EQ(fresh.tutorial->inputTut->ActiveSelf(), c.pending) << c.stored;
    // With the tutorial done, StartTut shows no hint and the spawner is active straight away.
    EXPECT_EQ(fresh.spawner->Active, !c.pending) << c.stored;
  }
}

TEST_F(TutorialManagerTest, TheFiveHintsLeadToWaveZeroAndMarkTheTutorialDone) {
  Build(-1);
  tutorial->StartTut();
  EXPECT_THAT(Shown(), ElementsAre(true, false, false, false, false));
  // Pairs each step with the hints expected after it: a step hides its own hint and shows the
  // next, and the last leaves none.
  const std::vector<std::pair<void (TutorialManager::*)(), std::vector<bool>>> steps = {
      {&TutorialManager::InputTut, {false, true, false, false, false}},
      {&TutorialManager::AnimTut, {false, false, true, false, false}},
      {&TutorialManager::ShotTut, {false, false, false, true, false}},
      {&TutorialManager::PauseButton, {false, false, false, false, true}},
      {&TutorialManager::MenuPauseS, {false, false, false, false, false}},
  };
  for (const auto& [step, shown] : steps) {
    const std::vector<bool> before = Shown();
    (tutorial->*step)();
    // The two runs add up to the wait: 0.08 s falls short of 0.1 s, and 0.02 s more completes it.
    battle.Run(0.08_s);
    EXPECT_EQ(Shown(), before);                                            // not before 0.1 s of game time
    EXPECT_EQ(battle.prefs.ReadInt(PreferenceKey::TutorialActive, 0), 0);  // quitting now: pending again
    battle.Run(0.02_s);
    EXPECT_EQ(Shown(), shown);
  }
  EXPECT_EQ(battle.prefs.ReadInt(PreferenceKey::TutorialActive, 0), 1);
  // The menu's badge and note go with the tutorial, not at the next start.
  EXPECT_FALSE(tutorial->cnopca->ActiveSelf());
  EXPECT_FALSE(tutorial->image->Enabled());
  EXPECT_TRUE(spawner->Active);
  EXPECT_THAT(battle.analytics.Entries(), ElementsAre("LevlStart", "<flush>", "Levl_Start_Num_0"));
}

TEST_F(TutorialManagerTest, AStepPressedTwiceBeforeItsWaitEndsRunsOnce) {
  Build(0);
  tutorial->StartTut();
  // The earlier steps are skipped, so the hint that MenuPauseS closes is shown by hand.
  tutorial->PauseMenuTut->SetActive(true);
  tutorial->MenuPauseS();
  // At 0.04 s the first wait still has 0.06 s to go, so the second press lands inside it. The 0.2
  // s that follow outlast a wait counted from either press.
  battle.Run(0.04_s);
  tutorial->MenuPauseS();
  battle.Run(0.2_s);
  EXPECT_EQ(LevlStarts(), 1);
  tutorial->MenuPauseS();  // after its wait: a step of its own again
  battle.Run(0.2_s);
  EXPECT_EQ(LevlStarts(), 2);
}

TEST_F(TutorialManagerTest, WhilePausedAPressSwitchesNothingUntilTimeResumes) {
  Build(0);
  tutorial->StartTut();
  battle.scene.TimeScale(0.0f);
  tutorial->InputTut();
  // At a time scale of 0 this whole second adds no game time, so the wait does not advance.
  battle.Run(1.0_s);
  EXPECT_THAT(Shown(), ElementsAre(true, false, false, false, false));
  battle.scene.TimeScale(1.0f);
  // No second press is made: the one from the pause is still pending and finishes after 0.1 s of
  // game time.
  battle.Run(0.1_s);
  EXPECT_THAT(Shown(), ElementsAre(false, true, false, false, false));
}

TEST_F(TutorialManagerTest, StartTutorialRaisesTheBaseAndTheHudShowsIt) {
  Build(0);
  tutorial->StartTutorial();
  EXPECT_TRUE(tutorial->inputTut->ActiveSelf());
  EXPECT_EQ(base->maxHP, 100);
  // The scene is not stepped after StartTutorial, so the label must already be up to date when the
  // call returns.
  EXPECT_EQ(base->zombie->Text(), "0/100");
  EXPECT_FLOAT_EQ(tutorial->animatorCrossBow->GetFloat("Speed"), 3.0f);
}

}  // namespace
}  // namespace ck
