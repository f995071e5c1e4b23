// docs/map.md leads from each game feature to its files; it is only worth reading while
// every path it names exists and every tuning file has its place in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The `quoted` words of the text that name a file or folder of the repository.
std::set<std::string> QuotedPaths(const std::string& text) {
  static const char* const kRoots[] = {"src/", "tests/", "assets/", "bench/", "fuzz/", "docs/", "scripts/"};
  std::set<std::string> paths;
  for (std::size_t open = text.find('`'); open != std::string::npos; open = text.find('`', open)) {
    const std::size_t close = text.find('`', open + 1);
    if (close == std::string::npos) break;
    const std::string word = text.substr(open + 1, close - open - 1);
    for (const char* root : kRoots) {
      if (word.rfind(root, 0) == 0) paths.insert(word);
    }
    open = close + 1;
  }
  return paths;
}

TEST(MapTest, EveryPathExistsAndEveryTuningFileIsMapped) {
  const fs::path root(CK_SOURCE_DIR);
  std::ifstream in(root / "docs" / "map.md");
  ASSERT_TRUE(in) << "docs/map.md is missing";
  std::stringstream text;
  text << in.rdbuf();
  const std::set<std::string> paths = QuotedPaths(text.str());
  EXPECT_GT(paths.size(), 20u) << "docs/map.md names too few paths to be the map";
  for (const std::string& path : paths) EXPECT_TRUE(fs::exists(root / path)) << "docs/map.md names " << path;
  for (const auto& entry : fs::directory_iterator(root / "assets" / "tuning")) {
    const std::string tuning = "assets/tuning/" + entry.path().filename().string();
    EXPECT_TRUE(paths.count(tuning)) << "docs/map.md does not say what reads " << tuning;
  }
}

}  // namespace
