/*
 * Computes a widget's rectangle from its parent's and writes the resulting position, and for
 * fitted widgets the scale, to the transform. Boxes are found by recursion upwards, ParentBox
 * asking the parent's OwnBox until a canvas or a node without a rectangle ends it. SyncIn is where
 * layout and transform meet: it first takes in moves made on the transform since the last placing,
 * then places the node. Setters place the node at once, while the screen queries sync the whole
 * chain from the canvas down, since a stale ancestor would shift the result.
 */
#include "platform/ui/ui_rect.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace ck {

void UiRect::AnchorMin(glm::vec2 anchor) {
  // Compared before storing, so setting the same anchor again does not raise the layout counter.
  const bool changed = anchorMin_ != anchor;
  Sync();
  anchorMin_ = anchor;
  Sync();
  if (changed) LayoutChanged();
}

void UiRect::AnchorMax(glm::vec2 anchor) {
  const bool changed = anchorMax_ != anchor;
  Sync();
  anchorMax_ = anchor;
  Sync();
  if (changed) LayoutChanged();
}

void UiRect::Anchor(glm::vec2 point) {
  const bool changed = anchorMin_ != point || anchorMax_ != point;
  Sync();
  anchorMin_ = anchorMax_ = point;
  Sync();
  if (changed) LayoutChanged();
}

glm::vec2 UiRect::AnchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

void UiRect::AnchoredPosition(glm::vec2 position) {
  // Takes in a pending outside move before the overwrite; otherwise the Sync below would add that
  // move to the new position.
  Sync();
  anchoredPosition_ = position;
  Sync();
}

void UiRect::SizeDelta(glm::vec2 delta) {
  const bool changed = sizeDelta_ != delta;
  Sync();
  sizeDelta_ = delta;
  Sync();
  if (changed) LayoutChanged();
}

void UiRect::Pivot(glm::vec2 pivot) {
  const bool changed = pivot_ != pivot;
  Sync();
  pivot_ = pivot;
  Sync();
  if (changed) LayoutChanged();
}

void UiRect::MinimumSize(glm::vec2 size) {
  const glm::vec2 kept = glm::max(size, glm::vec2(0.0f));
  const bool changed = minimumSize_ != kept;
  minimumSize_ = kept;
  Sync();
  if (changed) LayoutChanged();
}

float UiRect::FitScale() const { return FitScaleIn(ParentBox()); }

glm::vec2 UiRect::Size() const { return OwnBox().size; }

// With anchors spanning a parent 800 wide, a size of 300 stores a delta of 300 - 800 = -500.
void UiRect::Size(glm::vec2 size) { SizeDelta(size - (anchorMax_ - anchorMin_) * ParentBox().size); }

ScreenRect UiRect::ScreenRect() const {
  SyncChain();
  const Box box = OwnBox();
  const glm::vec2 corners[] = {box.min, box.min + glm::vec2(box.size.x, 0.0f), box.min + box.size,
                               box.min + glm::vec2(0.0f, box.size.y)};
  ck::ScreenRect rect{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
  for (glm::vec2 corner : corners) {
    const glm::vec2 onScreen(transform().TransformPoint(glm::vec3(corner, 0.0f)));
    rect.min = glm::min(rect.min, onScreen);
    rect.max = glm::max(rect.max, onScreen);
  }
  return rect;
}

glm::vec2 UiRect::ScreenPosition() const {
  SyncChain();
  return glm::vec2(transform().Position());
}

void UiRect::ScreenPosition(glm::vec2 position) {
  SyncChain();
  // The move is made on the transform, and Sync then folds it into the anchored position.
  transform().Position(glm::vec3(position, transform().Position().z));
  Sync();
}

Canvas* UiRect::OwningCanvas() const { return gameObject().GetComponentInParent<Canvas>(); }

void UiRect::Sync() const {
  if (!DrivenByCanvas()) SyncIn(ParentBox());
}

void UiRect::SyncIn(const Box& parent) const {
  Transform& node = transform();
  const glm::vec3 local = node.LocalPosition();
  // Placed at x = 10 and tweened to 25, the anchored position grows by 15. Before the first
  // placing there is nothing to compare with, so the node's own x and y are overwritten.
  if (placed_) anchoredPosition_ += glm::vec2(local) - glm::vec2(placedAt_);
  const glm::vec3 wanted(AnchorReference(parent) + anchoredPosition_, local.z);
  if (wanted != local) node.LocalPosition(wanted);
  // Only a widget that fits itself owns its scale; others leave it to tweens.
  if (minimumSize_ != glm::vec2(0.0f)) {
    const glm::vec3 scale(FitScaleIn(parent));
    if (node.LocalScale() != scale) node.LocalScale(scale);
  }
  placedAt_ = wanted;
  placed_ = true;
}

// A parent with neither component gives an empty box at the origin, so the size delta alone sets
// the size.
UiRect::Box UiRect::ParentBox() const {
  const Transform* parent = transform().Parent();
  if (!parent) return {};
  const GameObject& above = parent->gameObject();
  if (const Canvas* canvas = above.GetComponent<Canvas>()) return canvas->SafeBox();
  if (const UiRect* rect = above.GetComponent<UiRect>()) return rect->OwnBox();
  return {};
}

UiRect::Box UiRect::OwnBox() const { return OwnBoxIn(ParentBox()); }

UiRect::Box UiRect::OwnBoxIn(const Box& parent) const {
  // Anchors giving 200 x 300 with a minimum of 400 x 300 fit at 0.5, so the box becomes 400 x 600
  // and still covers 200 x 300 once scaled.
  const glm::vec2 size = AnchoredSize(parent) / FitScaleIn(parent);
  return {-pivot_ * size, size};
}

glm::vec2 UiRect::AnchoredSize(const Box& parent) const { return (anchorMax_ - anchorMin_) * parent.size + sizeDelta_; }

float UiRect::FitScaleIn(const Box& parent) const {
  const glm::vec2 size = AnchoredSize(parent);
  float scale = 1.0f;
  for (int axis = 0; axis < 2; ++axis) {
    // An empty or negative size is skipped, as it would give a scale of zero or less.
    if (minimumSize_[axis] > size[axis] && size[axis] > 0.0f) scale = std::min(scale, size[axis] / minimumSize_[axis]);
  }
  return scale;
}

// The anchored position is measured from the point between the anchors that the pivot
// picks, so a pivot at a corner keeps that corner on its anchor as the parent grows.
glm::vec2 UiRect::AnchorReference(const Box& parent) const {
  const glm::vec2 anchor = glm::mix(anchorMin_, anchorMax_, pivot_);
  return parent.min + anchor * parent.size;
}

bool UiRect::DrivenByCanvas() const { return gameObject().GetComponent<Canvas>() != nullptr; }

void UiRect::SyncChain() const { SyncFromCanvas(&transform()); }

// The canvas placed first, then every widget from the outermost down to `node`.
void UiRect::SyncFromCanvas(const Transform* node) {
  if (!node) return;
  const GameObject& object = node->gameObject();
  if (const Canvas* canvas = object.GetComponent<Canvas>()) {
    canvas->Place();
    return;
  }
  SyncFromCanvas(node->Parent());
  if (const UiRect* rect = object.GetComponent<UiRect>()) rect->Sync();
}

}  // namespace ck
