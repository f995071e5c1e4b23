/*
 * Fits a tree of widgets to the screen: a scale factor converts between screen and canvas units,
 * and a walk down the tree hands each widget its parent's box. Update compares the sizes and
 * change counters of the last layout with the present ones; if they match it only resets the
 * canvas's own transform, otherwise it lays out the whole tree again. The drawing-order functions
 * list shown objects and root canvases from bottom to top.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/ui/ui_rect.h"

namespace ck {

namespace {

void CollectShown(GameObject& object, std::vector<GameObject*>& shown) {
  // A hidden object ends the walk here, so its whole subtree is left out.
  if (!object.ActiveInHierarchy() || object.Removed()) return;
  shown.push_back(&object);
  for (Transform* child : object.transform().Children()) CollectShown(child->gameObject(), shown);
}

}  // namespace

// At least 1 each way, because ScaleFactor divides by it.
void Canvas::ReferenceResolution(glm::vec2 resolution) { referenceResolution_ = glm::max(resolution, glm::vec2(1.0f)); }

void Canvas::MatchWidthOrHeight(float match) { matchWidthOrHeight_ = std::clamp(match, 0.0f, 1.0f); }

void Canvas::InterfaceScale(float scale) {
  // NaN is tested apart, since std::clamp would return it unchanged.
  interfaceScale_ = std::isnan(scale) ? kMinInterfaceScale : std::clamp(scale, kMinInterfaceScale, kMaxInterfaceScale);
}

glm::vec2 Canvas::ScreenSize() const { return scene().System<Screen>().Size(); }

float Canvas::ScaleFactor() const {
  const glm::vec2 ratio = ScreenSize() / referenceResolution_;
  // Blending logarithms makes opposite ratios cancel: 2 and 0.5 at a match of 0.5 give logs 1 and
  // -1, so the scale is 1, where a plain average would give 1.25.
  const float logScale = std::lerp(std::log2(ratio.x), std::log2(ratio.y), matchWidthOrHeight_);
  return std::exp2(logScale) * interfaceScale_;
}

glm::vec2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

UiRect::Box Canvas::SafeBox() const {
  const Screen::Insets& insets = scene().System<Screen>().SafeInsets();
  const float scale = ScaleFactor();
  // Insets are in screen units, so they are divided by the scale: 40 at scale 2 takes 20 canvas
  // units.
  return {insets.lowerLeft / scale, Size() - (insets.lowerLeft + insets.upperRight) / scale};
}

void Canvas::Start() { Layout(); }

void Canvas::Update() {
  if (For() == laidOutFor_)
    Place();
  else
    Layout();
}

Canvas::LaidOutFor Canvas::For() const {
  const UiRect::Box safe = SafeBox();
  return {Size(), safe.min, safe.size, transform().HierarchyVersion(), UiRect::LayoutChanges()};
}

void Canvas::Place() const {
  Transform& node = transform();
  const float scale = ScaleFactor();
  node.Position(glm::vec3(0.0f));
  node.Rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  node.LocalScale(glm::vec3(scale));
}

void Canvas::Layout() const {
  Place();
  LayOutBelow(gameObject(), SafeBox());
  // Taken after the walk, so a counter that the layout itself moved does not cause another layout
  // next frame.
  laidOutFor_ = For();
}

// Parents before children, each child in the box its parent gives, hidden ones too: one
// walk down instead of every widget looking up its parents' boxes each frame.
void Canvas::LayOutBelow(const GameObject& object, const UiRect::Box& box) const {
  // Both classes are final, so comparing the exact type finds them; a failing
  // dynamic_cast per component was most of a headless frame.
  for (const Transform* child : object.transform().Children()) {
    const GameObject& below = child->gameObject();
    const Canvas* canvas = nullptr;
    for (const auto& component : below.Components()) {
      const Component& each = *component;
      if (typeid(each) == typeid(Canvas)) {
        canvas = static_cast<const Canvas*>(component.get());
        break;
      }
    }
    if (canvas) {  // a nested canvas drives its own node
      LayOutBelow(below, canvas->SafeBox());
      continue;
    }
    const UiRect* first = nullptr;
    for (const auto& component : below.Components()) {
      const Component& each = *component;
      if (typeid(each) != typeid(UiRect)) continue;
      const auto* rect = static_cast<const UiRect*>(component.get());
      if (!first) first = rect;
      rect->SyncIn(box);
    }
    // The first UiRect sets the box for the children, though each one found is synced. An object
    // without a UiRect passes down a default box, not its parent's.
    LayOutBelow(below, first ? first->OwnBoxIn(box) : UiRect::Box{});
  }
}

std::vector<GameObject*> Canvas::DrawOrder() const {
  std::vector<GameObject*> shown;
  DrawOrder(shown);
  return shown;
}

void Canvas::DrawOrder(std::vector<GameObject*>& shown) const {
  shown.clear();
  CollectShown(gameObject(), shown);
}

std::vector<Canvas*> Canvas::InDrawOrder(const Scene& scene) {
  std::vector<Canvas*> roots;
  InDrawOrder(scene, roots);
  return roots;
}

void Canvas::InDrawOrder(const Scene& scene, std::vector<Canvas*>& roots) {
  scene.FindAll<Canvas>(roots);
  std::erase_if(roots, [](const Canvas* canvas) {
    if (!canvas->Enabled()) return true;
    const Transform* parent = canvas->transform().Parent();
    // The search starts at the parent, so a canvas does not find itself and count as nested.
    return parent && parent->gameObject().GetComponentInParent<Canvas>();  // nested: part of its root
  });
  // Stable, as a handful of canvases is sorted in place without a buffer.
  for (std::size_t i = 1; i < roots.size(); ++i) {
    // The strict comparison keeps canvases of equal order as they were found; with <= they would
    // swap.
    for (std::size_t j = i; j > 0 && roots[j]->SortOrder() < roots[j - 1]->SortOrder(); --j)
      std::swap(roots[j], roots[j - 1]);
  }
}

}  // namespace ck
