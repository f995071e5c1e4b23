/*
 * Recycles blocks through one last-in, first-out list per size class. Give must get the size that
 * Take got, since it picks the list. A block given back on another thread joins that thread's
 * lists.
 */
#include "platform/base/kept_blocks.h"

#include <array>
#include <new>
#include <utility>

namespace ck {

namespace {

constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 64;  // blocks up to 4 KB; larger ones come from the heap each time

struct FreeBlock {
  FreeBlock* next;
};

struct FreeLists {
  std::array<FreeBlock*, kClasses> heads{};
  FreeLists() = default;
  FreeLists(const FreeLists&) = delete;
  FreeLists& operator=(const FreeLists&) = delete;
  ~FreeLists() {
    for (FreeBlock* head : heads) {
      while (head) ::operator delete(std::exchange(head, head->next));
    }
  }
};

FreeLists& Lists() {
  thread_local FreeLists lists;
  return lists;
}

// Rounds up: 100 bytes fall in class 2, blocks of 128.
std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep; }

}  // namespace

void* KeptBlocks::Take(std::size_t size) {
  const std::size_t index = ClassOf(size);
  if (index >= kClasses) return ::operator new(size);
  FreeBlock*& head = Lists().heads[index];
  // Allocates the full class size, as the block may later serve a larger request of its class.
  if (!head) return ::operator new(index* kStep);
  return std::exchange(head, head->next);
}

void KeptBlocks::Give(void* block, std::size_t size) noexcept {
  const std::size_t index = ClassOf(size);
  if (index >= kClasses) {
    ::operator delete(block);
    return;
  }
  FreeBlock*& head = Lists().heads[index];
  head = ::new (block) FreeBlock{head};
}

}  // namespace ck
