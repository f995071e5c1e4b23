#pragma once

#include <cstddef>

namespace ck {

// Where routines' coroutine frames live: freed frames are kept on a free list per size
// (in steps of 64 bytes), so the routines of a stream of copies, each started and ended,
// allocate nothing once the lists hold the most alive at once. Per thread.
class RoutineFrames {
 public:
  static void* Take(std::size_t size);
  static void Give(void* frame, std::size_t size) noexcept;
};

}  // namespace ck
