#include "flow/settings_menu.h"

#include <gtest/gtest.h>

#include "crossbow/input_gun.h"
#include "crossbow/rotate_input.h"
#include "crossbow/scrope.h"
#include "flow/menu_battle.h"
#include "platform/audio/audio.h"
#include "platform/core/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace ck {
namespace {

using test::MenuBattle;

TEST(SettingsMenu, FrameRateCapsGoRoundAndAHandWrittenOneGoesUp) {
  struct Case {
    int from, to;
  };
  // The first four cases close the circle 30, 60, 120, 0, 30. The last two are off the list: 45
  // goes to the next step above it, 60, and 144 is past 120 and so goes to 0.
  for (const Case c : {Case{30, 60}, Case{60, 120}, Case{120, 0}, Case{0, 30}, Case{45, 60}, Case{144, 0}}) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(SettingsMenu::NextCap(c.from), c.to);
  }
}

// Canvas sizes in units: the interface scale divides the window's. Where the panel does
// not fit, the screen shrinks to it.
TEST(SettingsMenu, TheCellsTakeAsManyColumnsAsTheCanvasHasRoomFor) {
  struct Case {
    const char* window;
    glm::vec2 canvas;
    int columns;
    bool fits;
  };
  const Case cases[] = {
      {"1280x720 at 100 %", {1920, 1080}, 3, true},          {"1280x720 at 200 %", {960, 540}, 3, true},
      {"540x1170 at 100 %", {978, 2120}, 3, true},           {"540x1170 at 125 %", {782, 1696}, 2, true},
      {"540x1170 at 150 %", {652, 1413}, 2, true},           {"540x1170 at 175 %", {559, 1211}, 1, true},
      {"540x1170 at 200 %", {489, 1060}, 1, false},          {"too small for any, landscape", {400, 300}, 3, false},
      {"too small for any, portrait", {300, 400}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    const int columns = SettingsMenu::Columns(c.canvas, 6);
    EXPECT_EQ(columns, c.columns);
    const glm::vec2 panel = SettingsMenu::PanelSize(columns, 6);
    EXPECT_EQ(panel.x <= c.canvas.x && panel.y <= c.canvas.y, c.fits);
  }
}

TEST(SettingsMenu, SaysAtWhatScaleTheScreensAreShownWhenItIsNotTheChosenOne) {
  struct Case {
    float chosen;
    std::vector<float> shown;
    const char* text;
  };
  const Case cases[] = {
      {2.0f, {2.0f, 2.0f}, ""},
      {1.5f, {1.5f, 1.49999f}, ""},  // the same in whole per cent
      {2.0f, {1.2f, 1.2f}, "shown at 120 %"},
      {2.0f, {1.0f, 1.8f, 2.0f}, "shown at 100–200 %"},
      {1.0f, {0.95f, 1.0f}, "shown at 95–100 %"},  // a window of an odd shape
      {1.5f, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SettingsMenu::ShownScaleText(c.chosen, c.shown), c.text);
  }

  // In the scene: a landscape window, whose larger screens have no room for 200 %, then a
  // square one with room for every screen at 125 % (the canvas is 1152 units square).
  MenuBattle m;
  m.Press(m.battle.settingsButton);
  SettingsMenu& menu = *m.battle.settingsScreen->GetComponent<SettingsMenu>();
  m.battle.canvas->InterfaceScale(2.0f);
  m.scene.System<Screen>().Size({1280, 720});
  m.Frames(1);
  EXPECT_TRUE(menu.shownScaleText->Text().starts_with("shown at 1")) << menu.shownScaleText->Text();
  EXPECT_EQ(menu.scaleText->Text(), "200 %");
  m.battle.canvas->InterfaceScale(1.25f);
  m.scene.System<Screen>().Size({1000, 1000});
  m.Frames(1);
  EXPECT_EQ(menu.shownScaleText->Text(), "");
}

TEST(SettingsMenu, EachControlActsAtOnceWhereTheGameKeepsIt) {
  MenuBattle m;
  m.Press(m.battle.settingsButton);
  ASSERT_TRUE(MenuBattle::Shown(m.battle.settingsScreen));
  SettingsMenu& menu = *m.battle.settingsScreen->GetComponent<SettingsMenu>();

  m.Press(menu.effectsButton);
  m.Press(menu.invertAimButton);
  m.Press(menu.frameRateButton);
  EXPECT_FALSE(m.scene.System<Audio>().EffectsOn());
  EXPECT_TRUE(m.battle.inputGun->invertVertical);
  EXPECT_EQ(m.scene.System<Screen>().FrameRateCap(), 30);

  // The scale steps by a quarter, stops at both ends, and a hand-written 130 % steps onto the grid.
  Canvas& canvas = *m.battle.canvas;
  // From 100 %, four steps of 0.25 reach 200 %, so six presses also try to go past the end.
  for (int i = 0; i < 6; ++i) m.Press(menu.largerButton);
  EXPECT_FLOAT_EQ(canvas.InterfaceScale(), 2.0f);
  EXPECT_FALSE(menu.largerButton->Interactable());
  canvas.InterfaceScale(1.3f);
  m.Press(menu.smallerButton);
  EXPECT_FLOAT_EQ(canvas.InterfaceScale(), 1.25f);
  m.Press(menu.largerButton);
  EXPECT_FLOAT_EQ(canvas.InterfaceScale(), 1.5f);
  // The scale is read straight after each press, but its label only after a frame.
  m.Frames(1);
  EXPECT_EQ(menu.scaleText->Text(), "150 %");
}

// The HUD bar, the pause menu's two bars and the Settings screen's bar are one value, and
// the crossbow turns by it.
TEST(SettingsMenu, EverySensitivityBarIsTheOneTheCrossbowReads) {
  MenuBattle m;
  Slider& hud = *m.battle.sensitivity;
  const auto speed = [&m] { return m.battle.scrope->_rotateInput->rotateSpeed; };
  // Looks the slider up by its parent's name on each call, so call it only once the Settings
  // screen is open.
  const auto settingsBar = [&m]() -> Slider& {
    for (Slider* slider : m.scene.FindAll<Slider>())
      if (slider->transform().Parent()->gameObject().Name() == "SensitivityCell") return *slider;
    throw std::logic_error("no sensitivity bar on the Settings screen");
  };
  m.Press(m.battle.playButton);
  m.Press(m.battle.pauseButton);
  m.battle.pauseScopeSensitivity->Value(2.0f);  // the follower, moved by hand
  m.Frames(1);
  EXPECT_FLOAT_EQ(hud.Value(), 2.0f);
  EXPECT_FLOAT_EQ(m.battle.pauseSensitivity->Value(), 2.0f);
  EXPECT_FLOAT_EQ(speed(), Scrope::kThirdPersonSensitivity * 2.0f);

  m.Press(m.battle.pauseSettingsButton);
  EXPECT_FLOAT_EQ(settingsBar().Value(), 2.0f);
  settingsBar().Value(6.0f);
  m.Frames(1);
  // The change now starts from the Settings bar, so the link is shown to work in both directions.
  for (const Slider* view : {&hud, m.battle.pauseSensitivity.Get(), m.battle.pauseScopeSensitivity.Get()})
    EXPECT_FLOAT_EQ(view->Value(), 6.0f) << view->gameObject().Name();
  EXPECT_FLOAT_EQ(speed(), Scrope::kThirdPersonSensitivity * 6.0f);
  EXPECT_FLOAT_EQ(settingsBar().MaxValue(), hud.MaxValue());
}

}  // namespace
}  // namespace ck
