/*
 * Feeds SDL events to the scene: Handle sorts each one, pointer positions are converted to
 * drawable pixels through mapping_, and presses, moves and releases go on to the PointerInput
 * system. SyncScreen keeps mapping_ and the Screen system in line with the window's size.
 * mouseHeld_ and fingers_ remember which presses were passed on, so a move or release whose press
 * was blocked or cancelled goes no further. CancelPointers drops that memory together with the
 * pointers held in PointerInput.
 */
#include "app/window/window_input.h"

#include "app/window/window_host.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/ui/pointer_input.h"

namespace ck {

WindowInput::WindowInput(Scene& scene, SDL_Window* window) : scene_(scene), window_(window) {
  // Touches arrive as finger events; the copies SDL would also send as mouse events
  // (and the reverse) would press every button twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // mapping_ must hold the window's sizes before the first event position is converted.
  SyncScreen();
}

void WindowInput::SyncScreen() {
  int pointsX = 0, pointsY = 0, pixelsX = 0, pixelsY = 0;
  SDL_GetWindowSize(window_, &pointsX, &pointsY);
  SDL_GL_GetDrawableSize(window_, &pixelsX, &pixelsY);
  // Each size is at least 1, so a window that reports 0 by 0 brings no zero into the
  // points-to-pixels ratio.
  const ScreenMapping now{glm::vec2(std::max(pointsX, 1), std::max(pointsY, 1)),
                          glm::vec2(std::max(pixelsX, 1), std::max(pixelsY, 1))};
  // A phone turned round moves the notch without resizing the page.
  const glm::vec4 safe = WindowHost::SafeArea() * glm::vec4(now.PixelsPerPoint(), now.PixelsPerPoint());
  // Left and bottom form the first corner, right and top the second, already in pixels: 20 points
  // at 2 pixels per point become 40.
  const Screen::Insets insets{glm::vec2(safe.x, safe.y), glm::vec2(safe.z, safe.w)};
  Screen& screen = scene_.System<Screen>();
  if (now.windowPoints == mapping_.windowPoints && now.drawablePixels == mapping_.drawablePixels &&
      insets == screen.SafeInsets())
    return;
  mapping_ = now;
  screen.Size(mapping_.drawablePixels);
  screen.SafeInsets(insets);
}

bool WindowInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_KEYDOWN:
      if (event.key.repeat == 0 && back_ &&
          (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
        back_();
      return true;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncScreen();
      // Once focus is gone the release may never arrive here, and the pointer would stay pressed.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelPointers();
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      MouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
      return true;
    case SDL_MOUSEMOTION:
      MouseMotion(event.motion);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      Finger(event.tfinger);
      return true;
    default:
      return true;
  }
}

void WindowInput::Blocked(bool blocked) {
  if (blocked && !blocked_) CancelPointers();
  blocked_ = blocked;
}

void WindowInput::MouseButton(const SDL_MouseButtonEvent& event, bool down) {
  if (event.button == SDL_BUTTON_RIGHT && event.which != SDL_TOUCH_MOUSEID) {
    // A press while blocked is reported as up, and a release still gets through, so a hold begun
    // before blocking can end.
    if (secondary_) secondary_(down && !blocked_);
    return;
  }
  if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
  const glm::vec2 position = mapping_.FromWindowPoint(event.x, event.y);
  if (blocked_) {
    if (down && blockedPress_) blockedPress_(position);
    return;
  }
  PointerInput& pointers = scene_.System<PointerInput>();
  if (down) {
    mouseHeld_ = true;
    pointers.PointerDown(PointerInput::kMouse, position);
  } else if (mouseHeld_) {
    // Reached only if the press was passed on; a button pressed while blocked and let go
    // afterwards causes no release.
    mouseHeld_ = false;
    pointers.PointerUp(PointerInput::kMouse, position);
  }
}

void WindowInput::MouseMotion(const SDL_MouseMotionEvent& event) {
  if (!mouseHeld_ || event.which == SDL_TOUCH_MOUSEID || blocked_) return;
  scene_.System<PointerInput>().PointerMove(PointerInput::kMouse, mapping_.FromWindowPoint(event.x, event.y));
}

void WindowInput::Finger(const SDL_TouchFingerEvent& event) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  const glm::vec2 position = mapping_.FromNormalised(event.x, event.y);
  if (blocked_) {
    if (event.type == SDL_FINGERDOWN && blockedPress_) blockedPress_(position);
    return;
  }
  PointerInput& pointers = scene_.System<PointerInput>();
  if (event.type == SDL_FINGERDOWN) {
    pointers.PointerDown(fingers_.Press(event.touchId, event.fingerId), position);
  } else if (event.type == SDL_FINGERMOTION) {
    // No slot means this finger's press was blocked or cancelled, so its moves are dropped until
    // it presses again.
    if (const std::optional<int> slot = fingers_.Find(event.touchId, event.fingerId))
      pointers.PointerMove(*slot, position);
  } else if (const std::optional<int> slot = fingers_.Release(event.touchId, event.fingerId)) {
    pointers.PointerUp(*slot, position);
  }
}

void WindowInput::CancelPointers() {
  mouseHeld_ = false;
  fingers_.Clear();
  scene_.System<PointerInput>().CancelAll();
}

}  // namespace ck
