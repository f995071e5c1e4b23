#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "app/window_model/frame_pacer.h"

namespace ck {

// What differs between a desktop window and a browser page, in one place: who drives
// the frames and how big the window starts. The desktop's is window_host.cpp, the
// browser's window_host_web.cpp; the build compiles one of them.
class WindowHost {
 public:
  enum class FrameEnd { Drawn, Idle, Quit };  // Idle: nothing drawn (a minimised window)
  using Frame = std::function<FrameEnd()>;

  // Calls `frame` once per display refresh until it answers Quit, then `finish`. The
  // desktop loops here and returns after `finish`. The browser calls `frame` from its
  // animation frames and this never returns, and the callers' stack frames are reused
  // (only main's own locals stay): what the frames use must live on the heap or in main.
  static void RunFrames(Frame frame, std::function<void()> finish);
  // The window's size at start when the command line names none: the page's viewport in
  // the browser; nullopt on the desktop, where the screen decides (FirstWindow).
  static std::optional<glm::ivec2> PageSize();
  // What the page's test hook answers (the widget tree as JSON); the desktop has none.
  static void SetInspector(std::function<std::string()> describe);
  // The page was hidden (false: another app, the lock screen, a call) or shows again
  // (true). The desktop has no page (its window events tell the same), so never calls it.
  static void OnPageShown(const std::function<void(bool shown)>& handler);
  // Tells the page what the game shows: it keeps the screen on while a run is in play and
  // offers installing on the start screen. The desktop has nothing to tell.
  static void ShowPlayState(bool runInPlay, bool startScreen);
  // The edges a notch or rounded corners cover, in window points: left, bottom, right, top
  // (the page's env(safe-area-inset-*)); none on the desktop.
  static glm::vec4 SafeArea();
  // How the desktop's loop paces its frames (vsync, the display's rate, a frame-rate cap);
  // the browser's animation frames come at the page's own pace.
  static FramePacer& Pacer() {
    static FramePacer pacer;
    return pacer;
  }
};

}  // namespace ck
