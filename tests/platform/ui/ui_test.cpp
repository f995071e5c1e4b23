#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/test_scene.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"

namespace ck {
namespace {

// A canvas at its reference resolution (1920 x 1080), so canvas units are pixels.
class UiTest : public ::testing::Test {
 protected:
  // A widget centred at `center` (from the canvas's bottom-left corner).
  GameObject& Widget(const char* name, glm::vec2 center, glm::vec2 size, Transform* parent = nullptr) {
    GameObject& object = scene.CreateObject(name, parent ? parent : &canvasObject.transform());
    UiRect& rect = object.AddComponent<UiRect>();
    rect.Anchor({0, 0});
    rect.SizeDelta(size);
    rect.AnchoredPosition(center);
    return object;
  }
  Button& ButtonAt(const char* name, glm::vec2 center, std::vector<std::string>& journal) {
    Button& button = Widget(name, center, {200, 80}).AddComponent<Button>();
    button.onClick.Add([&journal, name] { journal.push_back(name); });
    return button;
  }
  // 200 x 100, its top-right corner 20 units in from the parent's.
  UiRect& CoinsInTheCorner(Transform& parent) {
    UiRect& rect = scene.CreateObject("Coins", &parent).AddComponent<UiRect>();
    rect.Anchor({1, 1});
    rect.Pivot({1, 1});
    rect.SizeDelta({200, 100});
    rect.AnchoredPosition({-20, -20});
    return rect;
  }
  PointerInput& Input() { return scene.System<PointerInput>(); }
  void Tap(glm::vec2 at) {
    Input().PointerDown(0, at);
    Input().PointerUp(0, at);
  }

  // Must stay above the two members below, which are built from it: members are initialised in the
  // order they are declared.
  TestScene scene;
  GameObject& canvasObject = scene.CreateObject("Canvas");
  Canvas& canvas = canvasObject.AddComponent<Canvas>();
};

TEST_F(UiTest, ButtonPressRunsItsActionsInOrder) {
  Button& button = Widget("Buy", {500, 500}, {200, 80}).AddComponent<Button>();
  std::vector<std::string> journal;
  for (const char* action : {"pay", "raise level", "redraw"})
    button.onClick.Add([&journal, action] { journal.push_back(action); });
  scene.Begin();

  // The button covers x 400 to 600 and y 460 to 540, so this point is off its centre but inside,
  // while 900 and 700 further down are outside.
  Tap({450, 520});
  EXPECT_EQ(journal, (std::vector<std::string>{"pay", "raise level", "redraw"}));
  journal.clear();
  Input().PointerDown(0, {450, 520});
  Input().PointerUp(0, {900, 520});  // slid off before letting go
  Tap({700, 500});                   // outside
  button.Interactable(false);
  Tap({500, 500});
  EXPECT_TRUE(journal.empty());
}

TEST_F(UiTest, APressClicksUnlessTheButtonIsSilentOrCannotAct) {
  std::vector<std::string> journal;
  ButtonAt("Play", {300, 300}, journal);
  ButtonAt("Mute", {600, 300}, journal).ClickSound("");
  ButtonAt("Locked", {900, 300}, journal).Interactable(false);
  scene.Begin();

  for (float x : {300.0f, 600.0f, 900.0f}) Tap({x, 300});
  // Three taps leave one sound: Mute runs its action without one, and Locked neither sounds nor
  // acts.
  const auto& played = scene.System<Audio>().Played();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].clip, Button::kClickSound);
  EXPECT_EQ(played[0].source, "Play");
  EXPECT_TRUE(played[0].oneShot);
  EXPECT_EQ(journal, (std::vector<std::string>{"Play", "Mute"}));
}

TEST_F(UiTest, TopmostShownWidgetTakesThePointer) {
  std::vector<std::string> journal;
  ButtonAt("Pause", {500, 500}, journal);
  ButtonAt("Card", {550, 500}, journal);  // drawn later, so on top where they overlap
  scene.Begin();
  // Pause covers x 400 to 600 and Card 450 to 650, so 530 lies on both, while the later tap at 420
  // lies on Pause alone.
  Tap({530, 500});
  EXPECT_EQ(journal, (std::vector<std::string>{"Card"}));

  // A panel's backdrop over both shields them; hidden, it lets the press through.
  GameObject& panel = Widget("Panel", {960, 540}, {1920, 1080});
  // An Image is enough to take a press even with no action of its own, so the next tap adds
  // nothing to the journal.
  panel.AddComponent<Image>();
  Tap({530, 500});
  panel.SetActive(false);
  Tap({420, 500});
  EXPECT_EQ(journal, (std::vector<std::string>{"Card", "Pause"}));

  // A second canvas sorted above the first wins even though it came first.
  GameObject& overlay = scene.CreateObject("Overlay");
  overlay.AddComponent<Canvas>().SortOrder(1);
  Button& ok = Widget("Ok", {450, 500}, {100, 100}, &overlay.transform()).AddComponent<Button>();
  ok.onClick.Add([&journal] { journal.push_back("Ok"); });
  Tap({450, 500});
  EXPECT_EQ(journal.back(), "Ok");
}

TEST_F(UiTest, DragReportsMovementSinceTheLastEvent) {
  GameObject& area = Widget("InputGun", {960, 540}, {1920, 1080});
  DragArea& drag = area.AddComponent<DragArea>();
  std::vector<std::string> journal;
  // The button is a child of the drag area and lies over it, so one press can become either a
  // click on the button or a drag of the area around it.
  Button& fire = Widget("Fire", {100, 100}, {200, 80}, &area.transform()).AddComponent<Button>();
  fire.onClick.Add([&journal] { journal.push_back("Fire"); });
  std::vector<std::pair<std::string, PointerEventData>> events;
  drag.onBeginDrag.Add([&events](PointerEventData e) { events.emplace_back("begin", e); });
  drag.onDrag.Add([&events](PointerEventData e) { events.emplace_back("drag", e); });
  drag.onEndDrag.Add([&events](PointerEventData e) { events.emplace_back("end", e); });
  scene.Begin();

  Input().PointerDown(0, {100, 100});
  Input().PointerMove(0, {104, 100});  // within the drag threshold: still a tap
  EXPECT_TRUE(events.empty());
  Input().PointerMove(0, {120, 110});
  Input().PointerMove(0, {125, 100});
  Input().PointerUp(0, {130, 100});
  // Two moves beyond the threshold and a release make four events, because the first such move
  // sends both a begin and a drag.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].first, "begin");
  EXPECT_EQ(events[0].second.position, glm::vec2(120, 110));
  // The small move to (104, 100) was not reported but still counts as the last position: (120,
  // 110) less (104, 100) is (16, 10), not the (20, 10) since the press.
  EXPECT_EQ(events[0].second.delta, glm::vec2(16, 10));
  EXPECT_EQ(events[1].first, "drag");
  EXPECT_EQ(events[1].second.delta, glm::vec2(16, 10));
  EXPECT_EQ(events[2].second.delta, glm::vec2(5, -10));
  EXPECT_EQ(events[3].first, "end");
  EXPECT_EQ(events[3].second.position, glm::vec2(130, 100));
  EXPECT_TRUE(journal.empty()) << "a drag that started on a button inside the area does not press it";
  Tap({100, 100});
  EXPECT_EQ(journal, std::vector<std::string>{"Fire"});
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(UiTest, PrimaryPointerIsHeldWhileAnyTouchOrTheMouseIsDown) {
  scene.Begin();
  PointerInput& input = Input();
  EXPECT_FALSE(input.PrimaryHeld());
  input.PointerDown(0, {10, 10});  // over no widget: it still counts
  input.PointerDown(PointerInput::kMouse, {20, 20});
  // Lifting the touch leaves the mouse down, so the primary pointer stays held and its position is
  // now the mouse's.
  input.PointerUp(0, {10, 10});
  EXPECT_TRUE(input.PrimaryHeld());
  EXPECT_EQ(input.PrimaryPosition(), glm::vec2(20, 20));
  input.PointerUp(PointerInput::kMouse, {20, 20});
  EXPECT_FALSE(input.PrimaryHeld());
}

TEST_F(UiTest, LayoutScalesWithTheWindowAndFollowsTheTransform) {
  GameObject& coins = scene.CreateObject("Coins", &canvasObject.transform());
  UiRect& rect = coins.AddComponent<UiRect>();
  rect.Anchor({1, 1});  // top-right corner
  rect.Pivot({1, 1});
  rect.SizeDelta({200, 100});
  rect.AnchoredPosition({-20, -20});
  scene.System<Screen>().Size({960, 540});
  scene.Step(0.02_s);
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
  // The window is half the reference size, so the scale is 0.5 and the margin of 20 units is 10
  // pixels: the top-right corner is (950, 530). The size of 200 x 100 units becomes 100 x 50
  // pixels, which puts the other corner at (850, 480).
  ScreenRect onScreen = rect.ScreenRect();
  EXPECT_EQ(onScreen.min, glm::vec2(850, 480));
  EXPECT_EQ(onScreen.max, glm::vec2(950, 530));

  // A move of the node in screen pixels (a rising marker) moves the anchored position.
  Tween::Move(coins.transform(), coins.transform().Position() + glm::vec3(0, -35, 0), 0.1_s);
  // Five steps make 0.25 s, well past the 0.1 s of the tween, so the node has reached its end
  // position.
  for (int i = 0; i < 5; ++i) scene.Step(0.05_s);
  // 35 pixels down at a scale of 0.5 are 70 canvas units, so -20 becomes -90.
  EXPECT_NEAR(rect.AnchoredPosition().y, -90.0f, 1e-3f);
  // Scaling the node (a panel popping in) shrinks it about its pivot.
  coins.transform().LocalScale(glm::vec3(0.5f));
  // The pivot is the top-right corner, now at (950, 495) after the move. Half of the 100 pixel
  // width leaves the left edge at 900, and the top edge stays at 495.
  onScreen = rect.ScreenRect();
  EXPECT_NEAR(onScreen.min.x, 900.0f, 1e-3f);
  EXPECT_NEAR(onScreen.max.y, 495.0f, 1e-3f);

  // Stretched across its parent, a bar keeps its margins as the window changes.
  GameObject& bar = scene.CreateObject("Bar", &canvasObject.transform());
  UiRect& stretched = bar.AddComponent<UiRect>();
  stretched.AnchorMin({0, 0});
  stretched.AnchorMax({1, 0});
  // Between spread anchors the size is added to the parent's: 1920 - 40 is 1880 wide, centred,
  // hence 20 to 1900. The vertical anchors coincide, so 30 is the whole height, half of it below
  // the screen's edge.
  stretched.SizeDelta({-40, 30});
  scene.System<Screen>().Size({1920, 1080});
  scene.Step(0.02_s);
  EXPECT_EQ(stretched.ScreenRect().min, glm::vec2(20, -15));
  EXPECT_EQ(stretched.ScreenRect().max, glm::vec2(1900, 15));
}

TEST_F(UiTest, InterfaceScaleEnlargesWidgetsAndKeepsThemAnchored) {
  UiRect& rect = CoinsInTheCorner(canvasObject.transform());
  scene.System<Screen>().Size({960, 540});
  struct Case {
    float asked, kept;
  };
  for (const Case c : {Case{1.5f, 1.5f}, Case{3.0f, 2.0f}, Case{0.5f, 1.0f}, Case{NAN, 1.0f}}) {
    SCOPED_TRACE(c.asked);
    canvas.InterfaceScale(c.asked);
    scene.Step(0.02_s);
    EXPECT_FLOAT_EQ(canvas.InterfaceScale(), c.kept);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f * c.kept);
    const ScreenRect onScreen = rect.ScreenRect();
    EXPECT_FLOAT_EQ(onScreen.max.x, 960.0f - 10.0f * c.kept);  // still in the corner
    EXPECT_FLOAT_EQ(onScreen.max.x - onScreen.min.x, 100.0f * c.kept);
  }
}

// A notch and a home bar: the widgets stay inside the safe area, which the canvas's units
// follow at every scale (a 40-pixel inset at a scale factor of 0.5 is 80 units).
TEST_F(UiTest, WidgetsStayInsideTheSafeArea) {
  UiRect& corner = CoinsInTheCorner(canvasObject.transform());
  UiRect& bar = scene.CreateObject("Bar", &canvasObject.transform()).AddComponent<UiRect>();
  bar.AnchorMin({0, 0});
  bar.AnchorMax({1, 0});
  bar.Pivot({0.5f, 0});
  bar.SizeDelta({0, 40});
  Screen& screen = scene.System<Screen>();
  screen.Size({960, 540});
  screen.SafeInsets({{30, 20}, {10, 40}});
  scene.Step(0.02_s);
  EXPECT_EQ(corner.ScreenRect().max, glm::vec2(960 - 10 - 10, 540 - 40 - 10));
  EXPECT_EQ(bar.ScreenRect().min, glm::vec2(30, 20));
  EXPECT_EQ(bar.ScreenRect().max, glm::vec2(950, 40));
  EXPECT_EQ(canvas.SafeBox().size, glm::vec2(1920 - 80, 1080 - 120));

  screen.SafeInsets({});  // the phone turned round: the notch went to the other side
  scene.Step(0.02_s);
  EXPECT_EQ(corner.ScreenRect().max, glm::vec2(950, 530));
  screen.SafeInsets({{-5, 0}, {9999, 0}});  // what the page reports is held to a quarter of the screen
  EXPECT_EQ(screen.SafeInsets().lowerLeft, glm::vec2(0, 0));
  EXPECT_EQ(screen.SafeInsets().upperRight, glm::vec2(240, 0));
}

// A screen with a minimum size takes the interface scale only as far as the window holds
// that size, and otherwise shrinks evenly, still covering the window, its widgets in place.
TEST_F(UiTest, AScreenWithAMinimumSizeGrowsOnlyAsFarAsTheWindowHoldsIt) {
  GameObject& screen = scene.CreateObject("Screen", &canvasObject.transform());
  UiRect& fitted = screen.AddComponent<UiRect>();
  fitted.AnchorMin({0, 0});
  fitted.AnchorMax({1, 1});
  fitted.SizeDelta({0, 0});
  fitted.MinimumSize({960, 800});
  UiRect& rect = CoinsInTheCorner(screen.transform());
  struct Case {
    const char* what;
    glm::vec2 window;
    float scale;
    float fit;  // the screen's own shrink
  };
  const Case cases[] = {
      {"room for it", {1280, 720}, 1.0f, 1.0f},          // a canvas of 1920 x 1080
      {"room for part of it", {1280, 720}, 1.5f, 0.9f},  // 1280 x 720: as if at 135 %
      {"no room", {1280, 720}, 2.0f, 0.675f},            // 960 x 540: as if at 135 %
      {"the smallest window", {400, 400}, 1.0f, 1.0f},   // 1440 x 1440
      {"the smallest window, large", {400, 400}, 2.0f, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene.System<Screen>().Size(c.window);
    canvas.InterfaceScale(c.scale);
    scene.Step(0.02_s);
    EXPECT_FLOAT_EQ(canvas.InterfaceScale(), c.scale) << "the choice is kept";
    EXPECT_NEAR(fitted.FitScale(), c.fit, 1e-5f);
    const ScreenRect window = fitted.ScreenRect();
    EXPECT_NEAR(window.min.x, 0.0f, 1e-3f);
    EXPECT_NEAR(window.max.x, c.window.x, 1e-3f);
    EXPECT_NEAR(window.max.y, c.window.y, 1e-3f);
    const float pixels = canvas.ScaleFactor() * c.fit;  // per reference unit, on the screen
    const ScreenRect onScreen = rect.ScreenRect();
    EXPECT_NEAR(onScreen.max.x, c.window.x - 20.0f * pixels, 1e-2f);  // still in the corner
    EXPECT_NEAR(onScreen.max.x - onScreen.min.x, 200.0f * pixels, 1e-2f);
  }
}

// The canvas lays out again only after a change; each row changes something a child's
// place depends on, and after one frame the child's node (read directly, not through its
// UiRect, which would bring it in line itself) must be where a layout puts it.
TEST(UiLayoutTest, ANodeFollowsEveryChangeItsPlaceDependsOnAfterOneFrame) {
  struct Change {
    const char* what;
    std::function<void(Scene&, UiRect& panel, UiRect& other, GameObject& child)> make;
  };
  const std::vector<Change> changes = {
      {"the parent's size",
       [](Scene&, UiRect& panel, UiRect&, GameObject&) {
         panel.SizeDelta({300, 100});
       }},
      {"the parent's pivot",
       [](Scene&, UiRect& panel, UiRect&, GameObject&) {
         panel.Pivot({0, 0});
       }},
      {"the parent's anchors",
       [](Scene&, UiRect& panel, UiRect&, GameObject&) {
         panel.AnchorMin({0, 0});
         panel.AnchorMax({1, 0});
       }},
      {"the screen",
       [](Scene& scene, UiRect&, UiRect&, GameObject&) {
         scene.System<Screen>().Size({960, 1080});
       }},
      {"the safe area",
       [](Scene& scene, UiRect&, UiRect&, GameObject&) {
         scene.System<Screen>().SafeInsets({{0, 30}, {0, 60}});
       }},
      {"the interface scale",
       [](Scene& scene, UiRect&, UiRect&, GameObject&) { scene.FindAll<Canvas>().front()->InterfaceScale(1.5f); }},
      {"the parent's minimum size",
       [](Scene&, UiRect& panel, UiRect&, GameObject&) {
         panel.MinimumSize({800, 800});
       }},
      {"a new parent", [](Scene&, UiRect&, UiRect& other,
                          GameObject& child) { child.transform().SetParent(&other.transform(), false); }},
      {"a new parent's size",
       [](Scene& scene, UiRect&, UiRect& other, GameObject& child) {
         child.transform().SetParent(&other.transform(), false);
         scene.Step(0.02_s);
         other.SizeDelta({50, 50});
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    TestScene scene;
    GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    auto widget = [&scene](const char* name, Transform& parent, glm::vec2 anchor) -> UiRect& {
      UiRect& rect = scene.CreateObject(name, &parent).AddComponent<UiRect>();
      rect.Anchor(anchor);
      rect.SizeDelta({200, 200});
      return rect;
    };
    UiRect& panel = widget("Panel", canvasObject.transform(), {0.5f, 0.5f});
    UiRect& other = widget("Other", canvasObject.transform(), {0.25f, 0.75f});
    UiRect& child = widget("Child", panel.transform(), {1, 1});  // the parent's top-right corner
    scene.Step(0.02_s);

    change.make(scene, panel, other, child.gameObject());
    scene.Step(0.02_s);
    const glm::vec3 laidOut = child.transform().Position();
    EXPECT_EQ(glm::vec2(laidOut), child.ScreenPosition());
  }
}

TEST_F(UiTest, SliderTakesTheValueUnderThePointer) {
  Slider& slider = Widget("Sensitivity", {600, 300}, {400, 40}).AddComponent<Slider>();
  slider.MaxValue(4.0f);
  std::vector<float> changes;
  slider.onValueChanged.Add([&changes](float value) { changes.push_back(value); });
  scene.Begin();
  Input().PointerDown(0, {500, 300});   // a quarter of the way
  Input().PointerMove(0, {1000, 300});  // dragged past the end
  Input().PointerUp(0, {1000, 300});
  // The slider covers x 400 to 800, so 500 is a quarter of 4, which is 1, and 1000 is held at the
  // maximum. The release at the same place reports nothing more.
  EXPECT_EQ(changes, (std::vector<float>{1.0f, 4.0f}));
  slider.SetValueWithoutNotify(2.0f);
  // Listeners get the value that was kept, 0, and not the -3 that was asked for.
  slider.Value(-3.0f);
  EXPECT_EQ(changes.back(), 0.0f);
}

TEST_F(UiTest, FillAmountStaysWithinZeroAndOne) {
  Image& bar = Widget("Experience", {960, 1000}, {800, 40}).AddComponent<Image>();
  // A NaN compares false with both limits, so an ordinary clamp would let it through; here it has
  // to end as 0.
  for (auto [given, kept] : {std::pair{0.4f, 0.4f}, {1.7f, 1.0f}, {-0.2f, 0.0f}, {std::nanf(""), 0.0f}}) {
    bar.FillAmount(given);
    EXPECT_EQ(bar.FillAmount(), kept) << given;
  }
}

}  // namespace
}  // namespace ck
