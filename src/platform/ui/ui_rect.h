#pragma once

#include <atomic>
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/base/screen_rect.h"
#include "platform/core/behaviour.h"

namespace ck {

class Canvas;

// Where a widget sits: anchors (fractions of the parent's rectangle), the pivot's offset
// from the anchors (anchored position, canvas units), the size beyond the anchors' span
// (size delta) and the pivot (a fraction of its own rectangle). With both anchors on one
// point the size delta is simply the size.
//
// The layout drives the node's transform, so a widget's world position is its pivot on
// the screen in pixels and its scale scales what is drawn. Moving the transform (a tween,
// a marker placed at a projected point) moves the anchored position by as much, so both
// ways of placing a widget agree.
class UiRect final : public Behaviour<UiRect> {
 public:
  glm::vec2 AnchorMin() const { return anchorMin_; }
  void AnchorMin(glm::vec2 anchor);
  glm::vec2 AnchorMax() const { return anchorMax_; }
  void AnchorMax(glm::vec2 anchor);
  // Both anchors at one point of the parent.
  void Anchor(glm::vec2 point);
  glm::vec2 AnchoredPosition() const;
  void AnchoredPosition(glm::vec2 position);
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  void SizeDelta(glm::vec2 delta);
  glm::vec2 Pivot() const { return pivot_; }
  void Pivot(glm::vec2 pivot);
  // The smallest box the widgets inside are known to fit (0 in an axis: any). When the
  // parent gives less, the widgets are laid out in a box enlarged evenly until it holds
  // this size, and the node is scaled down by as much, so the widget covers what its
  // anchors give and everything inside shrinks to fit. A screen sets it so that a large
  // interface scale enlarges it only as far as the window holds it.
  glm::vec2 MinimumSize() const { return minimumSize_; }
  void MinimumSize(glm::vec2 size);
  // The factor, at most 1, by which the minimum size shrinks the node; 1 when it fits.
  float FitScale() const;

  // The rectangle's size in canvas units (for a widget shrunk to its minimum size, the
  // enlarged box its widgets are laid out in); setting it adjusts the size delta, so it
  // sets the size the anchors give, before any shrink.
  glm::vec2 Size() const;
  void Size(glm::vec2 size);
  // The rectangle on the screen in pixels, with the nodes' scales applied. A rotated
  // widget gives the box around its corners.
  ck::ScreenRect ScreenRect() const;
  // The pivot on the screen in pixels.
  glm::vec2 ScreenPosition() const;
  void ScreenPosition(glm::vec2 position);
  ck::Canvas* OwningCanvas() const;

  // Folds outside moves of the transform into the layout and places the node.
  void Sync() const;

  // Counts what may move widgets besides the one changed (a widget made or copied, its
  // anchors, size or pivot set), so that a canvas lays out again only after a change.
  static std::uint64_t LayoutChanges() { return layoutChanges_.load(std::memory_order_relaxed); }
  static void LayoutChanged() { layoutChanges_.fetch_add(1, std::memory_order_relaxed); }

  // A rectangle in the parent's space: its corner and size.
  struct Box {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
  };
  // The same, for a layout pass that walks down from the canvas and knows the parent's box.
  void SyncIn(const Box& parent) const;
  Box OwnBoxIn(const Box& parent) const;

 private:
  Box ParentBox() const;
  Box OwnBox() const;
  glm::vec2 AnchorReference(const Box& parent) const;
  glm::vec2 AnchoredSize(const Box& parent) const;
  float FitScaleIn(const Box& parent) const;
  bool DrivenByCanvas() const;
  void SyncChain() const;
  static void SyncFromCanvas(const Transform* node);

  // Made or copied along with the widget: either is a change of the layout.
  struct NewWidget {
    NewWidget() { LayoutChanged(); }
    NewWidget(const NewWidget&) { LayoutChanged(); }
    NewWidget& operator=(const NewWidget&) {  // a recopied widget is new too
      LayoutChanged();
      return *this;
    }
  };

  static inline std::atomic<std::uint64_t> layoutChanges_{0};  // shared by every scene, any thread
  [[no_unique_address]] NewWidget newWidget_;
  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  mutable glm::vec2 anchoredPosition_{0.0f};
  glm::vec2 sizeDelta_{100.0f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 minimumSize_{0.0f};
  mutable glm::vec3 placedAt_{0.0f};  // the local position the layout last gave the node
  mutable bool placed_ = false;
};

}  // namespace ck
