/*
 * Checks that AnimationEvents fires the listeners stored under a name, keeps the first entry when
 * a name repeats, and ignores an unknown name in Event while Get throws for it.
 */
#include "flow/animation_events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/test_scene.h"

namespace ck {
namespace {

TEST(AnimationEventsTest, NamesFireTheirListsAndARepeatedNameIsLoggedAndSkipped) {
  TestScene scene;
  std::vector<std::string> fired;
  const auto entry = [&fired](const std::string& name, const std::string& mark) {
    EventAnim anim{name, {}};
    // The mark is captured by value because the listener outlives this call; fired is shared by
    // reference.
    anim.event.Add([&fired, mark] { fired.push_back(mark); });
    return anim;
  };
  AnimationEvents& events = scene.CreateObject("Crossbow").AddComponent<AnimationEvents>();
  events.events = {entry("Reload", "reload"), entry("Reload", "second reload"), entry("Shot", "shot")};
  // The warning is expected, so stderr is muted around Begin and restored before any assertion can
  // leave the test.
  Log::SetStderr(false);
  Log::Capture log;
  scene.Begin();
  Log::SetStderr(true);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(log.Lines()[0], testing::HasSubstr("\"Reload\""));

  events.Event("Reload");
  events.Event("Shot");  // after the repeated name: still there
  events.Event("Missing");
  EXPECT_THAT(fired, testing::ElementsAre("reload", "shot"));
  EXPECT_EQ(events.Get("Shot").Count(), 1u);
  EXPECT_THROW(events.Get("Missing"), std::out_of_range);
}

}  // namespace
}  // namespace ck
