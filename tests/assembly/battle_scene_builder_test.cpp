#include "assembly/battle_scene_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <typeinfo>

#include "assembly/tuning_error.h"
#include "assembly/tuning_loader.h"
#include "battlefield/base_manager.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "cards/pick_first_card.h"
#include "platform/base/log.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/test_scene.h"
#include "platform/ui/button.h"
#include "platform/view/visual_style.h"
#include "save/preference_keys.h"

namespace ck {
namespace {

const std::filesystem::path kSmallTuning = CK_TEST_DATA_DIR "/tuning_small";

std::string PathOf(const GameObject& object) {
  const Transform* parent = object.transform().Parent();
  return parent ? PathOf(parent->gameObject()) + "/" + object.Name() : object.Name();
}

// One line per object: its path, whether it is shown, its layer, tag, place and the
// types of its components. Sorted, so that only the creation order is left out.
std::vector<std::string> Outline(const Scene& scene) {
  std::vector<std::string> lines;
  for (const GameObject* object : scene.Objects()) {
    std::ostringstream line;
    const glm::vec3 p = object->transform().LocalPosition();
    line << PathOf(*object) << (object->ActiveSelf() ? " shown" : " hidden") << " layer " << object->Layer() << " tag "
         << object->Tag() << " at " << p.x << "," << p.y << "," << p.z << ":";
    for (const auto& component : object->Components()) line << " " << typeid(*component).name();
    lines.push_back(line.str());
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

struct BuiltBattle {
  BuiltBattle(const Tuning& tuning,
              const std::function<void(std::vector<std::unique_ptr<SubsystemAssembly>>&)>& order) {
    scene.Rng().Seed(3);
    scene.Doubles().prefs.WriteInt(PreferenceKey::TutorialActive, 1);  // straight to the wave
    auto subsystems = BattleSceneBuilder::Subsystems();
    order(subsystems);
    battle = BattleSceneBuilder(scene, tuning).Build(subsystems);
  }
  // Plays a run in which three enemies die once the wave is placed (1.5 s) and the rest
  // reach the base.
  std::string PlayedRun() {
    scene.Step(Seconds{1.0 / 60.0});
    battle.playButton->Press();
    int killed = 0;
    for (int frame = 0; frame < 60 * 120 && !battle.rewardPanel->ActiveInHierarchy(); ++frame) {
      for (Sticman* enemy : scene.FindAll<Sticman>()) {
        if (frame >= 90 && killed < 3 && enemy->_health > 0) {
          enemy->TakeDamage(1000.0f);
          ++killed;
        }
      }
      test::PickFirstCard(battle);
      scene.Step(Seconds{1.0 / 60.0});
    }
    std::ostringstream result;
    result << "frame " << scene.Time().frame << " hp " << battle.base->realHP << " wave "
           << battle.spawner->NumberWawe() << " money " << scene.Doubles().prefs.ReadInt(PreferenceKey::Money, -1);
    for (const std::string& event : scene.Doubles().analytics.Entries()) result << " " << event;
    return result.str();
  }

  TestScene scene;
  BattleScene battle;
};

TEST(BattleSceneBuilderTest, BuildersInAnyOrderBuildAndPlayTheSameScene) {
  Log::SetStderr(false);
  const Tuning tuning = TuningLoader::Load(kSmallTuning);
  BuiltBattle listed(tuning, [](auto&) {});
  BuiltBattle reversed(tuning, [](auto& subsystems) { std::reverse(subsystems.begin(), subsystems.end()); });
  BuiltBattle rotated(
      tuning, [](auto& subsystems) { std::rotate(subsystems.begin(), subsystems.begin() + 1, subsystems.end()); });
  EXPECT_EQ(Outline(listed.scene), Outline(reversed.scene));
  EXPECT_EQ(Outline(listed.scene), Outline(rotated.scene));
  const std::string run = listed.PlayedRun();
  EXPECT_NE(run.find("End_levl_0_"), std::string::npos) << run;
  EXPECT_EQ(run, reversed.PlayedRun());
  EXPECT_EQ(run, rotated.PlayedRun());
  Log::SetStderr(true);
}

// A reference one builder hands another is made before any wires: the pause menu's Shop
// (wired by the flow's builder) presses the start screen's Shop (made by the shop's), in
// whichever order they are listed.
TEST(BattleSceneBuilderTest, ThePauseMenusShopOpensTheShopInAnyOrder) {
  Log::SetStderr(false);
  const Tuning tuning = TuningLoader::Load(kSmallTuning);
  const std::function<void(std::vector<std::unique_ptr<SubsystemAssembly>>&)> orders[] = {
      [](auto&) {}, [](auto& subsystems) { std::reverse(subsystems.begin(), subsystems.end()); }};
  for (const auto& order : orders) {
    BuiltBattle built(tuning, order);
    built.scene.Step(Seconds{1.0 / 60.0});
    built.battle.playButton->Press();
    built.scene.Step(Seconds{1.0 / 60.0});
    built.battle.pauseButton->Press();
    built.scene.Step(Seconds{1.0 / 60.0});
    built.battle.pauseShopButton->Press();
    built.scene.Step(Seconds{1.0 / 60.0});
    EXPECT_TRUE(built.battle.shopScreen->ActiveInHierarchy());
    EXPECT_FALSE(built.battle.menu->ActiveInHierarchy());
    EXPECT_FALSE(built.battle.hud->ActiveInHierarchy());
  }
  Log::SetStderr(true);
}

// The window draws objects from their style alone: every solid body of the scene and of
// a spawned wave has one, and the roads follow the battlefield's spawn points and width.
TEST(BattleSceneBuilderTest, EverySolidObjectHasAStyleAndTheRoadsFollowTheTuning) {
  Log::SetStderr(false);
  const Tuning tuning = TuningLoader::Load(kSmallTuning);
  BuiltBattle built(tuning, [](auto&) {});
  built.scene.Step(Seconds{1.0 / 60.0});
  built.battle.playButton->Press();
  for (int frame = 0; frame < 30; ++frame) built.scene.Step(Seconds{1.0 / 60.0});
  ASSERT_FALSE(built.scene.FindAll<Sticman>().empty());
  std::vector<const VisualStyle*> roads;
  for (const GameObject* object : built.scene.Objects()) {
    const auto* style = object->GetComponent<VisualStyle>();
    for (const Collider* collider : object->GetComponents<Collider>()) {
      EXPECT_TRUE(collider->IsTrigger() || style) << PathOf(*object) << " is drawn without a style";
    }
    if (style && style->Shape() == VisualShape::Road) roads.push_back(style);
  }
  ASSERT_EQ(roads.size(), 2u);
  const BattlefieldTuning& field = tuning.battlefield;
  for (const VisualStyle* road : roads) {
    const glm::vec3 centre = road->transform().Position();
    EXPECT_FLOAT_EQ(std::abs(centre.z), 4.0f);  // the middle of the fixture's spawn points
    EXPECT_FLOAT_EQ(centre.x, (field.road1.front().x + field.roadEnd) / 2.0f);
    EXPECT_FLOAT_EQ(road->Size().z, field.roadWidth);
  }
  Log::SetStderr(true);
}

// The layout names a widget the code asks for; a file without it stops the assembly with
// the file and the path where it is missing.
TEST(BattleSceneBuilderTest, AMissingLayoutEntryNamesTheFileAndPath) {
  Tuning tuning = TuningLoader::Load(kSmallTuning);
  auto& screens = tuning.layout.screens;
  const auto found =
      std::find_if(screens.begin(), screens.end(), [](const ScreenLayout& s) { return s.layout.name == "Hud"; });
  ASSERT_NE(found, screens.end());
  ScreenLayout& hud = *found;
  const std::string place = "/screens/" + std::to_string(found - screens.begin()) + "/widgets/WaveNumber";
  std::erase_if(hud.layout.widgets, [](const WidgetLayout& widget) { return widget.name == "WaveNumber"; });
  TestScene scene;
  try {
    BattleSceneBuilder(scene, tuning).Build();
    FAIL() << "built without the wave number's place";
  } catch (const TuningError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("layout.json: " + place + ": missing"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace ck
