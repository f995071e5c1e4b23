#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object_registry.h"
#include "platform/core/transform.h"

namespace ck {

class Scene;

// A scene object: a name, a tag, a layer, an active flag, a transform and components.
// Created and removed only through its Scene.
class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& Name() const { return name_; }
  void Name(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void Tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void Layer(int layer) {
    layer_ = layer;
    transform_.LayerChanged();
  }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Showing runs Awake (the first time) and OnEnable; hiding runs OnDisable at once and
  // stops the routines of the object and its children.
  void SetActive(bool active);
  // How often the object has become active in the hierarchy: a pooled object shown again
  // counts anew, so what follows its pose (drawing between physics steps) can tell a
  // reappearance from a move.
  std::uint32_t Activations() const { return activations_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  ObjectHandle Handle() const { return handle_; }
  bool Removed() const { return removed_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
  }

  // Searches this object, then its children depth-first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.Children()) {
      if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }

  // Searches this object, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* node = &transform_; node; node = node->Parent()) {
      if (T* found = node->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_) {
      if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    for (Transform* child : transform_.Children()) child->gameObject().CollectInChildren(found, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component);
  // Brings activeInHierarchy_ of this subtree in line with the flags, with notifications.
  void RefreshActivation();
  void Activate();
  void Deactivate();

  Scene* scene_;
  ObjectHandle handle_;
  // The object this one was copied from, on the root of a copy (Scene::Instantiate): its
  // memory goes back to that original's copies once removed (Scene, "recycling").
  ObjectHandle copiedFrom_;
  // While removed and kept for the next copy (on the root): the objects below it in the
  // order a copy makes them. Its place in that order while being put there.
  std::vector<std::unique_ptr<GameObject>> keptBelow_;
  std::size_t keptPlace_ = 0;
  bool kept_ = false;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool removed_ = false;
  std::uint32_t activations_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace ck
