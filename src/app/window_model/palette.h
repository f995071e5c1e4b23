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

  static glm::vec4 ToVec(Color color) { return {color.r, color.g, color.b, color.a}; }
};

}  // namespace ck
