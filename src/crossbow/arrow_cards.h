#pragma once

#include "platform/core/behaviour.h"

namespace ck {

// The held cards' arrow effects with their current levels' values, which the cards write
// as they are taken, raised and cleared. Arrows read them at the moment of the hit, so a
// card taken while an arrow flies acts on that arrow. The player's arrow template points
// here; copies keep the reference, turret arrows and fragments have none.
class ArrowCards : public Behaviour<ArrowCards> {
 public:
  struct Fragments {
    bool held = false;
    int count = 0;
    float damage = 0.0f;  // per cent of the arrow's damage, each
  };
  struct Through {
    bool held = false;
    float chance = 0.0f;  // per cent
    float damage = 0.0f;  // per cent of the arrow's damage
  };
  struct Fire {
    bool held = false;
    float damage = 0.0f;
    float time = 0.0f;
  };
  struct Critical {
    bool held = false;
    float chance = 0.0f;  // per cent
    float damage = 0.0f;  // multiplier of the arrow's damage
  };
  struct Ice {
    bool held = false;
    float slow = 0.0f;  // per cent
    float time = 0.0f;
  };
  struct ShieldBreaker {
    bool held = false;
    float armourBreak = 0.0f;  // per cent of the armour the arrows go through
  };

  Fragments fragments;
  Through through;
  Fire fire;
  Critical critical;
  Ice ice;
  ShieldBreaker shieldBreaker;
};

}  // namespace ck
