/*
 * Checks how FileEventAnalytics brings events from memory into an outbox file with one JSON object
 * per line. SendEvent only buffers; a flush, enough time passed to Tick, or the destructor does
 * the writing. The tests compare buffered events, lines on disk and captured warnings, so an event
 * that is lost or written twice shows up. Where the outbox cannot be used, the events are expected
 * to stay in the buffer.
 */
#include "platform/services/file_event_analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/temp_folder.h"
#include "platform/timestamp_shape.h"

namespace ck {
namespace {

namespace fs = std::filesystem;

// A file that does not exist gives an empty list, because the stream fails to open and the loop
// never runs.
std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream input(file);
  for (std::string line; std::getline(input, line);) lines.push_back(line);
  return lines;
}

class FileEventAnalyticsTest : public testing::Test {
 protected:
  // Must stay ahead of outbox_, whose initializer uses it: members are initialized in the order of
  // their declaration.
  TempFolder folder_;
  fs::path outbox_ = folder_ / "save" / "outbox.jsonl";
};

TEST_F(FileEventAnalyticsTest, FlushAppendsOneJsonLinePerEventInOrder) {
  FileEventAnalytics analytics(outbox_);
  analytics.SendEvent("LevlStart");
  // Unless it is escaped, the line break would split this event in two and the count of 3 lines
  // below would not hold.
  analytics.SendEvent("say \"hi\"\n\\");
  EXPECT_FALSE(fs::exists(outbox_));
  analytics.FlushEvents();
  analytics.SendEvent("Levl_Start_Num_3");
  analytics.FlushEvents();

  const std::vector<std::string> lines = Lines(outbox_);
  ASSERT_EQ(lines.size(), 3u);
  std::vector<std::string> events;
  for (const std::string& line : lines) {
    // Written in this order: time first, so the outbox reads like a log.
    EXPECT_EQ(line.rfind("{\"time\":\"", 0), 0u) << line;
    // The order of the keys can be checked only on the raw text, as a parsed nlohmann::json object
    // keeps its keys sorted.
    const nlohmann::json entry = nlohmann::json::parse(line);
    EXPECT_EQ(entry.size(), 3u) << line;
    EXPECT_EQ(entry.at("service"), "events") << line;
    EXPECT_TRUE(IsUtcTimestamp(entry.at("time").get<std::string>())) << line;
    events.push_back(entry.at("event"));
  }
  EXPECT_EQ(events, (std::vector<std::string>{"LevlStart", "say \"hi\"\n\\", "Levl_Start_Num_3"}));
  EXPECT_EQ(analytics.Buffered(), 0u);
}

TEST_F(FileEventAnalyticsTest, WritesEveryThirtySecondsAndWhenDestroyed) {
  {
    FileEventAnalytics analytics(outbox_);
    analytics.SendEvent("End_levl_1_Win");
    analytics.Tick(29_s);
    EXPECT_FALSE(fs::exists(outbox_));
    // 29 s and 1 s make exactly 30 s, which is already enough to write. The event sent afterwards
    // is neither ticked nor flushed, so the second line has to come from the destructor at the end
    // of the scope.
    analytics.Tick(1_s);
    EXPECT_EQ(Lines(outbox_).size(), 1u);
    analytics.SendEvent("LevlEnd");
  }
  EXPECT_EQ(Lines(outbox_).size(), 2u);
}

TEST_F(FileEventAnalyticsTest, UnwritableOutboxKeepsTheEvents) {
  Log::SetStderr(false);
  // A plain file where a folder is needed makes the outbox path impossible to create, whatever
  // rights the user has.
  std::ofstream(folder_ / "a-file") << "x";
  Log::Capture log;
  {
    FileEventAnalytics analytics(folder_ / "a-file" / "outbox.jsonl");
    analytics.SendEvent("LevlStart");
    analytics.FlushEvents();
    analytics.SendEvent("LevlEnd");
    analytics.FlushEvents();
    EXPECT_EQ(analytics.Buffered(), 2u);
  }
  Log::SetStderr(true);
  // Counted after the scope has ended, so two failed flushes and the destructor together may give
  // only one warning.
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("outbox"));
}

// A link in the outbox's place may lead to a file of another use (the settings): it is
// not written through, and the events wait.
TEST_F(FileEventAnalyticsTest, ALinkInTheOutboxsPlaceIsNotFollowed) {
  Log::SetStderr(false);
  std::ofstream(folder_ / "settings.ini") << "ad_app_key = 0a1b2c3d4\n";
  // The folder has to exist first, since a link cannot be made in a missing one.
  fs::create_directories(outbox_.parent_path());
  fs::create_symlink(folder_ / "settings.ini", outbox_);
  Log::Capture log;
  FileEventAnalytics analytics(outbox_);
  analytics.SendEvent("LevlStart");
  analytics.FlushEvents();
  Log::SetStderr(true);
  EXPECT_EQ(analytics.Buffered(), 1u);
  EXPECT_EQ(Lines(folder_ / "settings.ini"), std::vector<std::string>{"ad_app_key = 0a1b2c3d4"});
  EXPECT_TRUE(log.Contains("it is a symbolic link, not a regular file")) << log.Lines().front();
}

// A full outbox moves aside (replacing the older one there) with one warning, so the two
// together stay within twice the bound.
TEST_F(FileEventAnalyticsTest, AFullOutboxMovesAsideAndANewOneStarts) {
  Log::SetStderr(false);
  fs::create_directories(outbox_.parent_path());
  const fs::path older = outbox_.string() + ".1";
  std::ofstream(older) << "the oldest events\n";
  std::ofstream(outbox_) << "";
  // Grows the file to exactly the bound, so reaching it must already count as full.
  fs::resize_file(outbox_, AnalyticsOutbox::kMaxFileBytes);
  Log::Capture log;
  FileEventAnalytics analytics(outbox_);
  analytics.SendEvent("LevlStart");
  analytics.FlushEvents();
  analytics.SendEvent("LevlEnd");
  analytics.FlushEvents();
  Log::SetStderr(true);
  // The exact size shows that the older text was replaced and that no event was added to the full
  // file before it moved.
  EXPECT_EQ(fs::file_size(older), AnalyticsOutbox::kMaxFileBytes);
  EXPECT_EQ(Lines(outbox_).size(), 2u);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("reached 1 MiB; its events are now in")) << log.Lines().front();
}

}  // namespace
}  // namespace ck
