/*
 * Builds a list of three entries, each with its own image, and checks that selecting one gives it
 * its selected picture and the others their deselected one. AllDeselect then turns the chosen
 * entry back too.
 */
#include "shop/select_upgrade.h"
#include "platform/test_scene.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "shop/image_upgrade.h"

namespace ck {
namespace {

TEST(SelectUpgrade, SelectedEntryAloneShowsItsSelectedPicture) {
  TestScene scene;
  SelectUpgrade& list = scene.CreateObject("List").AddComponent<SelectUpgrade>();
  std::vector<ImageUpgrade*> entries;
  for (const char* name : {"Damage", "Speed", "Health"}) {
    GameObject& entry = scene.CreateObject(name);
    // The starting picture matches neither state, so the entries not chosen must really be redrawn
    // to pass.
    entry.AddComponent<Image>().Sprite("start");
    ImageUpgrade& image = entry.AddComponent<ImageUpgrade>();  // takes the image on its object
    image.Select = std::string(name) + "-on";
    image.Deselect = std::string(name) + "-off";
    list.imageUpgrades.push_back(image);
    entries.push_back(&image);
  }
  scene.Step(0.02_s);
  list.Select(*entries[1]);
  EXPECT_EQ(entries[0]->image->Sprite(), "Damage-off");
  EXPECT_EQ(entries[1]->image->Sprite(), "Speed-on");
  EXPECT_EQ(entries[2]->image->Sprite(), "Health-off");
  list.AllDeselect();
  EXPECT_EQ(entries[1]->image->Sprite(), "Speed-off");
}

}  // namespace
}  // namespace ck
