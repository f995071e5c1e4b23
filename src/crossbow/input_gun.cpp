/*
 * Turns finger movement into turns of the crossbow, and logs the drag when debug output is heard.
 */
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

void InputGun::OnDrag(PointerEventData eventData) {
  // Three fifths of the movement is passed on: 10 pixels become 6, sent as -6 for the pitch unless
  // invertVertical is set.
  const float sx = eventData.delta.x * 3.0f / 5.0f;
  const float sy = eventData.delta.y * 3.0f / 5.0f;
  if (Log::DebugHeard()) {
    Log::Debug("x" + NumberText::Float(sx));
    Log::Debug("y" + NumberText::Float(sy));
  }
  if (_rotateBarrel) _rotateBarrel->RotateBarell(sx, invertVertical ? sy : -sy);
}

void InputGun::OnEndDrag(PointerEventData eventData) {
  // A zero turn ends the drag, so the last movement does not stay the latest input.
  if (_rotateBarrel) _rotateBarrel->RotateBarell(0.0f, 0.0f);
  if (Log::DebugHeard())
    Log::Debug("End x" + NumberText::Float(eventData.position.x) + "End y" + NumberText::Float(eventData.position.y));
}

}  // namespace ck
