#pragma once

#include "platform/base/color.h"

namespace ck {

// How the UI renderer draws a quad: the outline it cuts from its rectangle.
enum class UiShape {
  Rect,     // the whole rectangle
  Rounded,  // rounded corners (buttons, badges)
  Reticle,  // a ring with a centre dot (the hit marker)
  Play,     // a disc with a play triangle (the video marker)
  Ring,     // a ring alone (the ad countdown)
  // The card icons, one shape per kind so that no two cards differ by colour alone.
  Star,       // critical hit
  Shards,     // fragment arrows: three pieces
  Flame,      // fire arrows
  Snowflake,  // ice arrows
  Shield,     // shield breaker
  Arrow,      // through arrows
  Plus,       // regeneration
  Heart,      // maximum health
  Bolt,       // lightning
  Log,        // rolling logs
  Spiked,     // mines
  Orb,        // ball lightning
  Coin,       // a coin beside every balance
  Keep,       // a tower with battlements beside the keep's hit points
  Outline,    // a rounded frame alone: a button that cannot act
  // The shop's icons beside the card icons, drawn alike wherever they stand.
  Sword,     // damage
  Speed,     // shooting pace: two chevrons
  Gravity,   // arrow drop: an arrow down onto the ground
  Clock,     // time
  ArrowBar,  // an arrow into a bar: damage after passing through
  Percent,   // a chance
  Knob,      // a slider's knob
  Shadow,    // the soft shadow under a panel or button
  Glow,      // a soft lit rim round a switch that is on
};

// What a sprite name stands for until the game ships picture files: a colour and a shape.
// The image's tint multiplies the colour.
struct SpriteStyle {
  Color color = Color::White();
  UiShape shape = UiShape::Rect;
};

}  // namespace ck
