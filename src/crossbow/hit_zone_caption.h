#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class RisingText;
class Scrope;
struct PlayerHit;

// Names the zone of each of the player's hits where it struck, above its number, so a head
// hit reads apart from a body hit by its words and mark, not only by its colour: "◎ HEAD ×2"
// or "BODY". The turrets' and the attacks' hits are not the player's and show none.
class HitZoneCaption : public Behaviour<HitZoneCaption> {
 public:
  static constexpr const char* kHead = "<color=#FFD84A>\u25ce HEAD \u00d72";
  static constexpr const char* kBody = "<color=#F2F2F2>BODY";
  static constexpr float kAbove = 44.0f;  // screen pixels over the hit

  Ref<RisingText> text;
  Ref<Scrope> crossbow;  // projects with the view in use

  void Show(const PlayerHit& hit);
};

}  // namespace ck
