/*
 * Hands out and takes back memory blocks through per-thread free lists, one per 64-byte size
 * class, with the links stored inside the free blocks themselves. Give must get the size that was
 * passed to Take, since it works out the class from it again.
 */
#include "platform/core/routine_frames.h"

#include <array>
#include <new>
#include <utility>

namespace ck {

namespace {

constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KB; larger ones come from the heap each time

struct FreeFrame {
  FreeFrame* next;
};

struct FreeLists {
  std::array<FreeFrame*, kClasses> heads{};
  FreeLists() = default;
  FreeLists(const FreeLists&) = delete;
  FreeLists& operator=(const FreeLists&) = delete;
  ~FreeLists() {
    for (FreeFrame* head : heads) {
      while (head) ::operator delete(std::exchange(head, head->next));
    }
  }
};

FreeLists& Lists() {
  thread_local FreeLists lists;
  return lists;
}

// Rounds up: 100 bytes give class 2, a 128-byte block.
std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep; }

}  // namespace

void* RoutineFrames::Take(std::size_t size) {
  const std::size_t index = ClassOf(size);
  if (index >= kClasses) return ::operator new(size);
  FreeFrame*& head = Lists().heads[index];
  // Allocates the full class size, so the block fits any later request of its class.
  if (!head) return ::operator new(index* kStep);
  return std::exchange(head, head->next);
}

void RoutineFrames::Give(void* frame, std::size_t size) noexcept {
  const std::size_t index = ClassOf(size);
  if (index >= kClasses) {
    ::operator delete(frame);
    return;
  }
  FreeFrame*& head = Lists().heads[index];
  head = ::new (frame) FreeFrame{head};
}

}  // namespace ck
