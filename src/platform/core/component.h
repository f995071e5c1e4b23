#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "platform/core/clock.h"
#include "platform/core/routine.h"

namespace ck {

class Collider;
class Collision;
class GameObject;
class Scene;
class Transform;

// The per-frame hooks a component type overrides; the scene keeps a list per hook, so a
// frame walks only the components that have something to do in it.
enum class Hook : std::uint8_t { None = 0, Update = 1, FixedUpdate = 2, All = 3 };
constexpr Hook operator|(Hook a, Hook b) { return Hook(std::uint8_t(a) | std::uint8_t(b)); }
constexpr bool Has(Hook set, Hook hook) { return (std::uint8_t(set) & std::uint8_t(hook)) != 0; }

// A behaviour of a scene object. The scene calls the hooks below; see
// docs/architecture.md for their order. Derive through Behaviour<T>, which supplies Clone.
class Component {
 public:
  Component() = default;
  // A copy starts fresh: same field values, no owner, not yet awake or started.
  Component(const Component& other) : enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual std::unique_ptr<Component> Clone() const = 0;
  // The per-frame hooks this component's class overrides. Every hook unless the class
  // says otherwise: Behaviour<T> (and the other bases that supply Clone) work it out.
  virtual Hook Hooks() const { return Hook::All; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collision& /*collision*/) {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  const Clock& Time() const;

  bool Enabled() const { return enabled_; }
  void Enabled(bool enabled);
  bool IsActiveAndEnabled() const;

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle routine);
  void StopAllRoutines();

 private:
  friend class GameObject;
  friend class Scene;

  // Marks a component that may be due to Start (see Scene::RunStarts).
  void NotifyEnabled();

  GameObject* owner_ = nullptr;
  std::uint64_t order_ = 0;  // creation order in its scene
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool pendingStart_ = false;    // in the scene's list of components that may be due to Start
};

// The hooks that `Derived` (or a base between it and Component) overrides, for the
// component whose dynamic type is exactly `Derived`; any other type gets every hook.
template <class Derived>
Hook HooksOf(const Component& component) {
  if (typeid(component) != typeid(Derived)) return Hook::All;
  Hook hooks = Hook::None;
  if constexpr (!std::is_same_v<decltype(&Derived::Update), void (Component::*)()>) hooks = hooks | Hook::Update;
  if constexpr (!std::is_same_v<decltype(&Derived::FixedUpdate), void (Component::*)()>)
    hooks = hooks | Hook::FixedUpdate;
  return hooks;
}

}  // namespace ck
