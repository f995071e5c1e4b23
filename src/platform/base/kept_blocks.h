#pragma once

#include <cstddef>

namespace ck {

// Memory for things made and dropped in a stream (routines' coroutine frames, tweens):
// freed blocks are kept on a free list per size (in steps of 64 bytes), so a stream
// allocates nothing once the lists hold the most alive at once. Per thread.
class KeptBlocks {
 public:
  static void* Take(std::size_t size);
  static void Give(void* block, std::size_t size) noexcept;
};

// An allocator on KeptBlocks, for `std::allocate_shared` and the containers.
template <class T>
struct KeptBlockAllocator {
  using value_type = T;
  KeptBlockAllocator() = default;
  template <class U>
  KeptBlockAllocator(const KeptBlockAllocator<U>& /*other*/) {}  // NOLINT(google-explicit-constructor): rebinding
  T* allocate(std::size_t n) { return static_cast<T*>(KeptBlocks::Take(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { KeptBlocks::Give(block, n * sizeof(T)); }
  template <class U>
  bool operator==(const KeptBlockAllocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace ck
