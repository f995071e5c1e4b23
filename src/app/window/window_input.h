#pragma once

#include <SDL.h>

#include <functional>

#include <glm/glm.hpp>

#include "app/window_model/finger_slots.h"
#include "app/window_model/screen_mapping.h"

namespace ck {

class Scene;

// The window's events as the game sees them: the left mouse button and touches become
// pointer events (positions flipped to the bottom-left origin, touches numbered from 0),
// the drawable's size goes to the Screen system, Escape and the Back key go to their
// action, and closing the window asks to quit.
class WindowInput {
 public:
  WindowInput(Scene& scene, SDL_Window* window);

  // Brings the screen size in line with the drawable (at start and on every resize).
  void SyncScreen();
  glm::ivec2 DrawableSize() const { return glm::ivec2(mapping_.drawablePixels); }

  // Feeds one event on. False when it asks the game to quit.
  bool Handle(const SDL_Event& event);

  // While blocked (an ad covers the game) pointer events do not reach the game; blocking
  // lifts every held pointer without a click. A press then goes to the action below
  // instead (the ad's close button), with its position in drawable pixels.
  void Blocked(bool blocked);
  void OnBlockedPress(std::function<void(glm::vec2)> action) { blockedPress_ = std::move(action); }

  // The right mouse button, down (true) and up (false).
  void OnSecondaryButton(std::function<void(bool)> action) { secondary_ = std::move(action); }
  // Escape or the Back key went down (a held key's repeats are left out).
  void OnBackKey(std::function<void()> action) { back_ = std::move(action); }

 private:
  void MouseButton(const SDL_MouseButtonEvent& event, bool down);
  void MouseMotion(const SDL_MouseMotionEvent& event);
  void Finger(const SDL_TouchFingerEvent& event);
  void CancelPointers();

  Scene& scene_;
  SDL_Window* window_;
  ScreenMapping mapping_;
  FingerSlots fingers_;
  bool mouseHeld_ = false;
  bool blocked_ = false;
  std::function<void(bool)> secondary_;
  std::function<void(glm::vec2)> blockedPress_;
  std::function<void()> back_;
};

}  // namespace ck
