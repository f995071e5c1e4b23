#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class RotateInput;
struct PointerEventData;

// The drag surface over the battlefield: finger movement turns the crossbow.
class InputGun : public Behaviour<InputGun> {
 public:
  Ref<RotateInput> _rotateBarrel;
  bool invertVertical = false;  // the player's setting: dragging up raises the aim

  void OnBeginDrag(PointerEventData eventData);
  // Horizontal movement turns the yaw, vertical movement the pitch with its sign inverted
  // (kept as it is when invertVertical is set), by the crossbow's degrees per pixel.
  void OnDrag(PointerEventData eventData);
  void OnEndDrag(PointerEventData eventData);
};

}  // namespace ck
