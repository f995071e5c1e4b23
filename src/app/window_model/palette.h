#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "app/window_model/sprite_style.h"
#include "platform/base/color.h"

namespace ck {

// The colours of the window build that are not the scene's own: of the sky and the meadow
// around the battlefield, of the keep's towers and woodwork, and of sprites by name.
// Sprites it does not know get a colour of their own from their name, so a new one is
// told apart at once. World objects bring their colour in their VisualStyle.
class Palette {
 public:
  static SpriteStyle ForSprite(std::string_view name);
  // Solid colliders of an object without a VisualStyle.
  static glm::vec4 Unstyled() { return {0.85f, 0.25f, 0.85f, 1.0f}; }

  static glm::vec4 Sky() { return {0.58f, 0.76f, 0.93f, 1.0f}; }
  // Beyond the battlefield: the battlefield's own grass, so no seam shows where it ends.
  static glm::vec4 Meadow() { return {0.40f, 0.60f, 0.28f, 1.0f}; }
  static glm::vec4 DarkStone() { return {0.48f, 0.46f, 0.43f, 1.0f}; }
  static glm::vec4 Wood() { return {0.42f, 0.27f, 0.14f, 1.0f}; }
  static glm::vec4 Skin() { return {0.93f, 0.80f, 0.66f, 1.0f}; }
  static glm::vec4 DarkWood() { return {0.27f, 0.17f, 0.09f, 1.0f}; }
  static glm::vec4 Bark() { return {0.33f, 0.23f, 0.15f, 1.0f}; }
  static glm::vec4 CutWood() { return {0.80f, 0.66f, 0.44f, 1.0f}; }
  static glm::vec4 Iron() { return {0.30f, 0.31f, 0.34f, 1.0f}; }
  static glm::vec4 Steel() { return {0.58f, 0.60f, 0.64f, 1.0f}; }
  static glm::vec4 Linen() { return {0.93f, 0.90f, 0.80f, 1.0f}; }
  static glm::vec4 Mortar() { return {0.30f, 0.29f, 0.27f, 1.0f}; }
  static glm::vec4 Leaves() { return {0.20f, 0.40f, 0.17f, 1.0f}; }
  static glm::vec4 Fir() { return {0.13f, 0.30f, 0.16f, 1.0f}; }
  static glm::vec4 Rock() { return {0.55f, 0.54f, 0.50f, 1.0f}; }
  static glm::vec4 Dust() { return {0.62f, 0.52f, 0.38f, 1.0f}; }

  static glm::vec4 ToVec(Color color) { return {color.r, color.g, color.b, color.a}; }
};

}  // namespace ck
