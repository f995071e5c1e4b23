// The window bench runs a few frames in a real window on a virtual display and prints
// its figures; whether the numbers are good is for the bench itself, not a test.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/window/virtual_display.h"
#include "run_game.h"

namespace ck {
namespace {

TEST(WindowBench, PrintsFramesPerSecondAndDrawCallsForEachCrowd) {
#ifndef CK_WINDOW_BENCH_EXE
  GTEST_SKIP() << "this build has no window";
#else
  std::string why;
  const auto display = test::VirtualDisplay::Start("1280x720x24", &why);
  if (!display) GTEST_SKIP() << "no virtual display: " << why;
  // Leak checks stay off: the software OpenGL driver keeps its caches to the end.
  const test::RunResult result =
      test::RunCommand("env DISPLAY=" + display->Name() + " ASAN_OPTIONS=detect_leaks=0 " + CK_WINDOW_BENCH_EXE +
                       " --json --enemies 0,30 --warmup 90 --frames 3 2>&1");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  std::istringstream lines(result.output);
  std::string line;
  std::vector<nlohmann::json> rows;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.front() == '{') rows.push_back(nlohmann::json::parse(line));
  }
  ASSERT_EQ(rows.size(), 2u) << result.output;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]["enemies"], i == 0 ? 0 : 30);
    EXPECT_GT(rows[i]["fps"].get<double>(), 0.0);
    EXPECT_GT(rows[i]["draw_calls"].get<double>(), 0.0);
  }
  // The HUD's texts differ a little between the two; a draw per enemy would add 30.
  EXPECT_LT(rows[1]["draw_calls"].get<double>(), rows[0]["draw_calls"].get<double>() + 10.0)
      << "the crowd's enemies are drawn one by one";
#endif
}

}  // namespace
}  // namespace ck
