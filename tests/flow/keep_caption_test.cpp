/*
 * Checks which caption the keep shows for a given amount of damage. Each case builds a bare scene
 * with a base, a label and the caption wired to both, changes the base's numbers after one frame
 * and reads the label after the next.
 */
#include "flow/keep_caption.h"

#include <gtest/gtest.h>

#include "battlefield/base_manager.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/test_scene.h"
#include "platform/ui/label.h"

namespace ck {
namespace {

struct KeepCase {
  const char* why;
  int maxHP;
  int damage;
  const char* caption;
};

class KeepCaptionCases : public testing::TestWithParam<KeepCase> {};

TEST_P(KeepCaptionCases, WarnsInWordsWhenOneMoreArrivalBringsTheKeepDown) {
  Log::SetStderr(false);
  TestScene scene;
  BaseManager& base = scene.CreateObject("Base").AddComponent<BaseManager>();
  Label& label = scene.CreateObject("Caption").AddComponent<Label>();
  KeepCaption& caption = scene.CreateObject("Keep").AddComponent<KeepCaption>();
  caption.base = base;
  caption.label = label;
  scene.Step(Seconds{1.0 / 60.0});
  base.maxHP = GetParam().maxHP;
  // realHP takes the damage and counts up towards maxHP: 4 of 5 leaves one hit, 5 of 5 is fallen.
  base.realHP = GetParam().damage;
  scene.Step(Seconds{1.0 / 60.0});
  EXPECT_EQ(label.Text(), GetParam().caption);
  Log::SetStderr(true);
}

// Only 4 of 5 warns. 0 of 1 is also one hit from falling, yet stays calm, so the remaining hits
// alone do not decide it.
INSTANTIATE_TEST_SUITE_P(Damage, KeepCaptionCases,
                         testing::Values(KeepCase{"untouched", 5, 0, KeepCaption::kCalm},
                                         KeepCase{"two hits left", 5, 3, KeepCaption::kCalm},
                                         KeepCase{"one hit left", 5, 4, KeepCaption::kLastHit},
                                         KeepCase{"fallen: the end screen tells it", 5, 5, KeepCaption::kCalm},
                                         KeepCase{"a keep of one point is always one hit from falling, no news", 1, 0,
                                                  KeepCaption::kCalm}),
                         [](const testing::TestParamInfo<KeepCase>& info) {
                           // Gives names such as Max5Damage4. Two cases with the same pair of
                           // numbers would clash, since test names must be unique within the
                           // suite.
                           return "Max" + std::to_string(info.param.maxHP) + "Damage" +
                                  std::to_string(info.param.damage);
                         });

}  // namespace
}  // namespace ck
