/*
 * Carries callbacks from posting threads to the draining one through a mutex-guarded vector.
 */
#include "platform/base/main_thread_queue.h"

#include <exception>
#include <string>

#include "platform/base/log.h"

namespace ck {

void MainThreadQueue::Post(std::function<void()> work) {
  if (!work) return;
  const std::lock_guard lock(mutex_);
  posted_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> due;
  {
    // Swapping under the lock and running outside it lets a callback call Post without
    // deadlocking; its work lands in the emptied vector.
    const std::lock_guard lock(mutex_);
    due.swap(posted_);
  }
  for (auto& work : due) {
    try {
      work();
    } catch (const std::exception& e) {
      Log::Error(std::string("main-thread work: ") + e.what());
    } catch (...) {
      Log::Error("main-thread work: an unknown error");
    }
  }
}

bool MainThreadQueue::Empty() const {
  const std::lock_guard lock(mutex_);
  return posted_.empty();
}

}  // namespace ck
