// The window bench's draw-call figure is only true while every draw call is counted:
// glDrawArrays* and glDrawElements* are issued in one place, GlDraw, and nowhere else
// under src/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(DrawCallTest, EveryDrawCallGoesThroughTheCounter) {
  const fs::path source = fs::path(CK_SOURCE_DIR) / "src";
  const fs::path counter = source / "app" / "window" / "gl_draw.cpp";
  const std::regex draw(R"(\bglDraw(Arrays|Elements|Range)[A-Za-z]*\s*\()");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    if (!entry.is_regular_file() || entry.path() == counter) continue;
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      EXPECT_FALSE(std::regex_search(line, draw))
          << entry.path().string() << ":" << number << " draws without GlDraw: " << line;
    }
  }
  EXPECT_GT(files, 0) << "no sources under " << source;
}

}  // namespace
