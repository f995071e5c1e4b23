#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "platform/base/game_time.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Scrope;
class UiRect;
struct EnemyKilled;

// A coin flies from each kill to the coin counter on an arc, so the player sees where the
// reward goes. The coins are a small pool used in turn; real time, so one caught by a
// level-up's pause still lands.
class FlyingCoins : public Behaviour<FlyingCoins> {
 public:
  static constexpr Seconds kFlight{0.6};
  static constexpr float kArc = 90.0f;       // screen pixels the path bows up by at its middle
  static constexpr float kAboveFeet = 1.5f;  // world units over the enemy's place it starts at

  Ref<Scrope> crossbow;  // projects with the view in use
  Ref<UiRect> counter;   // where the coins land
  std::vector<Ref<UiRect>> coins;

  void Killed(const EnemyKilled& kill);

  void Update() override;

 private:
  struct Flight {
    glm::vec2 from{0.0f};
    double age = 0.0;
    bool flying = false;
  };
  void Place(UiRect& coin, const Flight& flight) const;

  std::vector<Flight> _flights;  // one per coin
  std::size_t _next = 0;
};

}  // namespace ck
