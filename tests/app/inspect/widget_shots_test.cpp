/*
 * Checks when WidgetShots hands out the file name tied to a widget's path, by toggling one widget
 * and asking at chosen times.
 */
#include "app/inspect/widget_shots.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/test_scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace ck {
namespace {

TEST(WidgetShots, ADueShotWaitsForItsWidgetToSettleAndIsHandedOutOnce) {
  TestScene scene;
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& shop = scene.CreateObject("Shop", &canvas.transform());
  shop.AddComponent<UiRect>();
  shop.SetActive(false);
  scene.Begin();

  WidgetShots shots({{"Canvas/Shop", "shop.png"}, {"Canvas/Missing", "never.png"}});
  EXPECT_EQ(WidgetShots::Find(scene, "Canvas/Shop"), &shop);
  EXPECT_EQ(WidgetShots::Find(scene, "Canvas/Missing"), nullptr);
  EXPECT_TRUE(shots.Due(scene, Seconds{1.0}).empty()) << "hidden";
  shop.SetActive(true);
  EXPECT_TRUE(shots.Due(scene, Seconds{2.0}).empty()) << "just shown";
  shop.SetActive(false);
  // The shots see the scene only through these calls, so this one is needed for the hiding to be
  // noticed.
  EXPECT_TRUE(shots.Due(scene, Seconds{2.3}).empty());
  shop.SetActive(true);
  // 0.6 s after the first showing at 2.0, yet not due. The wait counts from 2.6, and the 0.5 s to
  // 3.1 is enough.
  EXPECT_TRUE(shots.Due(scene, Seconds{2.6}).empty()) << "shown again: the wait starts over";
  EXPECT_EQ(shots.Due(scene, Seconds{3.1}), std::vector<std::string>{"shop.png"});
  EXPECT_TRUE(shots.Due(scene, Seconds{4.0}).empty()) << "once";
  EXPECT_FALSE(shots.Done()) << "the missing widget is still awaited";
}

}  // namespace
}  // namespace ck
