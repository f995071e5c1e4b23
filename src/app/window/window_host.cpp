#include "app/window/window_host.h"

#include <SDL.h>

#include "platform/base/game_time.h"

namespace ck {

namespace {
// Without vertical sync (some drivers, a virtual display) an uncapped loop would spin a core.
constexpr Seconds kMinFrame{1.0 / 240.0};
// A minimised window wakes this often (or on an event) instead of drawing.
constexpr int kIdleWaitMilliseconds = 100;
}  // namespace

void WindowHost::RunFrames(Frame frame, std::function<void()> finish, std::function<int()> frameRateCap) {
  for (;;) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const FrameEnd end = frame();
    if (end == FrameEnd::Quit) break;
    if (end == FrameEnd::Idle) {
      SDL_WaitEventTimeout(nullptr, kIdleWaitMilliseconds);
      continue;
    }
    const Seconds spent{static_cast<double>(SDL_GetPerformanceCounter() - start) /
                        static_cast<double>(SDL_GetPerformanceFrequency())};
    const int cap = frameRateCap ? frameRateCap() : 0;
    const Seconds least = cap > 0 ? Seconds{1.0 / cap} : kMinFrame;
    if (spent < least) SDL_Delay(static_cast<Uint32>((least - spent).value * 1000.0));
  }
  finish();
}

std::optional<glm::ivec2> WindowHost::PageSize() { return std::nullopt; }

void WindowHost::SetInspector(std::function<std::string()>) {}

}  // namespace ck
