#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/scene_event.h"
#include "platform/ui/pointer_event_data.h"

namespace ck {

// A screen area that reports drags that start inside it: onBeginDrag once the pointer
// has moved past the drag threshold, onDrag for every movement from then on (the first
// included), onEndDrag when the pointer comes up, wherever it is by then.
class DragArea : public Behaviour<DragArea> {
 public:
  SceneEventOf<PointerEventData> onBeginDrag;
  SceneEventOf<PointerEventData> onDrag;
  SceneEventOf<PointerEventData> onEndDrag;
};

}  // namespace ck
