#pragma once

// Counts heap allocations: the program's operator new and Bullet's allocator hook. The
// replacements of operator new are defined here, so include this header from one source
// file of a bench program only.

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace ck::bench {

inline std::atomic<long long> allocations{0};
inline std::atomic<bool> watching{false};

// A place to break in a debugger to see what allocates while `watching` is set.
[[gnu::noinline]] inline void AllocationWatched() { asm volatile(""); }

inline void CountAllocation() {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (watching.load(std::memory_order_relaxed)) AllocationWatched();
}

inline long long Allocations() { return allocations.load(std::memory_order_relaxed); }

// Bullet allocates through its own hooks, not operator new.
inline void CountBulletAllocations() {
  btAlignedAllocSetCustom(
      [](std::size_t size) {
        CountAllocation();
        return std::malloc(size ? size : 1);
      },
      [](void* p) { std::free(p); });
}

}  // namespace ck::bench

// GCC takes the replaced operators' malloc and free for a mismatched pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ck::bench::CountAllocation();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  ck::bench::CountAllocation();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
