#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/base/game_time.h"
#include "platform/base/kept_blocks.h"

namespace ck {

enum class WaitKind { None, GameTime, RealTime, NextFrame };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  Seconds duration;
};

// A timed routine: a coroutine that a component starts and that waits with
// `co_await Wait{...}`, `co_await WaitRealtime{...}` or `co_await NextFrame{}`.
class Routine {
 public:
  struct promise_type {
    WaitRequest request;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    static void* operator new(std::size_t size) { return KeptBlocks::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { KeptBlocks::Give(frame, size); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace routine_detail {
struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept { handle.promise().request = request; }
  void await_resume() const noexcept {}
};
}  // namespace routine_detail

// Resumes on the first later frame at which at least `duration` of game time has passed.
struct Wait : routine_detail::WaitAwaiter {
  explicit Wait(Seconds duration) : WaitAwaiter{{WaitKind::GameTime, duration}} {}
};

// Like Wait, in unscaled time: it goes on while the game is paused.
struct WaitRealtime : routine_detail::WaitAwaiter {
  explicit WaitRealtime(Seconds duration) : WaitAwaiter{{WaitKind::RealTime, duration}} {}
};

struct NextFrame : routine_detail::WaitAwaiter {
  NextFrame() : WaitAwaiter{{WaitKind::NextFrame, {}}} {}
};

// Names one started routine, for StopRoutine.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace ck
