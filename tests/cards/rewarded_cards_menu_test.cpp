/*
 * Checks the menu that raises up to three held cards and the bonus spheres that open it.
 * Activating the menu object draws distinct raisable kinds into cardsType1 to cardsType3 and sets
 * the time scale to 0, so cards must be taken before that. Open1x raises the first place for free,
 * and Open3x raises every filled place if a rewarded video is ready; both then let time run again.
 * The spawner puts copies of a template sphere between two points and hands each the menu, which a
 * hit on the sphere activates.
 */
#include "cards/rewarded_cards_menu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cards/card.h"
#include "cards/spawn_sphere_bonus.h"
#include "cards_test_scene.h"
#include "platform/physics/sphere_collider.h"
#include "platform/ui/label.h"
#include "platform/view/particle_effect.h"

namespace ck {
namespace {

using test::CardsTestScene;

// An empty place reads as None, so callers can count the gaps.
std::vector<CardsType> Places(const RewardedCardsMenu& menu) {
  return {menu.cardsType1, menu.cardsType2, menu.cardsType3};
}

TEST(RewardedCardsMenu, ThreeKindsFillThePlacesOnceEach) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    CardsTestScene cards;
    cards.scene.Rng().Seed(seed);
    cards.Take({CardsType::Mine, CardsType::FireArrows, CardsType::IceArrows});
    // Open3x needs a ready video; without this it would raise nothing and leave the menu open.
    cards.ads.rewardedReady = true;
    RewardedCardsMenu& menu = *cards.threeCards;
    menu.gameObject().SetActive(true);
    EXPECT_EQ(cards.scene.TimeScale(), 0.0f);
    // Which kind lands in which place depends on the seed, so the places are sorted before they
    // are compared.
    std::vector<CardsType> places = Places(menu);
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<CardsType>{CardsType::FireArrows, CardsType::IceArrows, CardsType::Mine}));
    menu.Open3x();
    // A taken card starts at index 0, so 1 means exactly one raise; 2 would mean a kind was drawn
    // twice.
    for (CardsType kind : places) EXPECT_EQ(cards.upgrades->LevelIndex(kind), 1);
    EXPECT_EQ(cards.ads.rewardedPlays, 1);
    EXPECT_EQ(cards.analytics.Entries(), (std::vector<std::string>{"success", "get_3Cards"}));
    EXPECT_FALSE(menu.gameObject().ActiveSelf());
    EXPECT_EQ(cards.scene.TimeScale(), 1.0f);
  }
}

// Never one card twice: fewer kinds than places leave places empty, and with one card the
// video, which would give no more than the free pick, is not offered.
TEST(RewardedCardsMenu, FewerKindsThanPlacesLeavePlacesEmpty) {
  struct Case {
    std::vector<CardsType> held;
    int shown;
    bool takeAll;
    const char* caption;
  };
  const Case cases[] = {
      {{CardsType::Mine}, 1, false, ""},
      {{CardsType::Mine, CardsType::FireArrows}, 2, true, RewardedCardsMenu::kTakeTwo},
      {{CardsType::Mine, CardsType::FireArrows, CardsType::IceArrows}, 3, true, RewardedCardsMenu::kTakeThree},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    CardsTestScene cards;
    for (CardsType kind : c.held) cards.Take({kind});
    RewardedCardsMenu& menu = *cards.threeCards;
    // The button and its caption are linked before activation because the menu sets their
    // visibility and text as it opens.
    menu.takeAll = cards.scene.CreateObject("TakeAll");
    menu.takeAllCaption = cards.scene.CreateObject("Caption").AddComponent<Label>();
    menu.gameObject().SetActive(true);
    const std::vector<CardsType> places = Places(menu);
    // With Mine alone, one place is filled and 3 - 1 = 2 read None.
    EXPECT_EQ(std::count(places.begin(), places.end(), CardsType::None), 3 - c.shown);
    std::vector<CardsType> drawn(places);
    std::sort(drawn.begin(), drawn.end());
    // Sorting puts equal kinds side by side. None is excepted because it may rightly repeat, as it
    // does when one card is held.
    EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end(),
                                 [](CardsType a, CardsType b) { return a == b && a != CardsType::None; }),
              drawn.end());
    EXPECT_EQ(menu.takeAll->ActiveSelf(), c.takeAll);
    if (c.takeAll) {
      EXPECT_EQ(menu.takeAllCaption->Text(), c.caption);
    }
  }
}

TEST(RewardedCardsMenu, FreeCardRaisesTheFirstPlaceOnly) {
  CardsTestScene cards;
  cards.Take({CardsType::FireArrows});
  cards.threeCards->gameObject().SetActive(true);
  cards.threeCards->Open1x();
  EXPECT_EQ(cards.upgrades->LevelIndex(CardsType::FireArrows), 1);
  // The free pick plays no video and reports nothing to analytics.
  EXPECT_TRUE(cards.analytics.Entries().empty());
  EXPECT_EQ(cards.ads.rewardedPlays, 0);
  EXPECT_EQ(cards.scene.TimeScale(), 1.0f);
}

TEST(RewardedCardsMenu, WithoutAVideoStaysOpen) {
  CardsTestScene cards;
  cards.Take({CardsType::FireArrows});
  cards.threeCards->gameObject().SetActive(true);
  // No video was made ready in this scene, so the call only reports that and leaves the card at
  // its first level.
  cards.threeCards->Open3x();
  EXPECT_EQ(cards.analytics.Entries(), std::vector<std::string>{"not_available etc"});
  EXPECT_TRUE(cards.threeCards->gameObject().ActiveSelf());
  EXPECT_EQ(cards.upgrades->LevelIndex(CardsType::FireArrows), 0);
}

TEST(RewardedCardsMenu, NothingToRaiseClosesAtOnce) {
  CardsTestScene cards;
  // The shield breaker is held but has no levels, so the draw finds nothing. Time must run again
  // as well, or the game would stand still with no menu to close.
  cards.Take({CardsType::ShieldBraker});
  cards.threeCards->gameObject().SetActive(true);
  EXPECT_FALSE(cards.threeCards->gameObject().ActiveSelf());
  EXPECT_EQ(cards.scene.TimeScale(), 1.0f);
}

// Adds a sphere template and a spawner to the card scene, wired to its menu and its upgrades.
struct SphereScene {
  CardsTestScene cards;
  SpawnSphereBonus* spawner = nullptr;

  SphereScene() {
    GameObject& sphere = cards.scene.CreateTemplate("BonusSphere");
    Card& card = sphere.AddComponent<Card>();
    // Body and image are separate child objects, so a hit can hide them while the sphere itself
    // lives on.
    card._renderer = cards.scene.CreateObject("Body", &sphere.transform());
    card._image = cards.scene.CreateObject("Image", &sphere.transform());
    card._effect = sphere.AddComponent<ParticleEffect>();
    SphereCollider& collider = sphere.AddComponent<SphereCollider>();
    collider.IsTrigger(true);
    card._sphereCollider = collider;
    spawner = &cards.scene.CreateObject("SphereSpawner").AddComponent<SpawnSphereBonus>();
    spawner->Sphere = card;
    spawner->rewardedCardsMenu = cards.threeCards;
    // The points differ on every axis, so a test can tell which point each coordinate was taken
    // from.
    spawner->point1 = cards.AddPoint("P1", {-30, 0, 10});
    spawner->point2 = cards.AddPoint("P2", {5, 2, 20});
    spawner->_upgradesCards = cards.upgrades;
  }
  // The template's own Card is not among the results: twenty spawns give twenty entries.
  std::vector<Card*> Spheres() const { return cards.scene.FindAll<Card>(); }
};

TEST(SpawnSphereBonus, PlacesASphereBetweenThePoints) {
  SphereScene world;
  for (int i = 0; i < 20; ++i) world.spawner->Spawn();
  const std::vector<Card*> spheres = world.Spheres();
  ASSERT_EQ(spheres.size(), 20u);
  for (Card* sphere : spheres) {
    // x comes from point1 and y from point2; only z varies, between 10 and 20.
    const glm::vec3 at = sphere->transform().Position();
    EXPECT_FLOAT_EQ(at.x, -30.0f);
    EXPECT_FLOAT_EQ(at.y, 2.0f);
    EXPECT_GE(at.z, 10.0f);
    EXPECT_LE(at.z, 20.0f);
    // The template has no menu set, so the link must be made on each spawned copy.
    EXPECT_EQ(sphere->rewardedCardsMenu.Get(), world.cards.threeCards.Get());
  }
  // At a count of 40 Spawn adds nothing, so the total stays at twenty.
  world.cards.upgrades->CountUpgrade = 40;
  world.spawner->Spawn();
  EXPECT_EQ(world.Spheres().size(), 20u);
}

TEST(Card, AHitOpensTheMenuAndTheSphereGoesTwoSecondsLater) {
  SphereScene world;
  world.cards.Take({CardsType::FireArrows});
  world.spawner->Spawn();
  Card& sphere = *world.Spheres().front();
  world.cards.scene.Step(0.02_s);
  sphere.Open();
  EXPECT_TRUE(world.cards.threeCards->gameObject().ActiveSelf());
  EXPECT_EQ(world.cards.scene.TimeScale(), 0.0f);
  EXPECT_FALSE(sphere._renderer->ActiveSelf());
  EXPECT_FALSE(sphere._image->ActiveSelf());
  EXPECT_FALSE(sphere._sphereCollider->Enabled());
  EXPECT_TRUE(sphere._effect->IsPlaying());
  // The open menu holds the time scale at 0; the free pick sets it back to 1 before the removal
  // delay is measured.
  world.cards.threeCards->Open1x();
  // A Ref turns false once its object is destroyed, so the sphere can be asked about after it has
  // gone.
  const Ref<GameObject> object = sphere.gameObject();
  // 1.9 s and then 2.1 s in total bracket the two-second delay.
  world.cards.Run(1.9_s);
  EXPECT_TRUE(object);
  world.cards.Run(0.2_s);
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace ck
