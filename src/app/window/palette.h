#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "app/window/sprite_style.h"
#include "platform/base/color.h"

namespace ck {

// The colours of the window build: of world objects by name (enemy templates, the
// ground), of the fixed scenery and of sprites by name. Names it does not know get a
// colour of their own from a hash of the name, so a new enemy or sprite is told apart at
// once, and the same name looks the same on every run.
class Palette {
 public:
  static glm::vec4 ForObject(std::string_view name);
  static SpriteStyle ForSprite(std::string_view name);

  static glm::vec4 Sky() { return {0.58f, 0.76f, 0.93f, 1.0f}; }
  static glm::vec4 Meadow() { return {0.30f, 0.47f, 0.22f, 1.0f}; }  // beyond the battlefield
  static glm::vec4 Road() { return {0.45f, 0.37f, 0.28f, 1.0f}; }
  static glm::vec4 Stone() { return {0.63f, 0.61f, 0.57f, 1.0f}; }
  static glm::vec4 DarkStone() { return {0.48f, 0.46f, 0.43f, 1.0f}; }
  static glm::vec4 Wood() { return {0.42f, 0.27f, 0.14f, 1.0f}; }
  static glm::vec4 Skin() { return {0.93f, 0.80f, 0.66f, 1.0f}; }

  static glm::vec4 ToVec(Color color) { return {color.r, color.g, color.b, color.a}; }

 private:
  // A saturated, mid-bright colour picked by the name's hash.
  static Color FromName(std::string_view name);
};

}  // namespace ck
