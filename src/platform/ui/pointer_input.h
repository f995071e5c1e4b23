#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/scene_system.h"

namespace ck {

class Button;
class DragArea;
class Canvas;
class GameObject;
class Scene;
class Slider;

// Pointer events from the app (or a test) routed to the widgets. Positions are screen
// pixels from the bottom-left corner. Touches have ids from 0; the mouse's left button is
// kMouse. An event goes to the topmost shown widget under the pointer: canvases by sort
// order, then drawing order within a canvas. A hit image or label without a handler of
// its own passes the event to the nearest ancestor that has one (a button, a slider or a
// drag area) and otherwise swallows it, so a panel shields what lies below it.
class PointerInput : public SceneSystem {
 public:
  static constexpr int kMouse = -1;

  explicit PointerInput(Scene& scene) : scene_(&scene) {}

  void PointerDown(int id, glm::vec2 position);
  void PointerMove(int id, glm::vec2 position);
  void PointerUp(int id, glm::vec2 position);
  // Lifts every pointer without clicking (the window lost focus): drags end where they are.
  void CancelAll();
  // A hidden or disabled button lets go of the presses that began on it, so a finger
  // held since before it was shown again can never press it.
  void Forget(const Button& button);

  // The primary pointer is held: the left mouse button or any touch is down, wherever it
  // is on the screen.
  bool PrimaryHeld() const { return !pointers_.empty(); }
  // Where the earliest pointer still down is.
  std::optional<glm::vec2> PrimaryPosition() const;
  std::size_t HeldCount() const { return pointers_.size(); }
  // A pointer that went down on this button is still down (and has not turned into a
  // drag): the button shows itself pressed.
  bool Holds(const Button& button) const;

  // Movement in pixels that turns a press into a drag.
  float DragThreshold() const { return dragThreshold_; }
  void DragThreshold(float pixels) { dragThreshold_ = pixels < 0.0f ? 0.0f : pixels; }

  // The topmost shown widget under a screen position, or null.
  GameObject* HitTest(glm::vec2 position) const;

 private:
  struct Pointer {
    int id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    Ref<Button> button;
    Ref<Slider> slider;
    Ref<DragArea> drag;
    bool dragging = false;
  };

  Pointer* Find(int id);
  void Release(std::size_t index, glm::vec2 position, bool click);

  Scene* scene_;
  std::vector<Pointer> pointers_;
  // Kept between hit tests, so a press or release allocates nothing.
  mutable std::vector<Canvas*> canvases_;
  mutable std::vector<GameObject*> shown_;
  float dragThreshold_ = 10.0f;
};

}  // namespace ck
