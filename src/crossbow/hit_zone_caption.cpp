/*
 * Shows the zone's words over each reported hit, using a single text, so a new hit takes it over
 * from the last.
 */
#include "crossbow/hit_zone_caption.h"

#include "crossbow/player_hits.h"
#include "crossbow/scrope.h"
#include "platform/ui/rising_text.h"
#include "platform/view/camera.h"

namespace ck {

void HitZoneCaption::Show(const PlayerHit& hit) {
  const Camera* view = crossbow ? crossbow->ViewInUse() : nullptr;
  if (!text || !view) return;
  const glm::vec3 at = view->WorldToScreenPoint(hit.point);
  if (at.z <= 0.0f) return;  // behind the camera
  text->PlayAt(hit.head ? kHead : kBody, glm::vec2(at.x, at.y + kAbove));
}

}  // namespace ck
