#pragma once

#include "cards/cards_type.h"
#include "platform/core/ref.h"

namespace ck {

class GameObject;

// One card of the level-up menu: its view object (which carries a CardsUI) and its kind.
struct CardsAndType {
  Ref<GameObject> cards;
  CardsType type = CardsType::None;
};

}  // namespace ck
