// The shipped screens laid out at a phone held upright, the desktop window, the smallest
// window and two extreme shapes, each at the interface scales 100, 150 and 200 %: every
// shown widget lies inside the window, none covers another of its screen, and text and
// buttons are large enough to read and to hit. The screens are reached by playing the
// shipped scene headless: the start screen, the Settings screen, the quit question, the
// tutorial's hints, a run, its pause menu, a level-up, the bonus offers of one and of three
// cards, the end screen and the shop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "assembly/battle_scene_builder.h"
#include "assembly/tuning_loader.h"
#include "battlefield/sticman.h"
#include "cards/ad_bonus.h"
#include "cards/cards_ui.h"
#include "cards/experience_manager.h"
#include "cards/pick_first_card.h"
#include "cards/rewarded_cards_menu.h"
#include "flow/back_navigation.h"
#include "flow/tutorial_manager.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/test_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text_wrap.h"
#include "platform/ui/ui_rect.h"
#include "save/preference_keys.h"

namespace ck {
namespace {

struct Size {
  const char* name;
  glm::vec2 pixels;
  bool textSizeCounts;  // below the reference sizes text may shrink; it must still fit
};

constexpr Size kSizes[] = {
    {"540x1170", {540.0f, 1170.0f}, true},  {"1280x720", {1280.0f, 720.0f}, true},
    {"400x400", {400.0f, 400.0f}, false},   {"1600x400", {1600.0f, 400.0f}, false},
    {"400x1000", {400.0f, 1000.0f}, false}, {"486x1053", {486.0f, 1053.0f}, false},
};
constexpr float kScales[] = {1.0f, 1.5f, 2.0f};

// The smallest text in window pixels: body text on a phone.
constexpr float kMinTextPixels = 14.0f;
// The smallest button in window pixels: one a thumb hits.
constexpr float kMinButtonPixels = 44.0f;
// The font's average advance in ems, a little generous: DejaVu Sans' digits and capitals.
constexpr float kAdvance = 0.6f;

// What a widget covers on the screen: its rectangle, or for a label the text itself
// (which may be narrower than its rectangle or spill beyond it).
struct Placed {
  std::string path;
  std::string screen;
  ScreenRect box;
  const GameObject* object = nullptr;
};

std::string PathOf(const GameObject& object) {
  std::string path = object.Name();
  for (const Transform* parent = object.transform().Parent(); parent; parent = parent->Parent())
    path = parent->gameObject().Name() + "/" + path;
  return path;
}

std::size_t CodePoints(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Where the text lands: broken into lines as the renderer breaks them, with the estimate.
ScreenRect TextBox(const Label& label, const ScreenRect& rect, float pixelSize) {
  const auto estimate = [pixelSize](std::string_view text) {
    return static_cast<float>(CodePoints(std::string(text))) * kAdvance * pixelSize;
  };
  // As the renderer: only a box of two lines or more breaks its lines.
  const std::vector<TextRun> runs = label.Runs();
  const bool breaks = rect.Size().y >= 2.0f * 1.2f * pixelSize;
  const std::vector<TextRun> wrapped = breaks ? TextWrap::Wrap(runs, rect.Size().x, estimate) : runs;
  std::string plain;
  for (const TextRun& run : wrapped) plain += run.text;
  float width = 0.0f;
  std::size_t lines = 0;
  for (std::size_t start = 0; start <= plain.size(); ++lines) {
    const std::size_t end = std::min(plain.find('\n', start), plain.size());
    width = std::max(width, estimate(std::string_view(plain).substr(start, end - start)));
    start = end + 1;
  }
  const float height = static_cast<float>(lines) * 1.2f * pixelSize;
  const float centreY = rect.Center().y;
  float left = rect.Center().x - width / 2.0f;
  if (label.Alignment() == TextAlignment::Left) left = rect.min.x;
  if (label.Alignment() == TextAlignment::Right) left = rect.max.x - width;
  // Text shorter than its box is measured by the box's height: captions fill their line.
  const float half = std::max(std::min(rect.Size().y, 1.2f * pixelSize), height) / 2.0f;
  return {{left, centreY - half}, {left + width, centreY + half}};
}

bool Drawn(const GameObject& object) {
  if (const Label* label = object.GetComponent<Label>(); label && label->Enabled() && !label->Text().empty())
    return true;
  const Image* image = object.GetComponent<Image>();
  return image && image->Enabled() && image->Tint().a > 0.0f;
}

// Shown widgets that draw something, as the widget tree lists them.
std::vector<Placed> ShownWidgets(const Scene& scene) {
  std::vector<Placed> placed;
  for (const Canvas* canvas : Canvas::InDrawOrder(scene)) {
    for (const GameObject* object : canvas->DrawOrder()) {
      const UiRect* rect = object->GetComponent<UiRect>();
      if (!rect || !Drawn(*object)) continue;
      ScreenRect box = rect->ScreenRect();
      if (box.Size().x < 1.0f || box.Size().y < 1.0f) continue;
      if (const Label* label = object->GetComponent<Label>(); label && !object->GetComponent<Image>())
        box = TextBox(*label, box, label->FontSize() * std::abs(label->transform().LossyScale().y));
      const std::string path = PathOf(*object);
      const std::size_t first = path.find('/');
      const std::size_t second = path.find('/', first + 1);
      placed.push_back({path, path.substr(first + 1, second - first - 1), box, object});
    }
  }
  return placed;
}

std::string Where(const Placed& widget) {
  const ScreenRect& box = widget.box;
  return " [" + std::to_string(static_cast<int>(box.min.x)) + ", " + std::to_string(static_cast<int>(box.min.y)) +
         " to " + std::to_string(static_cast<int>(box.max.x)) + ", " + std::to_string(static_cast<int>(box.max.y)) +
         "]";
}

bool Contains(const ScreenRect& outer, const ScreenRect& inner) {
  return inner.min.x >= outer.min.x - 1.0f && inner.min.y >= outer.min.y - 1.0f && inner.max.x <= outer.max.x + 1.0f &&
         inner.max.y <= outer.max.y + 1.0f;
}

float OverlapArea(const ScreenRect& a, const ScreenRect& b) {
  const float w = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
  const float h = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
  return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

bool Related(const GameObject& a, const GameObject& b) {
  return a.transform().IsChildOf(b.transform()) || b.transform().IsChildOf(a.transform());
}

// A hint's hand is drawn as a finger pointing into the ring where it touches.
// The marks over the battlefield follow points of the world, so one may sit on another.
bool MeantToOverlap(const Placed& a, const Placed& b) {
  const bool hand = a.path.ends_with("Hand/Touch") && b.path.ends_with("Hand/Finger") &&
                    a.object->transform().Parent() == b.object->transform().Parent();
  const auto mark = [](const Placed& widget) { return widget.path.find("Aim/Markers/") != std::string::npos; };
  return hand || (mark(a) && mark(b));
}

class ScreenLayoutTest : public testing::Test {
 protected:
  explicit ScreenLayoutTest(bool newPlayer = false) : tuning_(TuningLoader::Load(TuningLoader::DefaultFolder())) {
    Log::SetStderr(false);
    scene_.Rng().Seed(3);
    if (!newPlayer) scene_.Doubles().prefs.WriteInt(PreferenceKey::TutorialActive, 1);  // Play starts the wave
    battle_ = BattleSceneBuilder(scene_, tuning_).Build();
    Step();
  }
  ~ScreenLayoutTest() override { Log::SetStderr(true); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) scene_.Step(Seconds{1.0 / 30.0});
  }

  // Widgets of one screen read over another, not in place of it: they must not cover its
  // widgets either. `part` picks them by their path.
  struct ReadOver {
    const char* part;
    const char* screen;
  };
  // The sight over the start screen; a hint's box over the HUD.
  static constexpr ReadOver kSightOverMenu{"Aim/Markers/", "Menu"};
  static constexpr ReadOver kHintOverHud{"/Box", "Hud"};

  // Lays the screen out at every size and interface scale and checks it; `expected` must
  // be among the widgets.
  void Check(const std::string& state, const std::string& expected, std::optional<ReadOver> over = std::nullopt) {
    for (const float scale : kScales) {
      battle_.canvas->InterfaceScale(scale);
      for (const Size& size : kSizes) {
        SCOPED_TRACE(state + " at " + size.name + ", " + std::to_string(std::lround(scale * 100.0f)) + " %");
        scene_.System<Screen>().Size(size.pixels);
        scene_.Step(Seconds{0.0});
        CheckAt(size, expected, over);
      }
    }
    battle_.canvas->InterfaceScale(1.0f);
    scene_.System<Screen>().Size(kSizes[1].pixels);
    scene_.Step(Seconds{0.0});
  }

  void CheckAt(const Size& size, const std::string& expected, std::optional<ReadOver> over) {
    std::vector<Placed> widgets = ShownWidgets(scene_);
    if (over) {
      for (Placed& widget : widgets)
        if (widget.path.find(over->part) != std::string::npos) widget.screen = over->screen;
    }
    const ScreenRect window{{0.0f, 0.0f}, size.pixels};
    EXPECT_TRUE(
        std::any_of(widgets.begin(), widgets.end(), [&](const Placed& w) { return w.path.ends_with(expected); }))
        << expected << " is not shown";
    for (std::size_t i = 0; i < widgets.size(); ++i) {
      const Placed& a = widgets[i];
      // A veil over the whole window may reach beyond it.
      if (!Contains(window, a.box) && !Contains(a.box, window))
        ADD_FAILURE() << a.path << " reaches outside the window" << Where(a);
      if (size.textSizeCounts && a.object->GetComponent<Button>()) {
        const ScreenRect hit = a.object->GetComponent<UiRect>()->ScreenRect();
        EXPECT_GE(std::min(hit.Size().x, hit.Size().y), kMinButtonPixels) << a.path << " is too small for a thumb";
      }
      // A card's texts wrap inside the card.
      if (a.object->GetComponent<Label>()) {
        for (const Transform* up = a.object->transform().Parent(); up; up = up->Parent()) {
          if (!up->gameObject().GetComponent<CardsUI>()) continue;
          if (!Contains(up->gameObject().GetComponent<UiRect>()->ScreenRect(), a.box))
            ADD_FAILURE() << a.path << " spills out of its card" << Where(a);
          break;
        }
      }
      if (size.textSizeCounts) {
        if (const Label* label = a.object->GetComponent<Label>()) {
          const float pixels = label->FontSize() * std::abs(label->transform().LossyScale().y);
          EXPECT_GE(pixels, kMinTextPixels) << a.path << " (\"" << label->Text() << "\")";
        }
      }
      for (std::size_t j = i + 1; j < widgets.size(); ++j) {
        const Placed& b = widgets[j];
        // Within one screen; text on its panel, a child on its parent and a veil are meant.
        if (a.screen != b.screen || Related(*a.object, *b.object) || MeantToOverlap(a, b)) continue;
        if (Contains(a.box, b.box) || Contains(b.box, a.box)) continue;
        if (OverlapArea(a.box, b.box) > 2.0f) ADD_FAILURE() << a.path << " overlaps " << b.path << Where(a) << Where(b);
      }
    }
  }

  Tuning tuning_;
  TestScene scene_;
  BattleScene battle_;
};

TEST_F(ScreenLayoutTest, EveryScreenFitsEveryWindowAtEveryInterfaceScale) {
  Check("the start screen", "Menu/Title", kSightOverMenu);

  // The Settings screen and the quit question, over the start screen.
  battle_.settingsButton->Press();
  Step();
  Check("the Settings screen", "ScaleCell/LargerButton");
  battle_.navigation->Back();
  Step();
  battle_.navigation->Back();
  Step();
  Check("the quit question", "QuitQuestion/Panel/QuitButton");
  battle_.navigation->Back();
  Step();

  battle_.playButton->Press();
  Step(30);
  Check("a run", "Hud/WavePanel/Caption");

  battle_.pauseButton->Press();
  Step(30);  // the panel pops in
  Check("the pause menu", "PauseMenu/Panel/ResumeButton");
  battle_.resumeButton->Press();
  Step();

  ExperienceManager& experience = *battle_.experience;
  for (int tries = 0; tries < 10 && !battle_.levelUpMenu->ActiveInHierarchy(); ++tries) {
    experience.ReceptionExperience(1000.0f);
    Step();
  }
  ASSERT_TRUE(battle_.levelUpMenu->ActiveInHierarchy());
  Step(30);
  Check("a level-up", "MenuCards1/Title");
  ASSERT_TRUE(test::PickFirstCard(battle_));
  Step();

  // The bonus offers, of one card and of three.
  for (GameObject* offer : {&battle_.adBonus->gameObject(), &battle_.rewardedCardsMenu->gameObject()}) {
    offer->SetActive(true);
    Step(30);
    Check("the offer on " + offer->Name(), offer->Name() + "/Title");
    offer->SetActive(false);
    Step();
  }

  // Every enemy falls as it comes: the wave is won.
  for (int frame = 0; frame < 30 * 300 && !battle_.rewardPanel->ActiveInHierarchy(); ++frame) {
    for (Sticman* enemy : scene_.FindAll<Sticman>()) {
      if (!enemy->_deadSticmen) enemy->TakeDamage(100000.0f);
    }
    if (battle_.levelUpMenu->ActiveInHierarchy()) test::PickFirstCard(battle_);
    Step();
  }
  ASSERT_TRUE(battle_.rewardPanel->ActiveInHierarchy());
  Check("the end screen", "RewardPanel/Outcome");

  battle_.endShopButton->Press();
  Step();
  ASSERT_TRUE(battle_.shopScreen->ActiveInHierarchy());
  Check("the shop", "Shop/Panel/Balance");
}

class TutorialLayoutTest : public ScreenLayoutTest {
 protected:
  TutorialLayoutTest() : ScreenLayoutTest(/*newPlayer=*/true) {}
};

TEST_F(TutorialLayoutTest, EveryHintFitsEveryWindowAtEveryInterfaceScale) {
  TutorialManager& tutorial = *battle_.tutorial;
  battle_.playButton->Press();
  Step(10);
  Check("the aiming hint", "HintAim/Box/Text", kHintOverHud);
  tutorial.InputTut();
  Step(10);
  Check("the demonstration hint", "HintDemo/Box/Text", kHintOverHud);
  tutorial.AnimTut();
  Step(10);
  Check("the shooting hint", "HintShot/Box/Text", kHintOverHud);
  tutorial.ShotTut();
  Step(10);
  Check("the pause hint", "HintPause/Box/Text", kHintOverHud);
  tutorial.PauseButton();
  Step(30);
  Check("the pause menu's hint", "HintPauseMenu/Box/Text");
}

}  // namespace
}  // namespace ck
