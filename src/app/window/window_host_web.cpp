#include "app/window/window_host.h"

#include <emscripten.h>

#include <utility>

namespace ck {

namespace {

struct Frames {
  WindowHost::Frame frame;
  std::function<void()> finish;
};

std::function<std::string()>& Inspector() {
  static std::function<std::string()> describe;
  return describe;
}

std::function<void(bool)>& PageShown() {
  static std::function<void(bool)> handler;
  return handler;
}

void OneFrame(void* data) {
  auto* frames = static_cast<Frames*>(data);
  if (frames->frame() != WindowHost::FrameEnd::Quit) return;
  emscripten_cancel_main_loop();
  frames->finish();
  // The page says the game is over instead of showing a frozen picture.
  EM_ASM({
    if (Module.ckEnded) Module.ckEnded();
  });
}

}  // namespace

// The browser's animation frames pace the loop (its vsync); a hidden tab gets none.
void WindowHost::RunFrames(Frame frame, std::function<void()> finish) {
  auto* frames = new Frames{std::move(frame), std::move(finish)};  // lives as long as the page
  emscripten_set_main_loop_arg(OneFrame, frames, 0, 1);
}

std::optional<glm::ivec2> WindowHost::PageSize() {
  const int width = EM_ASM_INT({ return window.innerWidth; });
  const int height = EM_ASM_INT({ return window.innerHeight; });
  if (width <= 0 || height <= 0) return std::nullopt;
  return glm::ivec2(width, height);
}

void WindowHost::SetInspector(std::function<std::string()> describe) { Inspector() = std::move(describe); }

void WindowHost::OnPageShown(const std::function<void(bool)>& handler) { PageShown() = handler; }

// Only a change reaches the page (web/app_shell.js), which takes or releases the wake lock.
void WindowHost::ShowPlayState(bool runInPlay, bool startScreen) {
  static int told = -1;
  const int now = (runInPlay ? 1 : 0) | (startScreen ? 2 : 0);
  if (now == told) return;
  told = now;
  EM_ASM(
      {
        if (Module.ckPlayState) Module.ckPlayState($0, $1);
      },
      runInPlay ? 1 : 0, startScreen ? 1 : 0);
}

glm::vec4 WindowHost::SafeArea() {
  const auto side = [](int index) {
    return static_cast<float>(EM_ASM_DOUBLE({ return Module.ckSafeArea ? Module.ckSafeArea()[$0] : 0; }, index));
  };
  return {side(3), side(2), side(1), side(0)};  // the page gives top, right, bottom, left
}

}  // namespace ck

// For the page's tests: what the screen shows, as the widget tree's JSON ("" before the
// window opens). The text stays valid until the next call.
// The page (web/app_shell.js) on visibilitychange and pagehide: 0 hidden, 1 shown again.
extern "C" EMSCRIPTEN_KEEPALIVE void ck_page_shown(int shown) {
  if (ck::PageShown()) ck::PageShown()(shown != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* ck_widget_tree() {
  static std::string text;
  text = ck::Inspector() ? ck::Inspector()() : std::string();
  return text.c_str();
}
