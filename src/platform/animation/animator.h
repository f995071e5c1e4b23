#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/scene_event.h"

namespace ck {

// Plays an AnimatorController on an object: keeps its parameter values, the current state
// and how far its clip has played, and runs clip events through the action lists bound to
// their names. It advances in its Update, by the frame's game time (nothing moves while
// the time scale is 0) or, when Unscaled, by real time. The renderer poses the object
// from CurrentState() and ClipTime(). See AnimatorController for the playback rules.
//
// A copied animator shares the controller, and its event actions aim at the copy's
// components (they hold them by Ref). Hiding the object sends it back to the default
// state when it is shown again, parameters kept, unless KeepStateOnDisable is set.
class Animator : public Behaviour<Animator> {
 public:
  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
  // Starts over in the new controller's default state; parameters with the same name and
  // type keep their values.
  void Controller(std::shared_ptr<const AnimatorController> controller);
  float Speed() const { return speed_; }
  void Speed(float speed);
  bool Unscaled() const { return unscaled_; }
  void Unscaled(bool unscaled) { unscaled_ = unscaled; }
  bool KeepStateOnDisable() const { return keepStateOnDisable_; }
  void KeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

  // Parameters. A name the controller lacks, or of another type, is logged (once per
  // name) and ignored; reading it gives false or 0.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  // A trigger stays set until a transition that tests it fires, or until reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // The current state's name (the default state's before the first step; empty without
  // a controller).
  const std::string& CurrentState() const;
  bool IsInState(std::string_view name) const { return CurrentState() == name; }
  // Clip time over clip length, counting completed cycles (2.25 is a quarter into the
  // third cycle); a clip that does not loop keeps counting past 1 while it holds.
  float NormalizedTime() const;
  // Seconds into the clip to pose from: wrapped for a looping clip, held at the end for
  // one that does not loop.
  float ClipTime() const;
  // Jumps to a state at time 0, without transitions. An unknown name is logged.
  void Play(std::string_view state);

  // The action list that clip events of this name run.
  SceneEvent& Event(std::string_view name);
  template <class T>
  void BindEvent(std::string_view name, Ref<T> target, void (T::*operation)()) {
    Event(name).Add(target, operation);
  }
  void BindEvent(std::string_view name, std::function<void()> action) { Event(name).Add(std::move(action)); }

  // Advances by `elapsed` of playback: transitions, clip time, events.
  void Step(Seconds elapsed);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  using Kind = AnimatorController::ParameterKind;
  using Transition = AnimatorController::ResolvedTransition;

  struct Value {
    double number = 0.0;  // floats and integers
    bool flag = false;    // bools and triggers
  };
  struct Exit {
    const Transition* transition = nullptr;
    double at = 0.0;  // normalised time of the crossing
  };

  int Slot(std::string_view name, Kind kind, const char* use) const;
  void Warn(std::string_view name, const std::string& text) const;
  const AnimatorController::State& Current() const;
  void Enter(int state);
  bool Holds(const Transition& transition) const;
  void Take(const Transition& transition);
  bool TryTransition();
  std::optional<Exit> NextExit(double until) const;
  double Rate() const;
  // Moves the clip to normalised time `to`, running the events passed on the way.
  // False when an event interrupted playback (removed the object, jumped elsewhere...).
  bool AdvanceTo(double to);
  void Fire(const std::string& name);
  const SceneEvent* FindEvent(std::string_view name) const;
  bool Interrupted(std::uint64_t stamp, const AnimatorController* controller) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  float speed_ = 1.0f;
  bool unscaled_ = false;
  bool keepStateOnDisable_ = false;
  int state_ = -1;        // -1: not started, the default state comes first
  double time_ = 0.0;     // normalised, counting cycles
  bool entered_ = false;  // the state's events at time 0 have run
  bool resetOnEnable_ = false;
  std::uint64_t stamp_ = 0;  // changes when something outside the playback moves it
  struct EventTable {
    std::map<std::string, SceneEvent, std::less<>> byName;
    EventTable() = default;
    EventTable(const EventTable&) = default;
    EventTable& operator=(const EventTable& other);
  };
  EventTable events_;
  mutable std::vector<std::string> warned_;
};

}  // namespace ck
