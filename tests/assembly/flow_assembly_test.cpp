#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "assembly/battle_scene_builder.h"
#include "assembly/tuning_loader.h"
#include "battlefield/base_manager.h"
#include "crossbow/scrope.h"
#include "flow/tutorial_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/test_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/ui_rect.h"

namespace ck {
namespace {

constexpr Seconds kFrame{1.0 / 60.0};

std::string PathOf(const GameObject& object) {
  std::string path = object.Name();
  for (const Transform* up = object.transform().Parent(); up; up = up->Parent())
    path = up->gameObject().Name() + "/" + path;
  return path;
}

bool Within(const GameObject& object, const GameObject& ancestor) {
  for (const Transform* node = &object.transform(); node; node = node->Parent())
    if (&node->gameObject() == &ancestor) return true;
  return false;
}

// A label by the line its text takes (DejaVu Sans averages well under 0.62 em a
// character), not by its box, which is drawn nowhere.
ScreenRect Drawn(const GameObject& object) {
  ScreenRect rect = object.GetComponent<UiRect>()->ScreenRect();
  const Label* label = object.GetComponent<Label>();
  if (!label) return rect;
  const std::string text = RichText::Plain(label->Text());
  std::size_t characters = 0;
  for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  const float scale = std::abs(label->transform().LossyScale().y);
  const float width = std::min(rect.Size().x, 0.62f * label->FontSize() * scale * static_cast<float>(characters));
  const float height = std::min(rect.Size().y, 1.2f * label->FontSize() * scale);
  const glm::vec2 centre = rect.Center();
  return {centre - glm::vec2(width, height) * 0.5f, centre + glm::vec2(width, height) * 0.5f};
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The shipped scene on a phone held upright and on a desktop window, walked through the
// five hints as a player does. Each hint's text box and hand must cover none of the
// other widgets shown with it (the HUD, the pause menu), apart from the button the hand
// points at, whole-screen layers and the sight marker, which moves with the aim.
class HintLayout : public testing::TestWithParam<glm::vec2> {
 protected:
  HintLayout() : tuning_(TuningLoader::Load(TuningLoader::DefaultFolder())) {
    Log::SetStderr(false);
    scene_.System<Screen>().Size(GetParam());
    battle_ = BattleSceneBuilder(scene_, tuning_).Build();
    Run(kFrame);
  }
  ~HintLayout() override { Log::SetStderr(true); }

  void Run(Seconds time) {
    for (Seconds left = time; left > Seconds{}; left -= kFrame) scene_.Step(kFrame);
  }

  // What covers what while `hint` shows; empty when nothing does.
  std::string Covered(const GameObject& hint, const GameObject* target) {
    const glm::vec2 screen = GetParam();
    std::vector<const GameObject*> shown;
    for (const Canvas* canvas : Canvas::InDrawOrder(scene_))
      for (const GameObject* object : canvas->DrawOrder())
        if (object->GetComponent<UiRect>()) shown.push_back(object);
    std::ostringstream out;
    for (const char* part : {"Box", "Hand"}) {
      const GameObject* mine = nullptr;
      for (const Transform* child : hint.transform().Children())
        if (child->gameObject().Name() == part) mine = &child->gameObject();
      if (!mine) {
        out << PathOf(hint) << " has no " << part << "; ";
        continue;
      }
      const ScreenRect rect = mine->GetComponent<UiRect>()->ScreenRect();
      if (rect.min.x < 0 || rect.min.y < 0 || rect.max.x > screen.x || rect.max.y > screen.y)
        out << PathOf(*mine) << " leaves the screen; ";
      for (const GameObject* other : shown) {
        const ScreenRect theirs = Drawn(*other);
        const bool wholeScreen = theirs.Size().x >= screen.x && theirs.Size().y >= screen.y;
        if (Within(*other, *mine) || Within(*mine, *other) || wholeScreen) continue;
        // A hand lies on the button it points at, and so on what holds that button.
        const bool pointedAt = target && (Within(*other, *target) || Within(*target, *other));
        if (pointedAt && std::string(part) == "Hand") continue;
        if (PathOf(*other).find("Canvas/Aim") == 0) continue;
        if (Overlap(rect, theirs)) out << PathOf(*mine) << " covers " << PathOf(*other) << "; ";
      }
    }
    return out.str();
  }

  Tuning tuning_;
  TestScene scene_;
  BattleScene battle_;
};

TEST_P(HintLayout, EachHintCoversNothingElseOnTheScreen) {
  TutorialManager& tutorial = *battle_.tutorial;
  battle_.playButton->Press();
  Run(0.2_s);
  ASSERT_TRUE(tutorial.inputTut->ActiveInHierarchy());
  EXPECT_EQ(Covered(*tutorial.inputTut, nullptr), "");

  tutorial.InputTut();
  Run(0.2_s);
  ASSERT_TRUE(tutorial.animTut->ActiveInHierarchy());
  EXPECT_EQ(Covered(*tutorial.animTut, nullptr), "");

  tutorial.AnimTut();
  Run(0.2_s);
  ASSERT_TRUE(tutorial.shotTut->ActiveInHierarchy());
  EXPECT_EQ(Covered(*tutorial.shotTut, nullptr), "");

  tutorial.ShotTut();
  Run(0.2_s);
  ASSERT_TRUE(tutorial.PauseTut->ActiveInHierarchy());
  EXPECT_EQ(Covered(*tutorial.PauseTut, &battle_.pauseButton->gameObject()), "");

  battle_.pauseButton->Press();
  Run(1_s);  // the pause menu has popped in
  ASSERT_TRUE(tutorial.PauseMenuTut->ActiveInHierarchy());
  EXPECT_EQ(Covered(*tutorial.PauseMenuTut, &battle_.resumeButton->gameObject()), "");
}

// A first launch: Play opens hint 1, and opening it sets the tutorial's run up (the
// crossbow at its demonstration pace, the base at 100, not yet redrawn).
TEST_P(HintLayout, OpeningTheFirstHintSetsTheTutorialsRunUp) {
  ASSERT_NE(battle_.scrope->animator->GetFloat("Speed"), 3.0f);
  battle_.playButton->Press();
  Run(0.2_s);
  ASSERT_TRUE(battle_.tutorial->inputTut->ActiveInHierarchy());
  EXPECT_EQ(battle_.base->maxHP, 100);
  EXPECT_FLOAT_EQ(battle_.scrope->animator->GetFloat("Speed"), 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HintLayout, testing::Values(glm::vec2(540, 1170), glm::vec2(1280, 720)),
                         [](const testing::TestParamInfo<glm::vec2>& info) {
                           return "W" + std::to_string(int(info.param.x)) + "x" + std::to_string(int(info.param.y));
                         });

}  // namespace
}  // namespace ck
