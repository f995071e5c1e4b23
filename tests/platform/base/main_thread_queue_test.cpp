/*
 * Checks that posted work is held until Drain and then runs in posting order, and that an item
 * which throws is logged without holding up the items behind it.
 */
#include "platform/base/main_thread_queue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/base/log.h"

namespace ck {
namespace {

TEST(MainThreadQueueTest, WorkPostedFromOtherThreadsRunsOnDrainInPostingOrder) {
  MainThreadQueue queue;
  std::vector<int> ran;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) queue.Post([&ran, i] { ran.push_back(i); });
  });
  // Joining first means all three posts are done, so the empty list shows that posting alone runs
  // nothing.
  worker.join();
  EXPECT_TRUE(ran.empty());
  queue.Drain();
  EXPECT_THAT(ran, testing::ElementsAre(0, 1, 2));
  EXPECT_TRUE(queue.Empty());
}

TEST(MainThreadQueueTest, WorkThatThrowsIsLoggedAndTheRestRuns) {
  Log::SetStderr(false);
  Log::Capture log;
  MainThreadQueue queue;
  int ran = 0;
  queue.Post([] { throw std::runtime_error("mail failed"); });
  queue.Post([&] {
    ++ran;
    queue.Post([&] { ++ran; });  // waits for the next drain
  });
  queue.Drain();
  Log::SetStderr(true);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(log.Contains("mail failed"));
  queue.Drain();
  EXPECT_EQ(ran, 2);
}

}  // namespace
}  // namespace ck
