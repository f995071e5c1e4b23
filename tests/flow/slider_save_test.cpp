/*
 * Checks that a change of the first slider reaches the second, and that passing it on writes no
 * preference.
 */
#include "flow/slider_save.h"

#include <gtest/gtest.h>

#include "platform/test_scene.h"
#include "platform/ui/slider.h"

namespace ck {
namespace {

TEST(SliderSaveTest, TheSecondSliderFollowsTheFirst) {
  TestScene scene;
  Slider& first = scene.CreateObject("Sensitivity").AddComponent<Slider>();
  Slider& second = scene.CreateObject("ScopeSensitivity").AddComponent<Slider>();
  SliderSave& save = scene.CreateObject("Sync").AddComponent<SliderSave>();
  save._slider1 = first;
  save._slider2 = second;
  // The test makes this link itself: without the callback nothing here would call Slider() when
  // first changes.
  first.onValueChanged.Add([&save](float) { save.Slider(); });
  scene.Begin();
  first.Value(0.7f);
  EXPECT_FLOAT_EQ(second.Value(), 0.7f);
  EXPECT_EQ(scene.prefs.WriteCount(), 0);  // nothing stored
}

}  // namespace
}  // namespace ck
