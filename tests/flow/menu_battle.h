#pragma once

#include "assembly/battle_scene_builder.h"
#include "assembly/tuning_loader.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/test_scene.h"
#include "platform/ui/button.h"
#include "save/preference_keys.h"

namespace ck::test {

// The shipped screens on the small tuning, for a returning player (Play starts the wave)
// or a new one (Play starts the hints), with frames of 1/60 s.
struct MenuBattle {
  explicit MenuBattle(bool newPlayer = false) : tuning(TuningLoader::Load(CK_TEST_DATA_DIR "/tuning_small")) {
    Log::SetStderr(false);
    if (!newPlayer) scene.Doubles().prefs.WriteInt(PreferenceKey::TutorialActive, 1);
    scene.Rng().Seed(3);
    battle = BattleSceneBuilder(scene, tuning).Build();
    Frames(1);
  }
  ~MenuBattle() { Log::SetStderr(true); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Step(Seconds{1.0 / 60.0});
  }
  void Press(const Ref<Button>& button) {
    button->Press();
    Frames(2);
  }
  static bool Shown(const Ref<GameObject>& object) { return object && object->ActiveInHierarchy(); }

  Tuning tuning;
  TestScene scene;
  BattleScene battle;
};

}  // namespace ck::test
