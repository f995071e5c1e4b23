/*
 * Tests the link between the stored aim sensitivity, the slider and the crossbow's turning speed.
 * Apply brings a stored value to the slider and from there the speed follows; a moved slider goes
 * the other way and reaches the file through Update after a pause. AimScene builds the objects
 * both tests need.
 */
#include "app/window/aim_settings.h"

#include <gtest/gtest.h>

#include "crossbow/rotate_input.h"
#include "crossbow/scrope.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/temp_folder.h"
#include "platform/test_scene.h"
#include "platform/ui/slider.h"

namespace ck {
namespace {

// A crossbow whose slider runs from 0.5 to 8, and a settings file in a fresh folder.
struct AimScene {
  AimScene() {
    GameObject& object = scene.CreateObject("Crossbow");
    crossbow = &object.AddComponent<Scrope>();
    crossbow->_rotateInput = object.AddComponent<RotateInput>();
    slider = &scene.CreateObject("Slider").AddComponent<Slider>();
    slider->MinValue(0.5f);
    slider->MaxValue(8.0f);
    // The starting value of 4 doubles as the default that must survive a bad entry.
    slider->SetValueWithoutNotify(4.0f);
    crossbow->slider = *slider;
  }
  Settings Written(const std::string& value) const {
    Settings::Write(file(), AimSettings::kKey, value);
    return Settings::Load(file());
  }
  std::filesystem::path file() const { return folder.Path() / "settings.ini"; }

  TempFolder folder;
  TestScene scene;
  Scrope* crossbow = nullptr;
  Slider* slider = nullptr;
};

TEST(AimSettingsTest, AStoredSensitivityActsAtStartAndABadOneIsLeft) {
  struct Case {
    const char* stored;
    float value;
  };
  for (const Case& c : {Case{"2.5", 2.5f}, Case{"9", 4.0f}, Case{"fast", 4.0f}}) {
    SCOPED_TRACE(c.stored);
    AimScene s;
    AimSettings settings(s.file(), *s.slider, *s.crossbow);
    Log::Capture log;
    // Written stores the value and loads the file again, so Apply sees it as it would at a real
    // start.
    settings.Apply(s.Written(c.stored));
    EXPECT_FLOAT_EQ(s.slider->Value(), c.value);
    // An expected value of 4 also marks the case as refused, so a valid stored "4" would not fit
    // this table.
    EXPECT_EQ(log.Contains("aim_sensitivity"), c.value == 4.0f);
    if (c.value != 4.0f) EXPECT_FLOAT_EQ(s.crossbow->_rotateInput->rotateSpeed, Scrope::kThirdPersonSensitivity * c.value);
  }
}

TEST(AimSettingsTest, AMovedSliderIsWrittenOnceItSettles) {
  AimScene s;
  AimSettings settings(s.file(), *s.slider, *s.crossbow);
  settings.Apply(Settings::Load(s.file()));
  s.slider->Value(6.0f);
  settings.Update(Seconds{0.1});
  settings.Update(Seconds{0.1});
  EXPECT_FALSE(Settings::Load(s.file()).Get(AimSettings::kKey)) << "still moving";
  // The first two updates make 0.2 s, too short to settle; these bring the total to 1.2 s.
  for (int i = 0; i < 10; ++i) settings.Update(Seconds{0.1});
  EXPECT_EQ(Settings::Load(s.file()).Get(AimSettings::kKey), "6");
}

}  // namespace
}  // namespace ck
