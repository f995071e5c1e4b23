/*
 * Draws a random entry from the arrow list, shows it if it is set and erases it either way; an
 * empty list does nothing.
 */
#include "battlefield/head_shot.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

void HeadShot::Active() {
  if (arrowsHead.empty()) return;
  const auto index = static_cast<std::size_t>(scene().Rng().Range(0, static_cast<int>(arrowsHead.size())));
  if (arrowsHead[index]) arrowsHead[index]->SetActive(true);
  arrowsHead.erase(arrowsHead.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace ck
