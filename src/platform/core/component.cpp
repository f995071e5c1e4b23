/*
 * Reaches the scene through the owning object, and turns changes of the enabled flag into OnEnable
 * and OnDisable calls. transform(), scene() and Time() dereference the owner and need one to be
 * set; the enabling and routine methods test for it first.
 */
#include "platform/core/component.h"

#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

Transform& Component::transform() const { return owner_->transform(); }

Scene& Component::scene() const { return owner_->scene(); }

const Clock& Component::Time() const { return owner_->scene().Time(); }

bool Component::IsActiveAndEnabled() const {
  return owner_ && enabled_ && owner_->ActiveInHierarchy() && !owner_->Removed();
}

void Component::Enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The new flag is already stored, so a component not yet awake or on an inactive object keeps
  // the setting without a hook being called here.
  if (!owner_ || !awoken_ || !owner_->ActiveInHierarchy()) return;
  if (enabled && !enableNotified_) {
    // Set before the hook runs: if OnEnable calls Enabled(false), the nested call finds it set and
    // delivers the matching OnDisable.
    enableNotified_ = true;
    NotifyEnabled();
    Scene::Guarded(*this, "OnEnable", [this] { OnEnable(); });
  } else if (!enabled && enableNotified_) {
    enableNotified_ = false;
    Scene::Guarded(*this, "OnDisable", [this] { OnDisable(); });
  }
}

void Component::NotifyEnabled() {
  // Keeps a component switched off and on again from being listed twice, or after it has started.
  if (started_ || pendingStart_) return;
  pendingStart_ = true;
  owner_->scene().AddPendingStart(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_ || !owner_->ActiveInHierarchy() || owner_->Removed()) {
    Log::Warning("routine not started: \"" + (owner_ ? owner_->Name() : std::string("?")) + "\" is not active");
    return {};
  }
  return scene().Routines().Start(*this, std::move(routine), scene().Time());
}

void Component::StopRoutine(RoutineHandle routine) {
  if (owner_ && routine) scene().Routines().Stop(routine);
}

void Component::StopAllRoutines() {
  if (owner_) scene().Routines().StopAll(*this);
}

}  // namespace ck
