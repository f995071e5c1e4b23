#include "app/window/window_host.h"

#include <SDL.h>

#include <string>

#include "platform/base/game_time.h"
#include "platform/base/log.h"

namespace ck {

namespace {
// A minimised window wakes this often (or on an event) instead of drawing.
constexpr int kIdleWaitMilliseconds = 100;

Seconds Now() {
  return Seconds{static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency())};
}
}  // namespace

// With vsync the swap in `frame` waits for the display; without it (some drivers, a
// virtual display) the pacer's sleep keeps the loop from spinning a core.
// NOLINTNEXTLINE(performance-unnecessary-value-param): the browser's variant keeps both
void WindowHost::RunFrames(Frame frame, std::function<void()> finish) {
  FramePacer& pacer = Pacer();
  bool told = false;
  for (;;) {
    const FrameEnd end = frame();
    if (end == FrameEnd::Quit) break;
    if (end == FrameEnd::Idle) {
      SDL_WaitEventTimeout(nullptr, kIdleWaitMilliseconds);
      continue;
    }
    if (!pacer.Vsync() && !told) {
      told = true;
      Log::Info("no vsync: frames paced to " + std::to_string(static_cast<int>(pacer.RefreshRate())) + " per second");
    }
    const Seconds sleep = pacer.SleepAfterFrame(Now());
    if (sleep.value > 0.0) SDL_Delay(static_cast<Uint32>(sleep.value * 1000.0));
  }
  finish();
}

std::optional<glm::ivec2> WindowHost::PageSize() { return std::nullopt; }

// NOLINTNEXTLINE(performance-unnecessary-value-param): the browser's variant keeps it
void WindowHost::SetInspector(std::function<std::string()>) {}

void WindowHost::OnPageShown(const std::function<void(bool)>&) {}

void WindowHost::ShowPlayState(bool, bool) {}

glm::vec4 WindowHost::SafeArea() { return glm::vec4(0.0f); }

}  // namespace ck
