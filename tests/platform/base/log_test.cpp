/*
 * Sends four messages through the log and compares what its captures and its file received. The
 * file takes lines only between OpenFile and CloseFile and puts a time stamp before each.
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
    // Captures nest: the inner one sees just this message, and the outer one still gets it too.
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
  // The fourth message came after CloseFile, so only the outer capture has it.
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<std::string> written = {"info: first", "warning: second", "error: third"};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The stamp holds no space, so the first one ends it.
    const std::size_t space = lines[i].find(' ');
    EXPECT_TRUE(IsUtcTimestamp(lines[i].substr(0, space))) << lines[i];
    EXPECT_EQ(lines[i].substr(space + 1), written[i]);
  }
}

}  // namespace
}  // namespace ck
