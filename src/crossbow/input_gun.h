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

  void OnBeginDrag(PointerEventData eventData);
  // Horizontal movement turns the yaw, vertical movement the pitch with its sign inverted.
  void OnDrag(PointerEventData eventData);
  void OnEndDrag(PointerEventData eventData);
};

}  // namespace ck
