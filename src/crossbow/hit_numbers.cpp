/*
 * Projects each reported hit onto the screen and plays the next number of the pool there.
 */
#include "crossbow/hit_numbers.h"

#include <cmath>

#include "crossbow/player_hits.h"
#include "crossbow/scrope.h"
#include "platform/base/number_text.h"
#include "platform/ui/label.h"
#include "platform/ui/rising_text.h"
#include "platform/view/camera.h"

namespace ck {

void HitNumbers::Show(const PlayerHit& hit) {
  const Camera* view = crossbow ? crossbow->ViewInUse() : nullptr;
  if (!view || numbers.empty()) return;
  const glm::vec3 at = view->WorldToScreenPoint(hit.point);
  if (at.z <= 0.0f) return;  // behind the camera
  RisingText* number = numbers[_next].Get();
  // Advances before the null check, so an empty slot costs one hit and does not block the pool.
  _next = (_next + 1) % numbers.size();
  if (!number || !number->label) return;
  number->label->FontSize(hit.critical ? fontSize * kCriticalSize : fontSize);
  number->label->Color(hit.critical ? kCritical : kPlain);
  number->PlayAt(Text(hit.damage), glm::vec2(at));
}

std::string HitNumbers::Text(float damage) {
  // 0.34 reads 0.3; from 0.95 up one decimal would round to 1.0, so the whole number is used.
  if (damage > 0.0f && damage < 0.95f) return NumberText::Float(std::round(damage * 10.0f) / 10.0f);
  return NumberText::Int(std::llround(damage));
}

}  // namespace ck
