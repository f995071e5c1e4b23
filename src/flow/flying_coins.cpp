/*
 * Killed projects the enemy's place onto the screen and starts a coin there, Update ages the
 * flights, and Place positions each coin. Flight and coin share an index, so the two lists must
 * keep the same length. The counter's place is read anew on each step, so a coin still lands if
 * the counter moves.
 */
#include "flow/flying_coins.h"

#include <algorithm>
#include <cmath>

#include "battlefield/battle_events.h"
#include "battlefield/sticman.h"
#include "crossbow/scrope.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_rect.h"
#include "platform/view/camera.h"

namespace ck {

void FlyingCoins::Killed(const EnemyKilled& kill) {
  const Camera* view = crossbow ? crossbow->ViewInUse() : nullptr;
  if (!view || coins.empty() || !counter) return;
  const glm::vec3 at = view->WorldToScreenPoint(kill.enemy.transform().Position() + glm::vec3(0.0f, kAboveFeet, 0.0f));
  if (at.z <= 0.0f) return;
  _flights.resize(coins.size());
  const std::size_t index = _next;
  // When kills outnumber the coins within one flight time, the oldest flight is cut short and its
  // coin starts again.
  _next = (_next + 1) % coins.size();
  _flights[index] = Flight{glm::vec2(at), 0.0, true};
  if (UiRect* coin = coins[index].Get()) {
    coin->gameObject().SetActive(true);
    Place(*coin, _flights[index]);
  }
}

void FlyingCoins::Update() {
  const double step = scene().Time().unscaledDeltaTime.value;
  for (std::size_t i = 0; i < _flights.size(); ++i) {
    Flight& flight = _flights[i];
    UiRect* coin = coins[i].Get();
    if (!flight.flying || !coin) continue;
    flight.age += step;
    if (flight.age >= kFlight.value) {
      flight.flying = false;
      coin->gameObject().SetActive(false);
      continue;
    }
    Place(*coin, flight);
  }
}

void FlyingCoins::Place(UiRect& coin, const Flight& flight) const {
  const float done = static_cast<float>(std::clamp(flight.age / kFlight.value, 0.0, 1.0));
  // Eases both ends of the path. At 0.15 s done is 0.25 and eased about 0.16, while the bow, taken
  // from done, is about 64 pixels.
  const float eased = done * done * (3.0f - 2.0f * done);
  const glm::vec2 to = counter->ScreenRect().Center();
  const glm::vec2 along = glm::mix(flight.from, to, eased);
  coin.ScreenPosition(along + glm::vec2(0.0f, kArc * std::sin(3.14159265f * done)));
}

}  // namespace ck
