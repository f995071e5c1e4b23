#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class RisingText;

// Names the zone of every arrow hit over the sight, so a head hit reads apart from a
// body hit by its words and mark, not only by its colour: "◎ HEAD ×2" or "BODY".
class HitZoneCaption : public Behaviour<HitZoneCaption> {
 public:
  static constexpr const char* kHead = "<color=#FFD84A>\u25ce HEAD \u00d72";
  static constexpr const char* kBody = "<color=#F2F2F2>BODY";

  Ref<RisingText> text;

  void OnEnable() override;
  void Update() override;

 private:
  int _heads = 0;
  int _bodies = 0;
};

}  // namespace ck
