/*
 * Copies the leader's active state in the hierarchy to its followers; a missing leader hides them.
 */
#include "platform/ui/shown_with.h"

#include "platform/core/game_object.h"

namespace ck {

void ShownWith::Follow() {
  const bool shown = leader && leader->ActiveInHierarchy();
  for (Ref<GameObject>& follower : followers) {
    if (follower && follower->ActiveSelf() != shown) follower->SetActive(shown);
  }
}

}  // namespace ck
