/*
 * Turns raw pointer events into clicks, slider moves and drags. A press is hit-tested once, and
 * later moves go to the slider or drag area found then, wherever the pointer goes. The slider
 * comes first; a drag area hears nothing until the threshold is passed, which also gives up the
 * click. Lifting and cancelling both end in Release, which closes a drag and, for a real lift,
 * hit-tests again to decide on a click. Handlers may feed events back in, so pointers_ can change
 * during an Invoke.
 */
#include "platform/ui/pointer_input.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"

namespace ck {

namespace {

template <class T>
bool HasEnabled(const GameObject& object) {
  const T* component = object.GetComponent<T>();
  return component && component->Enabled();
}

bool TakesPointer(const GameObject& object) {
  const Image* image = object.GetComponent<Image>();
  const Label* label = object.GetComponent<Label>();
  return (image && image->Enabled() && image->RaycastTarget()) ||
         (label && label->Enabled() && label->RaycastTarget()) || HasEnabled<Button>(object) ||
         HasEnabled<Slider>(object) || HasEnabled<DragArea>(object);
}

bool IsHitAt(const GameObject& object, glm::vec2 position) {
  const UiRect* rect = object.GetComponent<UiRect>();
  return rect && TakesPointer(object) && rect->ScreenRect().Contains(position);
}

// The nearest handler of one of the kinds on the object or above it.
template <class A, class B>
GameObject* NearestWith(GameObject* object) {
  // Disabled handlers are passed over and the climb goes on, so a disabled button inside a drag
  // area leaves the press to what lies above it.
  for (Transform* node = object ? &object->transform() : nullptr; node; node = node->Parent()) {
    GameObject& candidate = node->gameObject();
    if (HasEnabled<A>(candidate) || HasEnabled<B>(candidate)) return &candidate;
  }
  return nullptr;
}

PointerEventData EventData(int id, glm::vec2 position, glm::vec2 previous, glm::vec2 pressPosition) {
  return {position, position - previous, pressPosition, id};
}

}  // namespace

GameObject* PointerInput::HitTest(glm::vec2 position) const {
  Canvas::InDrawOrder(*scene_, canvases_);
  // Both lists run in drawing order, so walking them backwards meets the topmost widget first.
  for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend(); ++canvas) {
    (*canvas)->DrawOrder(shown_);
    for (auto object = shown_.rbegin(); object != shown_.rend(); ++object) {
      if (IsHitAt(**object, position)) return *object;
    }
  }
  return nullptr;
}

void PointerInput::PointerDown(int id, glm::vec2 position) {
  if (Find(id)) PointerUp(id, position);  // a lost "up": finish the old press first
  GameObject* hit = HitTest(position);
  Pointer pointer{id, position, position, nullptr, nullptr, nullptr, false};
  if (GameObject* press = NearestWith<Button, Slider>(hit)) {
    pointer.button = press->GetComponent<Button>();
    pointer.slider = press->GetComponent<Slider>();
  }
  // A slider nearer than any drag area claims the movement, so moving it does not also drag the
  // area around it.
  if (GameObject* drag = NearestWith<DragArea, Slider>(hit); drag && !drag->GetComponent<Slider>()) {
    pointer.drag = drag->GetComponent<DragArea>();
  }
  pointers_.push_back(pointer);
  // Runs after the push, so a value handler already sees this pointer held; the local copy stays
  // valid even if that handler changes pointers_.
  if (pointer.slider) pointer.slider->PointAt(position);
}

void PointerInput::PointerMove(int id, glm::vec2 position) {
  Pointer* pointer = Find(id);
  if (!pointer) return;  // hovering: nothing listens
  const glm::vec2 previous = pointer->position;
  pointer->position = position;
  if (Slider* slider = pointer->slider.Get()) {
    if (slider->IsActiveAndEnabled()) slider->PointAt(position);
    return;
  }
  DragArea* area = pointer->drag.Get();
  if (!area || !area->IsActiveAndEnabled()) return;
  const PointerEventData data = EventData(id, position, previous, pointer->pressPosition);
  if (!pointer->dragging) {
    // Measured from the press, not from the last move: with a threshold of 10, a press at (100,
    // 100) starts to drag at (106, 108), exactly 10 away.
    if (glm::length(position - pointer->pressPosition) < dragThreshold_) return;
    pointer->dragging = true;
    pointer->button = nullptr;  // a drag is not a click
    area->onBeginDrag.Invoke(data);
    pointer = Find(id);  // a handler may have fed events of its own
    area = pointer ? pointer->drag.Get() : nullptr;
    if (!area || !area->IsActiveAndEnabled()) return;
  }
  area->onDrag.Invoke(data);
}

void PointerInput::PointerUp(int id, glm::vec2 position) {
  auto found = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
  if (found == pointers_.end()) return;
  Release(static_cast<std::size_t>(found - pointers_.begin()), position, true);
}

// Each pointer ends at its own last position, so onEndDrag gets a zero delta.
void PointerInput::CancelAll() {
  while (!pointers_.empty()) Release(pointers_.size() - 1, pointers_.back().position, false);
}

void PointerInput::Forget(const Button& button) {
  for (Pointer& pointer : pointers_) {
    if (pointer.button.Get() == &button) pointer.button = nullptr;
  }
}

std::optional<glm::vec2> PointerInput::PrimaryPosition() const {
  if (pointers_.empty()) return std::nullopt;
  // New presses are appended and erasing keeps the order, so the front is the oldest.
  return pointers_.front().position;
}

PointerInput::Pointer* PointerInput::Find(int id) {
  auto found = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
  return found == pointers_.end() ? nullptr : &*found;
}

bool PointerInput::Holds(const Button& button) const {
  for (const Pointer& pointer : pointers_) {
    if (pointer.button.Get() == &button) return true;
  }
  return false;
}

// The pointer leaves the list before any handler runs, so a handler that reads the held
// state, or feeds new events, sees it lifted.
void PointerInput::Release(std::size_t index, glm::vec2 position, bool click) {
  // A copy, since after the erase a reference would point at another pointer or past the end.
  const Pointer pointer = pointers_[index];
  pointers_.erase(pointers_.begin() + static_cast<std::ptrdiff_t>(index));
  if (pointer.dragging) {
    if (DragArea* area = pointer.drag.Get(); area && area->IsActiveAndEnabled()) {
      area->onEndDrag.Invoke(EventData(pointer.id, position, pointer.position, pointer.pressPosition));
    }
  }
  Button* button = pointer.button.Get();
  if (!click || !button) return;
  // A lift on the button's own label still clicks, as the climb from the label reaches the button;
  // a lift over another handler or over nothing does not.
  GameObject* under = NearestWith<Button, Slider>(HitTest(position));
  if (under == &button->gameObject()) button->Press();
}

}  // namespace ck
