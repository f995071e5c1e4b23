#include "app/window/window_host.h"

#include <SDL.h>

#include "platform/base/game_time.h"

namespace ck {

namespace {
// Without vertical sync (some drivers, a virtual display) the loop would spin a core.
constexpr Seconds kMinFrame{1.0 / 120.0};
// A minimised window wakes this often (or on an event) instead of drawing.
constexpr int kIdleWaitMilliseconds = 100;
}  // namespace

void WindowHost::RunFrames(Frame frame, std::function<void()> finish) {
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
    if (spent < kMinFrame) SDL_Delay(static_cast<Uint32>((kMinFrame - spent).value * 1000.0));
  }
  finish();
}

std::optional<glm::ivec2> WindowHost::PageSize() { return std::nullopt; }

void WindowHost::SetInspector(std::function<std::string()>) {}

}  // namespace ck
