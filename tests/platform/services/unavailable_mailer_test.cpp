/*
 * Checks that the mailer standing in where mail is unavailable reports itself as not configured
 * and answers each message with an error through its callback.
 */
#include "platform/services/unavailable_mailer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/log.h"

namespace ck {
namespace {

TEST(UnavailableMailerTest, SaysOnceThatMailIsOffAndRefusesEveryMessageAtOnce) {
  Log::Capture log;
  UnavailableMailer mailer;
  EXPECT_FALSE(mailer.Configured());
  int answers = 0;
  std::string error;
  // Two messages, so that the single log line below proves the notice is not repeated for each
  // one.
  for (int i = 0; i < 2; ++i) {
    mailer.Send(MailMessage{.fromName = "Keep", .to = "player@example.org", .subject = "Hi", .htmlBody = "<p>x</p>"},
                [&](const std::string& why) {
                  ++answers;
                  error = why;
                });
  }
  EXPECT_EQ(answers, 2);  // each at once, before Send returns
  EXPECT_NE(error, "");   // never reported as sent
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("mail: not available"));
}

}  // namespace
}  // namespace ck
