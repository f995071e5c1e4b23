#pragma once

#include <memory>

#include "platform/core/clock.h"
#include "platform/core/routine.h"

namespace ck {

class Collider;
class Collision;
class GameObject;
class Scene;
class Transform;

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

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable delivered and not yet matched by OnDisable
};

}  // namespace ck
