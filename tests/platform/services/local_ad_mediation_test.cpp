/*
 * Takes the local ad mediation through launch, loading, play and close, with time that moves only
 * when a test calls Advance. After Launch the readiness mode decides when an ad can be played. A
 * play puts up an overlay that keeps other ads from being ready and holds a clock until it closes;
 * instant play skips the overlay. Further tests cover a refused key and the parser of the
 * readiness setting. Mode changes are made before Launch, because the first load counts from
 * there.
 */
#include "platform/services/local_ad_mediation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/base/log.h"

namespace ck {
namespace {

constexpr AdUnit kAllUnits[] = {AdUnit::Banner, AdUnit::Interstitial, AdUnit::RewardedVideo};
constexpr const char* kValidKey = "0a1b2c3d4";

class LocalAdMediationTest : public testing::Test {
 protected:
  // The invalid key test causes warnings on purpose, and this keeps them out of the test output.
  // TearDown also runs after a failed ASSERT, so later tests get stderr back.
  void SetUp() override { Log::SetStderr(false); }
  void TearDown() override { Log::SetStderr(true); }

  LocalAdMediation ads_;
};

TEST_F(LocalAdMediationTest, AlwaysIsReadyOnceLaunchedExceptWhileAnOverlayShows) {
  EXPECT_FALSE(ads_.RewardedReady());
  ads_.Launch(kValidKey, kAllUnits);
  EXPECT_TRUE(ads_.RewardedReady());
  EXPECT_TRUE(ads_.InterstitialReady());

  ads_.PlayRewarded();
  EXPECT_TRUE(ads_.OverlayShowing());
  EXPECT_STREQ(ads_.OverlayKind(), "rewarded");
  EXPECT_DOUBLE_EQ(ads_.OverlaySecondsLeft().value, LocalAdMediation::kRewardedSeconds.value);
  EXPECT_FALSE(ads_.RewardedReady());
  EXPECT_FALSE(ads_.InterstitialReady());

  ads_.Advance(LocalAdMediation::kRewardedSeconds - 1_s);
  EXPECT_DOUBLE_EQ(ads_.OverlaySecondsLeft().value, 1);
  ads_.Advance(1_s);
  // With no seconds left the video is over but still on screen. It takes this close to make the
  // next one ready.
  EXPECT_TRUE(ads_.Close());
  EXPECT_FALSE(ads_.OverlayShowing());
  EXPECT_STREQ(ads_.OverlayKind(), "");
  EXPECT_TRUE(ads_.RewardedReady());
  EXPECT_EQ(ads_.RewardedPlays(), 1);
}

// The scene stands still under an overlay: it holds the clock from its play to its close.
TEST_F(LocalAdMediationTest, AnOverlayHoldsTheClockFromItsPlayToItsClose) {
  auto clock = std::make_shared<ClockHolds>();
  ads_.HoldsClock(clock);
  ads_.Launch(kValidKey, kAllUnits);
  ads_.PlayInterstitial();
  EXPECT_TRUE(clock->Held());
  ads_.Advance(LocalAdMediation::kInterstitialSeconds);  // closes itself
  EXPECT_FALSE(clock->Held());

  ads_.PlayRewarded();
  ads_.Advance(LocalAdMediation::kRewardedSeconds);
  EXPECT_TRUE(clock->Held()) << "played to the end, the video waits for its close";
  auto nextClock = std::make_shared<ClockHolds>();
  // The clock is swapped while the finished video is still up. The old clock has to be released
  // right here, as the close that follows is expected to free the new one.
  ads_.HoldsClock(nextClock);
  EXPECT_FALSE(clock->Held());
  EXPECT_TRUE(nextClock->Held()) << "the hold moves to the clock given last";
  EXPECT_TRUE(ads_.Close());
  EXPECT_FALSE(nextClock->Held());

  ads_.SetInstantPlay(true);
  ads_.PlayRewarded();
  EXPECT_FALSE(nextClock->Held()) << "a headless play never covers the screen";
}

// The close button: an interstitial goes at any moment and by itself at the end; a
// rewarded video only once it has played to the end, and then it waits for the player.
TEST_F(LocalAdMediationTest, TheCloseButtonEndsAnInterstitialAnytimeAndARewardedVideoOnlyOncePlayed) {
  // showingWithoutClose is the state after the watched time, before the button is tried.
  // completions counts rewarded videos that played to the end, so it stays 0 for an interstitial.
  struct Case {
    const char* kind;
    Seconds watched;
    bool closes;
    bool showingWithoutClose;
    int completions;
  };
  const Case kCases[] = {
      {"interstitial", 0_s, true, true, 0},
      {"interstitial", 1_s, true, true, 0},
      {"interstitial", LocalAdMediation::kInterstitialSeconds, false, false, 0},  // already gone
      {"rewarded", 0_s, false, true, 0},
      {"rewarded", LocalAdMediation::kRewardedSeconds - 0.5_s, false, true, 0},
      {"rewarded", LocalAdMediation::kRewardedSeconds, true, true, 1},
      {"rewarded", LocalAdMediation::kRewardedSeconds + 10_s, true, true, 1},
  };
  for (const Case& c : kCases) {
    // Each row gets its own object, so that plays and completions of earlier rows do not count
    // here.
    LocalAdMediation ads;
    ads.Launch(kValidKey, kAllUnits);
    const bool rewarded = std::string(c.kind) == "rewarded";
    rewarded ? ads.PlayRewarded() : ads.PlayInterstitial();
    // Feeds the time in slices of at most 0.25 s, as frames would, instead of one jump: 1 s
    // becomes four calls. With 0 s the loop does not run and the overlay is tested right after the
    // play.
    for (Seconds left = c.watched; left > Seconds{}; left -= 0.25_s) ads.Advance(std::min(left, 0.25_s));
    EXPECT_EQ(ads.OverlayShowing(), c.showingWithoutClose) << c.kind << " after " << c.watched.value;
    EXPECT_EQ(ads.Closable(), c.closes) << c.kind << " after " << c.watched.value;
    // Close changes what the two checks before it read, so it has to come after them. The next
    // check then follows from the row: a rewarded video at 0 s shows and does not close, so it
    // stays, while an interstitial at 0 s closes and is gone.
    EXPECT_EQ(ads.Close(), c.closes) << c.kind << " after " << c.watched.value;
    EXPECT_EQ(ads.OverlayShowing(), c.showingWithoutClose && !c.closes) << c.kind << " after " << c.watched.value;
    EXPECT_EQ(ads.RewardedCompletions(), c.completions) << c.kind << " after " << c.watched.value;
  }
}

TEST_F(LocalAdMediationTest, NeverIsNeverReadyAndPlaysNothing) {
  ads_.SetReadiness(LocalAdMediation::Readiness::Never);
  ads_.Launch(kValidKey, kAllUnits);
  ads_.Advance(1000_s);
  EXPECT_FALSE(ads_.RewardedReady());
  EXPECT_FALSE(ads_.InterstitialReady());
  // Playing without a ready ad is allowed but does nothing: no overlay appears and the play
  // counters stay at 0.
  ads_.PlayRewarded();
  ads_.PlayInterstitial();
  EXPECT_FALSE(ads_.OverlayShowing());
  EXPECT_EQ(ads_.RewardedPlays() + ads_.InterstitialPlays(), 0);
}

TEST_F(LocalAdMediationTest, AfterDelayLoadsAtLaunchAgainAfterAVideoAndOnFetch) {
  ads_.SetReadiness(LocalAdMediation::Readiness::AfterDelay, 2_s);
  ads_.Launch(kValidKey, kAllUnits);
  // 1.5 s and the five frames of 0.1 s make up the delay of 2 s. As 0.1 has no exact binary form,
  // the sum can miss 2 by a rounding error and must still count as the full delay.
  ads_.Advance(1.5_s);
  EXPECT_FALSE(ads_.RewardedReady());
  for (int frame = 0; frame < 5; ++frame) ads_.Advance(0.1_s);  // frame times that do not add up exactly
  EXPECT_TRUE(ads_.RewardedReady());
  EXPECT_TRUE(ads_.InterstitialReady());

  ads_.PlayInterstitial();
  EXPECT_STREQ(ads_.OverlayKind(), "interstitial");
  ads_.Advance(LocalAdMediation::kInterstitialSeconds);
  EXPECT_FALSE(ads_.OverlayShowing());
  // Five times the delay goes by without a new interstitial, since only a fetch starts its
  // loading. A rewarded video, tested below, loads again without one.
  ads_.Advance(10_s);
  EXPECT_FALSE(ads_.InterstitialReady());  // used up until fetched again
  ads_.FetchInterstitial();
  ads_.Advance(1_s);
  EXPECT_FALSE(ads_.InterstitialReady());
  ads_.Advance(1_s);
  EXPECT_TRUE(ads_.InterstitialReady());

  ads_.PlayRewarded();
  // The extra second lies between the end of the video and its close. If loading counted from the
  // end, this second and the next would make up the 2 s and the video would be ready too early for
  // the check below.
  ads_.Advance(LocalAdMediation::kRewardedSeconds + 1_s);
  ads_.Close();  // the next video loads from here
  ads_.Advance(1_s);
  EXPECT_FALSE(ads_.RewardedReady());
  ads_.Advance(1_s);
  EXPECT_TRUE(ads_.RewardedReady());
}

TEST_F(LocalAdMediationTest, OnlyLaunchedUnitsAreServed) {
  constexpr AdUnit rewardedOnly[] = {AdUnit::RewardedVideo};
  ads_.Launch(kValidKey, rewardedOnly);
  // Fetching a unit that was not launched must not make it ready, even in the default mode, where
  // launched units are ready at once.
  ads_.FetchInterstitial();
  EXPECT_TRUE(ads_.RewardedReady());
  EXPECT_FALSE(ads_.InterstitialReady());
}

TEST_F(LocalAdMediationTest, InstantPlayCompletesWithoutAnOverlay) {
  ads_.SetInstantPlay(true);
  ads_.Launch(kValidKey, kAllUnits);
  ads_.PlayRewarded();
  // Played right after the first with no Advance or Close between them, so an instant play has to
  // be complete when the call returns.
  ads_.PlayRewarded();
  EXPECT_FALSE(ads_.OverlayShowing());
  EXPECT_EQ(ads_.RewardedPlays(), 2);
  EXPECT_EQ(ads_.RewardedCompletions(), 2);
  EXPECT_TRUE(ads_.RewardedReady());
}

TEST_F(LocalAdMediationTest, InvalidKeyKeepsEveryAdAwayAndNamesOnlyTheSetting) {
  // The second key differs from kValidKey only in its capital letters and the third only in its
  // missing last character, so both case and length are checked.
  for (const std::string key : {"", "0A1B2C3D4", "0a1b2c3d", "not-a-key-at-all"}) {
    LocalAdMediation ads;
    Log::Capture log;
    ads.Launch(key, kAllUnits);
    // Launching again with the same bad key must not warn a second time, as exactly one line is
    // expected below.
    ads.Launch(key, kAllUnits);
    ads.FetchInterstitial();
    ads.Advance(100_s);
    EXPECT_FALSE(ads.RewardedReady()) << key;
    EXPECT_FALSE(ads.InterstitialReady()) << key;
    ASSERT_EQ(log.Lines().size(), 1u) << key;
    EXPECT_TRUE(log.Contains("\"ad_app_key\"")) << log.Lines()[0];
    if (!key.empty()) {
      EXPECT_FALSE(log.Contains(key)) << log.Lines()[0];
    }
  }
}

TEST(LocalAdMediationReadinessTest, ReadsTheReadinessSetting) {
  using Readiness = LocalAdMediation::Readiness;
  // In rows with valid set to false, mode and delay are fillers that are never compared. Among the
  // delays, 0 is accepted, while a negative or infinite number and a trailing unit are refused;
  // the words must be in lower case.
  struct Case {
    const char* text;
    bool valid;
    Readiness mode;
    double delay;
  };
  constexpr Case kCases[] = {
      {"always", true, Readiness::Always, 0},
      {"never", true, Readiness::Never, 0},
      {"delay:2.5", true, Readiness::AfterDelay, 2.5},
      {"delay:0", true, Readiness::AfterDelay, 0},
      {"delay:", false, {}, 0},
      {"delay:-1", false, {}, 0},
      {"delay:2s", false, {}, 0},
      {"delay:inf", false, {}, 0},
      {"Always", false, {}, 0},
      {"", false, {}, 0},
  };
  for (const Case& c : kCases) {
    const auto readiness = LocalAdMediation::ParseReadiness(c.text);
    // An ASSERT, because the lines below dereference the result: a valid row without a value ends
    // the test here. Rows that are rightly refused leave through the continue.
    ASSERT_EQ(readiness.has_value(), c.valid) << c.text;
    if (!readiness) continue;
    EXPECT_EQ(readiness->mode, c.mode) << c.text;
    EXPECT_DOUBLE_EQ(readiness->delaySeconds, c.delay) << c.text;
  }
}

}  // namespace
}  // namespace ck
