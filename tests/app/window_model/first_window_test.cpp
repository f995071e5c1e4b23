/*
 * Checks the size chosen for the first window from the usable screen area and a smallest size.
 * Each table row runs as its own named test.
 */
#include "app/window_model/first_window.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace ck {
namespace {

struct FitCase {
  const char* name;
  glm::ivec2 usable;
  glm::ivec2 expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of FitCase;
// without it a failure would print raw bytes.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class FirstWindowTest : public testing::TestWithParam<FitCase> {};

TEST_P(FirstWindowTest, FitsTheScreenInItsShape) {
  const glm::ivec2 size = FirstWindow::Size(GetParam().usable, {400, 400});
  EXPECT_EQ(size.x, GetParam().expected.x);
  EXPECT_EQ(size.y, GetParam().expected.y);
}

// The limit is nine tenths of the screen, rounded down: 1024 gives 921, and 921 * 9 / 16 gives
// 518.
INSTANTIATE_TEST_SUITE_P(
    Table, FirstWindowTest,
    testing::Values(FitCase{"a large desktop keeps 1280x720", {2560, 1400}, {1280, 720}},
                    FitCase{"a small desktop shrinks it, same shape", {1024, 700}, {921, 518}},
                    FitCase{"a portrait screen gets a phone held upright", {1080, 1900}, {540, 1170}},
                    FitCase{"a short portrait screen shrinks it by its height", {800, 1000}, {415, 900}},
                    FitCase{"never below the smallest window", {300, 200}, {400, 400}},
                    FitCase{"no screen known: the desktop window", {0, 0}, {1280, 720}}),
    [](const testing::TestParamInfo<FitCase>& info) {
      // Test names may hold only letters, digits and underscores.
      std::string name = info.param.name;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace
}  // namespace ck
