/*
 * Writes entries through the static Log and compares what its captures saw with what landed in the
 * file. Captures and the file are independent outputs: a capture sees entries during its own
 * lifetime, and the file gets those written between OpenFile and CloseFile, each with a timestamp
 * in front. Stderr output is switched off and on again because that setting is shared by the whole
 * process.
 */
#include "platform/base/log.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/temp_folder.h"
#include "platform/timestamp_shape.h"

namespace ck {
namespace {

TEST(Log, FileGetsStampedLinesAndCapturesSeeWhatIsWrittenWhileTheyLive) {
  TempFolder folder;
  const auto file = folder / "logs" / "game.log";
  Log::SetStderr(false);
  ASSERT_TRUE(Log::OpenFile(file));
  Log::Capture outer;
  Log::Info("first");
  {
    // Captures nest: "second" reaches both, and outer goes on collecting after inner ends.
    Log::Capture inner;
    Log::Warning("second");
    EXPECT_EQ(inner.Lines(), std::vector<std::string>{"warning: second"});
  }
  Log::Error("third");
  Log::CloseFile();
  Log::Info("after closing");
  Log::SetStderr(true);

  EXPECT_EQ(outer.Lines(),
            (std::vector<std::string>{"info: first", "warning: second", "error: third", "info: after closing"}));
  EXPECT_TRUE(outer.Contains("thir"));
  EXPECT_FALSE(outer.Contains("fourth"));

  std::ifstream input(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(input, line);) lines.push_back(line);
  // The file has three lines against outer's four, since the last entry came after CloseFile.
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<std::string> written = {"info: first", "warning: second", "error: third"};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The timestamp contains no space, so the first one separates it from the entry.
    const std::size_t space = lines[i].find(' ');
    EXPECT_TRUE(IsUtcTimestamp(lines[i].substr(0, space))) << lines[i];
    EXPECT_EQ(lines[i].substr(space + 1), written[i]);
  }
}

// The log's own rotation: past its bound the file starts afresh and the earlier lines
// move to FILE.1, replacing the older ones there. A link in its place is not followed.
TEST(Log, AFullFileMovesAsideAndALinkIsNotFollowed) {
  TempFolder folder;
  const auto file = folder / "game.log";
  std::ofstream(Log::Rotated(file)) << "the oldest lines\n";
  std::ofstream(file) << "";
  // Resizing brings the file exactly to the bound without writing that much; reaching the bound
  // already counts as full.
  std::filesystem::resize_file(file, Log::kMaxFileBytes);
  Log::SetStderr(false);
  ASSERT_TRUE(Log::OpenFile(file));
  Log::Info("after the bound");
  Log::CloseFile();
  // This size shows that the full file was moved whole and replaced the short one placed there
  // before.
  EXPECT_EQ(std::filesystem::file_size(Log::Rotated(file)), Log::kMaxFileBytes);
  std::ifstream input(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(input, line);) lines.push_back(line.substr(line.find(' ') + 1));
  EXPECT_EQ(lines, (std::vector<std::string>{"info: log: the earlier lines are in " + Log::Rotated(file).string(),
                                             "info: after the bound"}));

  std::ofstream(folder / "settings.ini") << "ad_app_key = 0a1b2c3d4\n";
  std::filesystem::create_symlink(folder / "settings.ini", folder / "linked.log");
  Log::Capture log;
  EXPECT_FALSE(Log::OpenFile(folder / "linked.log"));
  Log::Info("not in the settings");
  Log::SetStderr(true);
  EXPECT_TRUE(log.Contains("it is a symbolic link, not a regular file"));
  // The line written above is 23 bytes long with its newline, so an unchanged size means nothing
  // was appended through the link.
  EXPECT_EQ(std::filesystem::file_size(folder / "settings.ini"), 23u);
}

}  // namespace
}  // namespace ck
