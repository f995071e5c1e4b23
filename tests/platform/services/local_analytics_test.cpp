/*
 * Checks that separate analytics services sharing one outbox append to a single JSON-lines file in
 * call order, that a badly formed attribution token starts nothing, and that buffered entries
 * reach the disk on a timer. Each test gets its own temporary folder and outbox, makes calls
 * through the services, then flushes or ticks the outbox before reading the file back.
 */
#include "platform/services/local_analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/services/file_event_analytics.h"
#include "platform/temp_folder.h"

namespace ck {
namespace {

namespace fs = std::filesystem;

// Removes "time" from each entry, since it changes between runs and would defeat an exact
// comparison. A line that is not valid JSON makes parse throw, which fails the test.
std::vector<nlohmann::json> Entries(const fs::path& file) {
  std::vector<nlohmann::json> entries;
  std::ifstream input(file);
  for (std::string line; std::getline(input, line);) {
    nlohmann::json entry = nlohmann::json::parse(line);
    entry.erase("time");
    entries.push_back(entry);
  }
  return entries;
}

class LocalAnalyticsTest : public testing::Test {
 protected:
  LocalAnalyticsTest() { Log::SetStderr(false); }
  ~LocalAnalyticsTest() override { Log::SetStderr(true); }

  TempFolder folder_;
  // Members initialise in declaration order: the path needs the folder and the outbox needs the
  // path, so these three must keep their order.
  fs::path file_ = folder_ / "outbox.jsonl";
  std::shared_ptr<AnalyticsOutbox> outbox_ = std::make_shared<AnalyticsOutbox>(file_);
};

TEST_F(LocalAnalyticsTest, EveryServiceWritesToTheOneOutboxInTheOrderOfTheCalls) {
  FileEventAnalytics events(outbox_);
  LocalAnalytics services(outbox_);
  services.SendProgression(ProgressionAnalytics::Status::Complete, "Start");
  events.SendEvent("LevlStart");
  services.LogEvent("post_score", {{"level_num", 1}});
  services.Start({"abcdef123456", Attribution::kProduction});
  events.FlushEvents();

  const std::vector<nlohmann::json> expected = {
      {{"service", "progression"}, {"event", "Start"}, {"parameters", {{"status", "complete"}}}},
      {{"service", "events"}, {"event", "LevlStart"}},
      {{"service", "app"}, {"event", "post_score"}, {"parameters", {{"level_num", 1}}}},
      {{"service", "attribution"}, {"event", "start"}, {"parameters", {{"environment", "production"}}}},
  };
  EXPECT_EQ(Entries(file_), expected);
  std::ifstream raw(file_);
  const std::string text((std::istreambuf_iterator<char>(raw)), {});
  EXPECT_EQ(text.find("abcdef123456"), std::string::npos);  // the token stays out of the outbox
}

TEST_F(LocalAnalyticsTest, AttributionTokensOfTheWrongFormKeepItOff) {
  // The tokens are empty, 11 characters, 13 characters, 12 with capitals, and 12 with a hyphen, so
  // both length and alphabet are covered.
  for (const std::string token : {"", "abcdef12345", "abcdef1234567", "ABCDEF123456", "abcdef-12345"}) {
    LocalAnalytics services(outbox_);
    Log::Capture log;
    services.Start({token, Attribution::kProduction});
    EXPECT_FALSE(services.AttributionStarted()) << token;
    ASSERT_EQ(log.Lines().size(), 1u) << token;
    EXPECT_TRUE(log.Contains("\"attribution_token\"")) << token;
    // Searching for an empty string matches in every line, so the empty token is left out of this
    // check.
    if (!token.empty()) {
      EXPECT_FALSE(log.Contains(token)) << token;
    }
  }
  EXPECT_EQ(outbox_->Buffered(), 0u);
}

TEST_F(LocalAnalyticsTest, TheOutboxIsWrittenEveryThirtySecondsOfRealTime) {
  LocalAnalytics services(outbox_);
  services.SendProgression(ProgressionAnalytics::Status::Complete, "Start");
  // 29.5 s must leave no file at all; the next 0.5 s brings the sum to exactly 30 s and triggers
  // the write.
  outbox_->Tick(29.5_s);
  EXPECT_FALSE(fs::exists(file_));
  outbox_->Tick(0.5_s);
  EXPECT_EQ(Entries(file_).size(), 1u);
}

}  // namespace
}  // namespace ck
