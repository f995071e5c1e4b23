#include "crossbow/input_gun.h"

#include "crossbow/rotate_input.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/ui/pointer_event_data.h"

namespace ck {

void InputGun::OnBeginDrag(PointerEventData eventData) {
  if (Log::DebugHeard())
    Log::Debug("Start x" + NumberText::Float(eventData.position.x) + "Start y" +
               NumberText::Float(eventData.position.y));
}

// The finger's movement turns the crossbow by as many degrees as the pixels it covered
// stand for in the view, whatever the frame time: a turn scaled by the frame time jumped
// by tens of degrees for a short drag on a slow frame.
void InputGun::OnDrag(PointerEventData eventData) {
  if (!_rotateBarrel) return;
  const float sx = eventData.delta.x * _rotateBarrel->degreesPerPixel;
  const float sy = eventData.delta.y * _rotateBarrel->degreesPerPixel;
  if (Log::DebugHeard()) {
    Log::Debug("x" + NumberText::Float(sx));
    Log::Debug("y" + NumberText::Float(sy));
  }
  _rotateBarrel->TurnBy(sx, invertVertical ? sy : -sy);
}

void InputGun::OnEndDrag(PointerEventData eventData) {
  if (_rotateBarrel) _rotateBarrel->RotateBarell(0.0f, 0.0f);
  if (Log::DebugHeard())
    Log::Debug("End x" + NumberText::Float(eventData.position.x) + "End y" + NumberText::Float(eventData.position.y));
}

}  // namespace ck
