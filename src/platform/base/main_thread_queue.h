#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace ck {

// Work that another thread hands to the main thread: the scene runs what was posted at
// the start of its next frame, in posting order. Posting is safe from any thread; hold the
// queue by shared_ptr in a worker, so a post after the scene is gone is simply never run.
class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  // Main thread only. Work posted while it runs waits for the next call; what throws is
  // logged and the rest still runs.
  void Drain();
  bool Empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace ck
