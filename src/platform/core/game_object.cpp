/*
 * Keeps each object's activeInHierarchy_ in step with its own flag and its ancestors, and turns
 * changes of it into component hooks. SetActive leads to RefreshActivation, which runs Activate or
 * Deactivate if the scene is live, then descends to the children. Attach takes a late component
 * through the same Awake and OnEnable sequence.
 */
#include "platform/core/game_object.h"

#include "platform/core/scene.h"

namespace ck {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), handle_(ObjectRegistry::Register(this)), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() { ObjectRegistry::Release(handle_); }

void GameObject::SetActive(bool active) {
  if (removed_) return;
  activeSelf_ = active;
  RefreshActivation();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  added.owner_ = this;
  components_.push_back(std::move(component));
  scene_->Register(added);
  // Otherwise waking is left to Activate, which runs when the object next becomes active in a live
  // scene.
  if (!scene_->live_ || !activeInHierarchy_ || removed_) return;
  added.awoken_ = true;
  Scene::Guarded(added, "Awake", [&added] { added.Awake(); });
  // Awake may have disabled the component or hidden the object. If it hid and reshowed the object,
  // Activate has already sent OnEnable.
  if (added.enabled_ && activeInHierarchy_ && !added.enableNotified_) {
    added.enableNotified_ = true;
    added.NotifyEnabled();
    Scene::Guarded(added, "OnEnable", [&added] { added.OnEnable(); });
  }
}

void GameObject::RefreshActivation() {
  const Transform* parent = transform_.Parent();
  const bool shouldBeActive = activeSelf_ && !removed_ && (!parent || parent->gameObject().activeInHierarchy_);
  // Children depend on this object only through this flag, so an unchanged value ends the descent.
  if (shouldBeActive == activeInHierarchy_) return;
  activeInHierarchy_ = shouldBeActive;
  if (shouldBeActive) ++activations_;
  if (scene_->live_) {
    if (shouldBeActive)
      Activate();
    else
      Deactivate();
  }
  for (Transform* child : transform_.Children()) child->gameObject().RefreshActivation();
}

// Awake (first time only) then OnEnable, component by component. A hook that hides the
// object stops the rest.
void GameObject::Activate() {
  // Indexed because a hook may add components and grow the vector; Attach wakes those itself, and
  // their flags stop a repeat here.
  for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component& component = *components_[i];
    if (!component.awoken_) {
      component.awoken_ = true;
      Scene::Guarded(component, "Awake", [&component] { component.Awake(); });
    }
    if (component.enabled_ && activeInHierarchy_ && !component.enableNotified_) {
      component.enableNotified_ = true;
      component.NotifyEnabled();
      Scene::Guarded(component, "OnEnable", [&component] { component.OnEnable(); });
    }
  }
}

void GameObject::Deactivate() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    // Outside the enableNotified_ test, so a disabled component's routines stop too.
    scene_->Routines().StopAll(component);
    if (component.enableNotified_) {
      component.enableNotified_ = false;
      Scene::Guarded(component, "OnDisable", [&component] { component.OnDisable(); });
    }
  }
}

}  // namespace ck

namespace ck::ref_detail {
ObjectHandle HandleOf(const GameObject& object) { return object.Handle(); }
ObjectHandle HandleOf(const Component& component) { return component.gameObject().Handle(); }
ObjectHandle HandleOf(const Transform& transform) { return transform.gameObject().Handle(); }
}  // namespace ck::ref_detail
