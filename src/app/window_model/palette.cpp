/*
 * Turns a sprite's name into the colour and shape it is drawn with. ForSprite searches a fixed
 * table built at compile time and falls back to a style made from the name itself, so a lookup has
 * no failure result. Nothing is changed at run time, and the same name gets the same table style
 * on every call.
 */
#include "app/window_model/palette.h"

namespace ck {

namespace {

// One row of the table. The name is a view that owns no text, which works because the rows point
// at string literals, and those last as long as the program.
struct NamedSprite {
  std::string_view name;
  SpriteStyle style;
};

// Names are matched letter for letter, capitals and spelling included, so a key changed here alone
// no longer matches its callers and its sprite drops to the fallback style. Colours are red,
// green, blue and alpha from 0 to 1; an alpha such as the 0.45 of landing_arc makes the sprite
// partly see-through. Rows may stand in any order as long as the names differ.
constexpr NamedSprite kSprites[] = {
    {"", {Color::White(), UiShape::Rounded}},  // no sprite: the tint alone, as a rounded panel
    {"button", {{0.90f, 0.55f, 0.16f, 1.0f}, UiShape::Rounded}},
    {"button_on", {{0.20f, 0.62f, 0.40f, 1.0f}, UiShape::Rounded}},  // a switch that is on
    {"hit_marker", {{1.0f, 0.95f, 0.85f, 1.0f}, UiShape::Reticle}},
    {"video_marker", {{0.86f, 0.18f, 0.20f, 1.0f}, UiShape::Play}},
    {"sight", {{1.0f, 1.0f, 1.0f, 0.9f}, UiShape::Ring}},
    {"landing", {{1.0f, 0.55f, 0.15f, 0.95f}, UiShape::Reticle}},     // where the arrow comes down
    {"landing_arc", {{1.0f, 0.85f, 0.6f, 0.45f}, UiShape::Rounded}},  // its flight, faintly
    {"critical", {{1.0f, 0.85f, 0.15f, 1.0f}, UiShape::Star}},
    {"scope_overlay", {{0.0f, 0.0f, 0.0f, 1.0f}, UiShape::Rect}},  // tinted to a dim veil
    {"slider", {{0.90f, 0.55f, 0.16f, 1.0f}, UiShape::Rounded}},   // the buttons' colour: one scheme
    {"knob", {{0.97f, 0.95f, 0.90f, 1.0f}, UiShape::Knob}},
    {"badge", {Color::White(), UiShape::Rounded}},  // tinted per shop entry
    {"shop_row", {{0.22f, 0.24f, 0.30f, 1.0f}, UiShape::Rounded}},
    {"shop_row_selected", {{0.45f, 0.38f, 0.16f, 1.0f}, UiShape::Rounded}},
    {"card", {Color::White(), UiShape::Rounded}},                     // tinted per menu
    {"hud_panel", {{0.04f, 0.05f, 0.08f, 0.62f}, UiShape::Rounded}},  // keeps text readable on a bright sky
    {"coin", {{1.0f, 0.80f, 0.20f, 1.0f}, UiShape::Coin}},
    {"keep", {{0.82f, 0.80f, 0.74f, 1.0f}, UiShape::Keep}},
    {"flash", {{1.0f, 0.95f, 0.60f, 1.0f}, UiShape::Rounded}},
    {"card_CriticalDamage", {{1.0f, 0.30f, 0.25f, 1.0f}, UiShape::Star}},
    {"card_FragmentsArrows", {{0.85f, 0.65f, 0.35f, 1.0f}, UiShape::Shards}},
    {"card_FireArrows", {{1.0f, 0.55f, 0.10f, 1.0f}, UiShape::Flame}},
    {"card_IceArrows", {{0.55f, 0.85f, 1.0f, 1.0f}, UiShape::Snowflake}},
    {"card_ShieldBraker", {{0.70f, 0.72f, 0.80f, 1.0f}, UiShape::Shield}},
    {"card_ThroughtArrows", {{0.55f, 0.95f, 0.45f, 1.0f}, UiShape::Arrow}},
    {"card_Regeneration", {{0.35f, 0.90f, 0.50f, 1.0f}, UiShape::Plus}},
    {"card_MaxHealth", {{0.95f, 0.25f, 0.45f, 1.0f}, UiShape::Heart}},
    {"card_LightingBolt", {{1.0f, 0.92f, 0.30f, 1.0f}, UiShape::Bolt}},
    {"card_Brevno", {{0.60f, 0.40f, 0.22f, 1.0f}, UiShape::Log}},
    {"card_Mine", {{0.55f, 0.55f, 0.58f, 1.0f}, UiShape::Spiked}},
    {"card_BallLighting", {{0.65f, 0.55f, 1.0f, 1.0f}, UiShape::Orb}},
    // The shop's icons, white on their badges.
    {"icon_sword", {Color::White(), UiShape::Sword}},
    {"icon_speed", {Color::White(), UiShape::Speed}},
    {"icon_gravity", {Color::White(), UiShape::Gravity}},
    {"icon_heart", {Color::White(), UiShape::Heart}},
    {"icon_plus", {Color::White(), UiShape::Plus}},
    {"icon_flame", {Color::White(), UiShape::Flame}},
    {"icon_clock", {Color::White(), UiShape::Clock}},
    {"icon_shards", {Color::White(), UiShape::Shards}},
    {"icon_arrow", {Color::White(), UiShape::Arrow}},
    {"icon_arrow_bar", {Color::White(), UiShape::ArrowBar}},
    {"icon_percent", {Color::White(), UiShape::Percent}},
    {"icon_star", {Color::White(), UiShape::Star}},
    {"icon_coin", {{1.0f, 0.85f, 0.3f, 1.0f}, UiShape::Coin}},
    {"icon_keep", {Color::White(), UiShape::Keep}},
    {"icon_bolt", {Color::White(), UiShape::Bolt}},
    {"icon_mine", {Color::White(), UiShape::Spiked}},
    {"icon_log", {Color::White(), UiShape::Log}},
};

}  // namespace

// The style is returned by value, so a caller can tint its copy without touching the table.
SpriteStyle Palette::ForSprite(std::string_view name) {
  for (const NamedSprite& entry : kSprites) {
    // The first match wins, so a second row with the same name would never be reached. The scan
    // costs up to one comparison per row, which the short table keeps small.
    if (entry.name == name) return entry.style;
  }
  // An unknown name is not an error: "card_New", say, has no row and comes out as a rounded panel
  // in the colour that Color::Distinct makes from that text.
  return {Color::Distinct(name), UiShape::Rounded};
}

}  // namespace ck
