/*
 * Deals a fixed set of bars out afresh every frame to the hurt, living enemies in view, then hides
 * the bars left over. No bar belongs to an enemy, so one may move to another between frames.
 */
#include "crossbow/health_bars.h"

#include <algorithm>

#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "crossbow/scrope.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/image.h"
#include "platform/view/camera.h"

namespace ck {

float HealthBars::Share(const Sticman& enemy) {
  // Zero means no bar; the test on full health also guards the division below.
  if (enemy._deadSticmen || enemy._fullHealth <= 0.0f || enemy._health >= enemy._fullHealth) return 0.0f;
  return std::clamp(enemy._health / enemy._fullHealth, 0.0f, 1.0f);
}

void HealthBars::Update() {
  std::size_t used = 0;
  const Camera* view = crossbow ? crossbow->ViewInUse() : nullptr;
  if (spawner && view) {
    for (const Ref<Sticman>& enemy : spawner->bots) {
      if (used == bars.size()) break;
      const float share = enemy ? Share(*enemy) : 0.0f;
      // The count moves on only when a bar was placed, so an enemy behind the camera uses none up.
      if (share > 0.0f && Place(bars[used], *view, *enemy, share)) ++used;
    }
  }
  for (std::size_t i = used; i < bars.size(); ++i) {
    if (bars[i].root && bars[i].root->ActiveSelf()) bars[i].root->SetActive(false);
  }
}

bool HealthBars::Place(Bar& bar, const Camera& view, const Sticman& enemy, float share) {
  if (!bar.root || !enemy._head) return false;
  const BoxCollider& head = *enemy._head;
  // The lift is added in world space, so a tilted head does not swing the bar sideways.
  const glm::vec3 top = head.transform().TransformPoint(head.Center()) + glm::vec3(0.0f, kAboveHead, 0.0f);
  const glm::vec3 at = view.WorldToScreenPoint(top);
  if (at.z <= 0.0f) return false;
  if (!bar.root->ActiveSelf()) bar.root->SetActive(true);
  bar.root->transform().Position(glm::vec3(at.x, at.y, 0.0f));
  if (bar.fill) bar.fill->FillAmount(share);
  return true;
}

}  // namespace ck
