/*
 * Checks that the XDG variables choose the data and config folders, that the usual places under
 * HOME are the fallback, and that the game's folder name comes last.
 */
#include "platform/base/data_folder.h"

#include <gtest/gtest.h>

#include "platform/scoped_environment.h"

namespace ck {
namespace {

TEST(DataFolder, FollowsXdgAndFallsBackUnderHome) {
  ScopedEnvironment environment;
  environment.Set("HOME", "/home/ann");
  environment.Set("XDG_DATA_HOME", "/data");
  environment.Set("XDG_CONFIG_HOME", "/config");
  EXPECT_EQ(DataFolder::Default(), "/data/crossbow-keep");
  EXPECT_EQ(DataFolder::ConfigDefault(), "/config/crossbow-keep");

  // One variable is missing and the other is relative; both lead to the fallback.
  environment.Unset("XDG_DATA_HOME");
  environment.Set("XDG_CONFIG_HOME", "relative/config");  // not absolute: ignored
  EXPECT_EQ(DataFolder::Default(), "/home/ann/.local/share/crossbow-keep");
  EXPECT_EQ(DataFolder::ConfigDefault(), "/home/ann/.config/crossbow-keep");
}

}  // namespace
}  // namespace ck
