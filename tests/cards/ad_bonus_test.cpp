/*
 * Opens the one-card offer and follows it through acceptance, refusal and the case with nothing to
 * give. Activating the bonus object draws a kind and stops time, so held cards must be taken
 * before that. Click asks for a video and raises the drawn kind only if one is ready; NoThinks
 * closes the offer and lets time run again.
 */
#include "cards/ad_bonus.h"

#include <gtest/gtest.h>

#include "cards_test_scene.h"

namespace ck {
namespace {

using test::CardsTestScene;

TEST(AdBonus, DrawsAnyHeldKindButTheLastTaken) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    CardsTestScene cards;
    cards.scene.Rng().Seed(seed);
    // Mine is taken last and so is left out of the draw. Ten seeds make it unlikely that a draw
    // which still allowed it would pass by luck.
    cards.Take({CardsType::FireArrows, CardsType::Mine});
    cards.bonus->gameObject().SetActive(true);
    EXPECT_EQ(cards.bonus->cardsType, CardsType::FireArrows);
    EXPECT_EQ(CardsTestScene::ShownKinds(cards.bonus->cardsUIs), std::vector<CardsType>{CardsType::FireArrows});
    EXPECT_EQ(cards.scene.TimeScale(), 0.0f);
  }
  CardsTestScene cards;
  cards.Take({CardsType::Mine});
  cards.bonus->gameObject().SetActive(true);
  EXPECT_EQ(cards.bonus->cardsType, CardsType::Mine) << "the only one";
}

TEST(AdBonus, AcceptWithAVideoRaisesTheKindAndResumes) {
  CardsTestScene cards;
  cards.Take({CardsType::FireArrows});
  cards.ads.rewardedReady = true;
  // Stays -1 if the video is never asked for, which sets that case apart from a level still at 0.
  int levelWhenVideoStarts = -1;
  cards.ads.onPlayRewarded = [&] { levelWhenVideoStarts = cards.upgrades->LevelIndex(CardsType::FireArrows); };
  cards.bonus->gameObject().SetActive(true);
  cards.bonus->Click();
  EXPECT_EQ(cards.upgrades->LevelIndex(CardsType::FireArrows), 1);
  EXPECT_EQ(levelWhenVideoStarts, 0) << "the video is asked for before the level is given";
  EXPECT_EQ(cards.ads.rewardedPlays, 1);
  EXPECT_EQ(cards.analytics.Entries(), (std::vector<std::string>{"success", "get_AD_Bonus_Cards"}));
  EXPECT_FALSE(cards.bonus->gameObject().ActiveSelf());
  EXPECT_EQ(cards.scene.TimeScale(), 1.0f);
}

TEST(AdBonus, WithoutAVideoTheOfferStaysOpenUntilDeclined) {
  CardsTestScene cards;
  cards.Take({CardsType::FireArrows});
  cards.bonus->gameObject().SetActive(true);
  // No video was made ready, so the click only leaves an analytics entry.
  cards.bonus->Click();
  EXPECT_EQ(cards.analytics.Entries(), std::vector<std::string>{"not_available etc"});
  EXPECT_EQ(cards.upgrades->LevelIndex(CardsType::FireArrows), 0);
  EXPECT_TRUE(cards.bonus->gameObject().ActiveSelf());
  EXPECT_EQ(cards.scene.TimeScale(), 0.0f);
  cards.bonus->NoThinks();
  EXPECT_FALSE(cards.bonus->gameObject().ActiveSelf());
  EXPECT_EQ(cards.scene.TimeScale(), 1.0f);
}

TEST(AdBonus, NothingToOfferClosesAtOnce) {
  CardsTestScene cards;
  cards.bonus->gameObject().SetActive(true);
  EXPECT_FALSE(cards.bonus->gameObject().ActiveSelf());
  EXPECT_EQ(cards.scene.TimeScale(), 1.0f);
}

TEST(AdBonus, OwnLabelsLeaveTheIceArrowsAlone) {
  CardsTestScene cards;
  cards.bonus->labels.UpgradeFireArrowsTime = cards.scene.CreateObject("FireTime").AddComponent<Label>();
  cards.bonus->labels.UpgradeFreezeArrowsTime = cards.scene.CreateObject("IceTime").AddComponent<Label>();
  // OnDraw is called without opening the offer. The fire time is 10 from the first table level;
  // the ice table holds 10 as well, yet its label must stay empty.
  cards.bonus->OnDraw(CardsType::FireArrows);
  cards.bonus->OnDraw(CardsType::IceArrows);
  EXPECT_EQ(cards.bonus->labels.UpgradeFireArrowsTime->Text(), "Time:10");
  EXPECT_EQ(cards.bonus->labels.UpgradeFreezeArrowsTime->Text(), "");
}

}  // namespace
}  // namespace ck
