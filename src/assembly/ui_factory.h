#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/ref.h"

namespace ck {

class Button;
class GameObject;
class Label;
class Scene;
class Transform;

// Screen anchors of the reference layout (1920 × 1080).
struct UiAnchor {
  static constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
  static constexpr glm::vec2 kTopRight{1.0f, 1.0f};
  static constexpr glm::vec2 kTop{0.5f, 1.0f};
  static constexpr glm::vec2 kLeft{0.0f, 0.5f};
  static constexpr glm::vec2 kCentre{0.5f, 0.5f};
  static constexpr glm::vec2 kRight{1.0f, 0.5f};
  static constexpr glm::vec2 kBottom{0.5f, 0.0f};
};

// Makes the battle's widgets: the canvas and its screens (full-size panels, one per
// state of the game), and the labels, buttons and plain widgets every builder places.
class UiFactory {
 public:
  static constexpr glm::vec2 kButtonSize{360.0f, 110.0f};

  explicit UiFactory(Scene& scene);

  Transform& Canvas();
  // A full-size panel on the canvas; screens are drawn in the order they were made.
  GameObject& MakeScreen(const std::string& name, bool shown);
  // A screen made before; a missing one is a fault of the assembly and throws.
  GameObject& Screen(const std::string& name) const;

  GameObject& Widget(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
  Label& MakeLabel(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                   const std::string& text, float fontSize = 36.0f);
  Button& MakeButton(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                     const std::string& caption, glm::vec2 size = kButtonSize);
  // A full-size panel inside `parent`.
  GameObject& MakePanel(const std::string& name, Transform& parent, bool shown);

 private:
  Scene& scene_;
  Ref<Transform> canvas_;
  std::vector<Ref<GameObject>> screens_;
};

}  // namespace ck
