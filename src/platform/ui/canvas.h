#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/ui/ui_rect.h"

namespace ck {

class GameObject;
class Scene;

// The root of a screen-space user interface. Widgets below it are laid out in canvas
// units against the reference resolution, and the canvas scales them to the screen:
// the scale blends the width and height ratios (logarithmically) by MatchWidthOrHeight,
// 0 following the width, 1 the height. The canvas drives its own transform: origin at the
// screen's bottom-left, scaled so that a widget's world position is its screen position.
// A canvas sits on a root object.
class Canvas final : public Behaviour<Canvas> {
 public:
  glm::vec2 ReferenceResolution() const { return referenceResolution_; }
  void ReferenceResolution(glm::vec2 resolution);
  float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
  void MatchWidthOrHeight(float match);
  // Canvases with a higher order are drawn, and hit, above the others.
  int SortOrder() const { return sortOrder_; }
  void SortOrder(int order) { sortOrder_ = order; }
  // The player's interface scale on top of the fit to the screen, from 1 (as laid out)
  // to 2 (every widget and text twice as big, so the canvas has half the units).
  static constexpr float kMinInterfaceScale = 1.0f;
  static constexpr float kMaxInterfaceScale = 2.0f;
  float InterfaceScale() const { return interfaceScale_; }
  void InterfaceScale(float scale);

  // The scene's screen size (see Screen).
  glm::vec2 ScreenSize() const;
  float ScaleFactor() const;
  // The canvas's extent in canvas units: the screen size over the scale factor.
  glm::vec2 Size() const;
  // The part of it clear of the screen's safe-area insets (Screen), in canvas units: the
  // box its screens are laid out in, so no button or text sits under a notch.
  UiRect::Box SafeBox() const;

  void Start() override;
  void Update() override;

  // Puts the transform where the layout expects it.
  void Place() const;
  // Brings every widget below the canvas in line with the screen. Each frame does it when
  // something it depends on changed: the canvas's size, its tree, a widget's anchors,
  // size or pivot, a widget made. (A widget moved by its transform, or given a new
  // anchored position, places itself; reading a widget brings it in line first.)
  void Layout() const;
  // Shown objects below the canvas, the canvas's own first, in drawing order: parents
  // before children, earlier siblings before later ones. Later ones are drawn on top.
  std::vector<GameObject*> DrawOrder() const;
  void DrawOrder(std::vector<GameObject*>& shown) const;  // into a kept list
  // The scene's shown root canvases, bottom-most first.
  static std::vector<Canvas*> InDrawOrder(const Scene& scene);
  static void InDrawOrder(const Scene& scene, std::vector<Canvas*>& roots);  // into a kept list

 private:
  void LayOutBelow(const GameObject& object, const UiRect::Box& box) const;

  // What the last layout was made for.
  struct LaidOutFor {
    glm::vec2 size{-1.0f};
    glm::vec2 safeMin{0.0f};
    glm::vec2 safeSize{0.0f};
    std::uint64_t tree = 0;
    std::uint64_t changes = 0;
    bool operator==(const LaidOutFor&) const = default;
  };
  LaidOutFor For() const;
  mutable LaidOutFor laidOutFor_;

  glm::vec2 referenceResolution_{1920.0f, 1080.0f};
  float matchWidthOrHeight_ = 0.5f;
  int sortOrder_ = 0;
  float interfaceScale_ = 1.0f;
};

}  // namespace ck
