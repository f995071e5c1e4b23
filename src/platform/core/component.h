#pragma once

#include <cstdint>
#include <memory>
#include <new>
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
  virtual ~Component() = default;

  virtual std::unique_ptr<Component> Clone() const = 0;
  // Makes this component, of a removed copy whose memory the scene keeps, a fresh copy of
  // `original` (of the same type) in place, as Clone would have made it; returns it (it
  // may stand at the same address as a new object). Only when Recyclable.
  virtual Component* Recopy(const Component& /*original*/) { return nullptr; }
  virtual bool Recyclable() const { return false; }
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

 protected:
  // What Recopy assigns: the same as the copy constructor, the field values of `other`
  // and a fresh start (the owner stays).
  Component& operator=(const Component& other) {
    if (this == &other) return *this;
    enabled_ = other.enabled_;
    awoken_ = false;
    started_ = false;
    enableNotified_ = false;
    pendingStart_ = false;
    return *this;
  }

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

// Recopy for a component of exactly the type `Derived`: assigned field by field when the
// type can be (so strings and lists keep their memory), else destroyed and copied anew.
// A type whose copy constructor does more than copy must give the assignment the same
// meaning, or delete it.
template <class Derived>
Component* RecopyAs(Component& self, const Component& original) {
  auto& target = static_cast<Derived&>(self);
  const auto& source = static_cast<const Derived&>(original);
  if constexpr (std::is_copy_assignable_v<Derived>) {
    target = source;
    return &target;
  } else {
    target.~Derived();
    return ::new (static_cast<void*>(&target)) Derived(source);
  }
}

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
