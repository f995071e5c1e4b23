/*
 * Tests what a card view writes, what it shows, and what a press on it does. The text cases call
 * the formatter directly, while the view tests change the held cards in a CardsTestScene and then
 * redraw, show again or click the view. The later tests cover how a press works with the rest of
 * the screen: play resumes only when no other panel is shown, and a touch that began before the
 * menu opened picks nothing.
 */
#include "cards/cards_ui.h"

#include <gtest/gtest.h>

#include <limits>

#include "cards_test_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui_rect.h"

namespace ck {
namespace {

using test::CardsTestScene;

// One call of FormatText and its result. val1 is the value at the current level and val2 the one
// at the next. With open false the card is new and only val1 is written, in green; with open true
// the card is held and the difference follows val1.
struct TextCase {
  const char* name;
  const char* textt;
  float val1;
  float val2;
  bool open;
  bool procent;
  // This form moves the signs about. A new card reads "HP: +10%", while a held one reads "HP+: 10"
  // with the percent sign after the gain, or after the value itself when there is no gain.
  bool maxHP;
  const char* text;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class ShowText : public testing::TestWithParam<TextCase> {};

TEST_P(ShowText, WritesTheColouredForm) {
  const TextCase& c = GetParam();
  EXPECT_EQ(CardsUI::FormatText(c.textt, c.val1, c.val2, c.open, c.procent, c.maxHP), c.text);
}

// A difference with NaN is itself NaN, which compares unequal to zero, so a plain check for a
// change would report a gain. The case that uses it expects the value alone.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A gain gets a written plus, while a loss brings its own minus: from 5 to 4 the text ends in "
// -1". The last argument names the tests after the cases, so the names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Forms, ShowText,
    testing::Values(
        TextCase{"NewPercent", "Chance", 10, 15, false, true, false, "<color=green>Chance: 10%"},
        TextCase{"NewPlain", "Time", 3, 4, false, false, false, "<color=green>Time: 3"},
        TextCase{"NewMaxHP", "HP", 10, 15, false, true, true, "<color=green>HP: +10%"},
        TextCase{"HeldPercentGain", "Chance", 10, 15, true, true, false, "<color=#FAFF00>Chance: 10%<color=green> +5%"},
        TextCase{"HeldMaxHPGain", "HP", 10, 15, true, false, true, "<color=#FAFF00>HP+: 10<color=green> +5%"},
        TextCase{"HeldPlainGain", "Damage", 2.5f, 3, true, false, false,
                 "<color=#FAFF00>Damage: 2.5<color=green> +0.5"},
        TextCase{"HeldNoGain", "Time", 3, 3, true, false, false, "<color=#FAFF00>Time: 3"},
        TextCase{"HeldNoGainPercent", "Chance", 3, 3, true, true, false, "<color=#FAFF00>Chance: 3%"},
        TextCase{"HeldNoGainMaxHP", "HP", 10, 10, true, false, true, "<color=#FAFF00>HP+: 10%"},
        TextCase{"HeldLoss", "Cooldown", 5, 4, true, false, false, "<color=#FAFF00>Cooldown: 5<color=green> -1"},
        TextCase{"HeldLossPercent", "Chance", 5, 4, true, true, false, "<color=#FAFF00>Chance: 5%<color=green> -1%"},
        TextCase{"HeldLossMaxHP", "HP", 5, 4, true, false, true, "<color=#FAFF00>HP+: 5<color=green> -1%"},
        TextCase{"GainNotANumber", "Time", 3, kNaN, true, false, false, "<color=#FAFF00>Time: 3"}),
    [](const auto& info) { return std::string(info.param.name); });

CardsUI& BonusView(CardsTestScene& cards, CardsType kind) {
  for (Ref<CardsUI>& view : cards.bonus->cardsUIs) {
    if (view->_cardsType == kind) return *view;
  }
  throw std::logic_error("no bonus view");
}

TEST(CardsUI, BonusViewWritesCurrentAndNextValues) {
  CardsTestScene cards;
  cards.upgrades->_upgradeCriticalDamages[0] = {10.0f, 1.5f};
  cards.upgrades->_upgradeCriticalDamages[1] = {15.0f, 2.0f};
  CardsUI& view = BonusView(cards, CardsType::CriticalDamage);
  // OnDraw writes the labels without the panel being shown. The kind is not held yet, so only the
  // first level's values appear, the multiplier 1.5 as 150%.
  view.OnDraw();
  EXPECT_EQ(view.labels.UpgradeCriticalDamagesChance->Text(), "<color=green>Chance: 10%");
  EXPECT_EQ(view.labels.UpgradeCriticalDamagesValueDamage->Text(), "<color=green>Damage: 150%");
  cards.manager->SetCard(CardsType::CriticalDamage);
  // Now the first level is the current one and the second is the next, so the chance gains 15 - 10
  // = 5.
  view.OnDraw();
  EXPECT_EQ(view.labels.UpgradeCriticalDamagesChance->Text(), "<color=#FAFF00>Chance: 10%<color=green> +5%");

  // Uses the fixture's own table, where the first two levels hold 10 and 20 for both values, so
  // each label gains 10.
  CardsUI& ice = BonusView(cards, CardsType::IceArrows);
  cards.manager->SetCard(CardsType::IceArrows);
  ice.OnDraw();
  EXPECT_EQ(ice.labels.UpgradeFreezeArrowsTime->Text(), "<color=#FAFF00>Cooldown: 10<color=green> +10");
  EXPECT_EQ(ice.labels.UpgradeFreezeArrowsValue->Text(), "<color=#FAFF00>Slowdown: 10<color=green> +10");
}

TEST(CardsUI, ShowingDecidesNewHeldOrExhausted) {
  CardsTestScene cards;
  CardsUI& fire = cards.LevelUpView(CardsType::FireArrows);
  // A view is shown only if its parent is active as well, so the menu has to be opened before the
  // card.
  cards.random->_menuCardsSelect->SetActive(true);
  fire.gameObject().SetActive(true);
  EXPECT_TRUE(fire._textOpen->ActiveSelf()) << "a new card shows its marker";
  EXPECT_FALSE(cards.upgrades->labels.UpgradeFireArrowsTime->gameObject().ActiveSelf());

  // The view makes its choice when it is shown, so each change of the held cards goes between a
  // hide and a new show.
  fire.gameObject().SetActive(false);
  cards.manager->SetCard(CardsType::FireArrows);
  fire.gameObject().SetActive(true);
  EXPECT_FALSE(fire._textOpen->ActiveSelf());
  EXPECT_TRUE(cards.upgrades->labels.UpgradeFireArrowsTime->gameObject().ActiveSelf());
  EXPECT_EQ(cards.upgrades->labels.UpgradeFireArrowsTime->Text(), "Time:10");

  fire.gameObject().SetActive(false);
  // Taking the card put it at index 0, and four raises bring it to index 4, the last of the
  // fixture's five levels.
  for (int i = 0; i < 4; ++i) cards.upgrades->UpgradesCard(CardsType::FireArrows);
  fire.gameObject().SetActive(true);
  EXPECT_FALSE(fire.gameObject().ActiveSelf()) << "a kind at its last level hides its view";
}

TEST(CardsUI, PressTakesANewKindAndRaisesAHeldOne) {
  CardsTestScene cards;
  int presses = 0;
  CardsUI& mine = cards.LevelUpView(CardsType::Mine);
  // Add keeps the listener that the fixture put on the event, so the count runs beside the closing
  // of the menu.
  mine._pressEvent.Add([&presses] { ++presses; });
  mine.Click();
  EXPECT_TRUE(cards.manager->CheckingAvailability(CardsType::Mine));
  EXPECT_EQ(cards.upgrades->LevelIndex(CardsType::Mine), 0);
  mine.Click();
  // The second click raises the card instead of taking it again. Both kinds of pick add to
  // CountUpgrade, which therefore ends at 2.
  EXPECT_EQ(cards.upgrades->LevelIndex(CardsType::Mine), 1);
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(cards.upgrades->CountUpgrade, 2);
}

// Closing one panel never resumes the game under another that waits for the player.
TEST(CardsUI, APressResumesOnlyWhenNoOtherPanelIsShown) {
  CardsTestScene cards;
  cards.Take({CardsType::FireArrows, CardsType::Mine});
  cards.experience->_levls = std::vector<int>(10, 100);
  cards.experience->_numLevls = 4;
  cards.experience->_experience = 45;
  cards.bonus->gameObject().SetActive(true);  // the one-card offer
  cards.random->Cards();                      // and the level-up menu over it
  // Stops time by hand, so the checks below depend only on who resumes it and not on how the two
  // panels were opened.
  cards.scene.TimeScale(0.0f);
  cards.bonus->NoThinks();
  EXPECT_EQ(cards.scene.TimeScale(), 0.0f) << "the level-up menu still waits";
  // This click also hides the menu through the fixture's listener, so no panel is left to hold the
  // pause.
  cards.LevelUpView(cards.ShownKinds().front()).Click();
  EXPECT_EQ(cards.scene.TimeScale(), 1.0f);

  // First a pause and resume with no panel open, to show that the zero further down comes from the
  // three-card menu alone.
  cards.system->PauseTime();
  cards.system->ContinueTime();
  EXPECT_EQ(cards.scene.TimeScale(), 1.0f);
  cards.threeCards->gameObject().SetActive(true);
  cards.system->ContinueTime();
  EXPECT_EQ(cards.scene.TimeScale(), 0.0f) << "the pause menu's resume waits for the three-card menu";
}

// A finger held down for firing when the menu opens must not pick the card under it.
TEST(CardsUI, AHeldFingersReleaseIsNotAPressOnACard) {
  CardsTestScene cards;
  GameObject& canvas = cards.scene.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& menu = cards.scene.CreateObject("Menu", &canvas.transform());
  GameObject& card = cards.scene.CreateObject("CardButton", &menu.transform());
  UiRect& rect = card.AddComponent<UiRect>();
  rect.Anchor({0, 0});
  rect.SizeDelta({400, 600});
  // The same point as in the pointer calls below, so a press there meets the card whenever the
  // menu is shown.
  rect.AnchoredPosition({960, 540});
  Button& button = card.AddComponent<Button>();
  int picks = 0;
  button.onClick.Add([&picks] { ++picks; });
  menu.SetActive(false);
  cards.scene.Step(0.02_s);
  PointerInput& input = cards.scene.System<PointerInput>();

  input.PointerDown(0, {960, 540});  // firing: the menu is not shown yet
  menu.SetActive(true);              // the level-up opens under the finger
  input.PointerUp(0, {960, 540});
  EXPECT_EQ(picks, 0);

  input.PointerDown(1, {960, 540});  // pressed on a card of an earlier showing
  // Hiding the menu must drop the press that began on the card. If it were kept, the release would
  // count as a pick in the next showing.
  menu.SetActive(false);
  menu.SetActive(true);
  input.PointerUp(1, {960, 540});
  EXPECT_EQ(picks, 0);

  // Finger 0 is used again after its ignored release, which shows that the earlier touch leaves
  // nothing behind that blocks a real press.
  input.PointerDown(0, {960, 540});
  input.PointerUp(0, {960, 540});
  EXPECT_EQ(picks, 1) << "a press that began after the menu opened picks";
}

}  // namespace
}  // namespace ck
