/*
 * Plays the states of a shared AnimatorController and fires named clip events on the way. Update
 * hands the frame's time to Step, which takes transitions and moves time_ through the current
 * state, counted in cycles: 1.5 is halfway through the second. The setters just write parameter
 * values, which the transitions read when Step runs. Event handlers may call back into the
 * animator, so Play, Controller and a reset in OnEnable raise stamp_, and a Step under way stops
 * when it sees the change. After a reset state_ is -1 until Step or Play enters a state.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

namespace {

using Test = AnimatorController::Test;

// Slack for comparing times in cycles. Without it, rounding could make an event or exit point just
// reached look as if it were still ahead.
constexpr double kTimeTolerance = 1e-9;
// Instant transitions that keep firing (A to B to A on bools) would never let a frame end.
constexpr int kMaxSwitchesPerStep = 16;
// At absurd rates the events of at most this many cycles run in one step.
constexpr double kMaxCyclesPerStep = 1000.0;

// CurrentState returns a reference, so the empty name has to outlive the call.
const std::string kNoState;

bool Passes(Test test, double value, bool flag, float threshold) {
  switch (test) {
    case Test::IsTrue:
      return flag;
    case Test::IsFalse:
      return !flag;
    case Test::Greater:
      return value > threshold;
    case Test::Less:
      return value < threshold;
    case Test::Equal:
      // The threshold loses its fraction first: 2.7 compares as 2, and -2.7 as -2.
      return value == std::trunc(threshold);
    case Test::NotEqual:
      return value != std::trunc(threshold);
  }
  return false;
}

const char* KindName(AnimatorController::ParameterKind kind) {
  switch (kind) {
    case AnimatorController::ParameterKind::Bool:
      return "bool";
    case AnimatorController::ParameterKind::Float:
      return "float";
    case AnimatorController::ParameterKind::Integer:
      return "integer";
    case AnimatorController::ParameterKind::Trigger:
      return "trigger";
  }
  return "?";
}

}  // namespace

// Swaps the controller and restarts play, but a parameter found in both under the same name and
// kind keeps its value; the others start from their defaults.
void Animator::Controller(std::shared_ptr<const AnimatorController> controller) {
  // Worked out aside, then copied into the animator's own list, whose memory stays.
  thread_local std::vector<Value> values;
  // The list is shared by the animators of a thread and may still hold the last one's values.
  values.clear();
  if (controller) {
    for (const auto& parameter : controller->Parameters()) {
      Value value{parameter.defaultValue, parameter.defaultValue != 0.0f};
      const int old = controller_ ? controller_->FindParameter(parameter.name) : -1;
      if (old >= 0 && controller_->Parameters()[static_cast<std::size_t>(old)].kind == parameter.kind) {
        value = values_[static_cast<std::size_t>(old)];
      }
      values.push_back(value);
    }
  }
  // Replaced only now, because the loop above looks up the old parameters and values.
  controller_ = std::move(controller);
  values_.assign(values.begin(), values.end());
  state_ = -1;
  time_ = 0.0;
  entered_ = false;
  ++stamp_;
}

// NaN leaves the speed as it was, and a negative speed becomes 0, so a clip cannot run backwards.
void Animator::Speed(float speed) { speed_ = std::isnan(speed) ? speed_ : std::max(speed, 0.0f); }

void Animator::SetBool(std::string_view name, bool value) {
  if (int slot = Slot(name, Kind::Bool, "bool"); slot >= 0) values_[static_cast<std::size_t>(slot)].flag = value;
}

bool Animator::GetBool(std::string_view name) const {
  const int slot = Slot(name, Kind::Bool, "bool");
  return slot >= 0 && values_[static_cast<std::size_t>(slot)].flag;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int slot = Slot(name, Kind::Float, "float"); slot >= 0) values_[static_cast<std::size_t>(slot)].number = value;
}

float Animator::GetFloat(std::string_view name) const {
  const int slot = Slot(name, Kind::Float, "float");
  return slot >= 0 ? static_cast<float>(values_[static_cast<std::size_t>(slot)].number) : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (int slot = Slot(name, Kind::Integer, "integer"); slot >= 0)
    values_[static_cast<std::size_t>(slot)].number = value;
}

int Animator::GetInteger(std::string_view name) const {
  const int slot = Slot(name, Kind::Integer, "integer");
  return slot >= 0 ? static_cast<int>(values_[static_cast<std::size_t>(slot)].number) : 0;
}

// The flag stays up across frames until a transition that tests it is taken or ResetTrigger lowers
// it, so a trigger set early can wait for its state.
void Animator::SetTrigger(std::string_view name) {
  if (int slot = Slot(name, Kind::Trigger, "trigger"); slot >= 0) values_[static_cast<std::size_t>(slot)].flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (int slot = Slot(name, Kind::Trigger, "trigger"); slot >= 0) values_[static_cast<std::size_t>(slot)].flag = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const int slot = Slot(name, Kind::Trigger, "trigger");
  return slot >= 0 && values_[static_cast<std::size_t>(slot)].flag;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

const std::string& Animator::CurrentState() const {
  if (!controller_ || controller_->States().empty()) return kNoState;
  return Current().name;
}

float Animator::NormalizedTime() const { return static_cast<float>(time_); }

float Animator::ClipTime() const {
  if (!controller_ || controller_->States().empty()) return 0.0f;
  const AnimatorController::State& state = Current();
  // A looping state wraps and any other holds at its end: at time 2.25 with a 2 s clip, a loop
  // gives 0.5 s and a single play gives 2 s.
  const double cycle = state.loop ? time_ - std::floor(time_) : std::min(time_, 1.0);
  return static_cast<float>(cycle * state.length);
}

void Animator::Play(std::string_view name) {
  const int state = controller_ ? controller_->FindState(name) : -1;
  if (state < 0) {
    Warn(name, "no state \"" + std::string(name) + "\" to play");
    return;
  }
  // Restarts the state even if it is the current one. Its entry events wait for the next Step.
  Enter(state);
  ++stamp_;
}

// Creates an empty event on first use, so actions can be attached by name ahead of the clip;
// FindEvent only looks.
SceneEvent& Animator::Event(std::string_view name) {
  auto found = events_.byName.find(name);
  if (found == events_.byName.end()) found = events_.byName.emplace(std::string(name), SceneEvent{}).first;
  return found->second;
}

const SceneEvent* Animator::FindEvent(std::string_view name) const {
  auto found = events_.byName.find(name);
  return found != events_.byName.end() ? &found->second : nullptr;
}

// A recopy assigns the template's events to the same names: each list keeps its memory.
Animator::EventTable& Animator::EventTable::operator=(const EventTable& other) {
  if (this == &other) return *this;
  const bool sameNames = std::equal(byName.begin(), byName.end(), other.byName.begin(), other.byName.end(),
                                    [](const auto& a, const auto& b) { return a.first == b.first; });
  if (!sameNames) {
    byName = other.byName;
    return *this;
  }
  auto to = byName.begin();
  for (auto from = other.byName.begin(); from != other.byName.end(); ++from, ++to) to->second = from->second;
  return *this;
}

// Each pass: the state's entry events, then instant transitions; then the clip plays on
// up to the next exit point that would fire, or to the end of the step.
void Animator::Step(Seconds elapsed) {
  const std::shared_ptr<const AnimatorController> controller = controller_;  // a handler may swap it
  if (!controller || controller->States().empty()) return;
  const std::uint64_t stamp = stamp_;
  if (state_ < 0) Enter(controller->DefaultState());
  // NaN or negative time counts as none, yet entry events and instant transitions still run.
  double remaining = std::isnan(elapsed.value) ? 0.0 : std::max(elapsed.value, 0.0);
  for (int pass = 0; pass < kMaxSwitchesPerStep; ++pass) {
    if (!entered_) {
      // Marked before firing, so a step cut short by a handler does not later fire the entry
      // events again from the first.
      entered_ = true;
      for (const auto& event : controller->Events(state_)) {
        // Stopping here relies on the controller listing a state's events in order of time.
        if (event.normalizedTime > 0.0f) break;
        Fire(event.name);
        if (Interrupted(stamp, controller.get())) return;
      }
    }
    // An instant transition uses up no time; the next pass fires the new state's entry events with
    // the same remainder.
    if (TryTransition()) continue;
    const double rate = Rate();
    if (remaining <= 0.0 || rate <= 0.0) return;
    const double length = Current().length;
    // Seconds become cycles: 0.1 s at rate 2 on a 0.5 s clip adds 0.4.
    const double end = time_ + remaining * rate / length;
    const std::optional<Exit> exit = NextExit(end);
    const double from = time_;
    // Events up to the exit point fire before the transition is taken.
    if (!AdvanceTo(exit ? exit->at : end) || Interrupted(stamp, controller.get())) return;
    if (!exit) return;
    // Cycles back into seconds: going from 0.2 to 0.5 in a 2 s clip at rate 1 uses 0.6 s, and the
    // rest is left for the next state.
    remaining = std::max(0.0, remaining - (exit->at - from) * length / rate);
    // Tested again because a handler fired on the way may have changed a parameter. If it no
    // longer holds, the next pass plays on from here.
    if (Holds(*exit->transition)) Take(*exit->transition);
  }
  Warn("<transitions>", "transitions keep firing within one frame; the rest of the frame is skipped");
}

// Carries out the reset OnDisable asked for. Parameters keep their values; only the place in the
// states is lost.
void Animator::OnEnable() {
  if (!resetOnEnable_) return;
  resetOnEnable_ = false;
  state_ = -1;
  time_ = 0.0;
  entered_ = false;
  ++stamp_;
}

void Animator::Update() { Step(unscaled_ ? Time().unscaledDeltaTime : Time().deltaTime); }

// Asks for a reset only when the object itself went inactive; switching off just this component
// keeps the place.
void Animator::OnDisable() { resetOnEnable_ = !keepStateOnDisable_ && !gameObject().ActiveInHierarchy(); }

// Finds the index of a parameter's value, or warns and returns -1 when the controller, the name or
// the kind is not right. Setters then do nothing and getters give false or 0.
int Animator::Slot(std::string_view name, Kind kind, const char* use) const {
  if (!controller_) {
    Warn(name, std::string("no controller for ") + use + " \"" + std::string(name) + "\"");
    return -1;
  }
  const int slot = controller_->FindParameter(name);
  if (slot < 0) {
    Warn(name, std::string("no ") + use + " parameter \"" + std::string(name) + "\"");
    return -1;
  }
  const Kind actual = controller_->Parameters()[static_cast<std::size_t>(slot)].kind;
  if (actual != kind) {
    Warn(name, "parameter \"" + std::string(name) + "\" is a " + KindName(actual) + ", not a " + use);
    return -1;
  }
  return slot;
}

void Animator::Warn(std::string_view name, const std::string& text) const {
  // One warning per name keeps a call made every frame from filling the log. The name alone is the
  // key, so a second, different problem under it stays silent.
  if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return;
  warned_.emplace_back(name);
  Log::Warning("animator on \"" + gameObject().Name() + "\": " + text);
}

// Needs a controller with at least one state. Before a state is entered, the default one stands
// in.
const AnimatorController::State& Animator::Current() const {
  const int state = state_ >= 0 ? state_ : controller_->DefaultState();
  return controller_->States()[static_cast<std::size_t>(state)];
}

// Leaves stamp_ alone, so a transition taken by Step itself does not look like an interruption.
void Animator::Enter(int state) {
  state_ = state;
  time_ = 0.0;
  entered_ = false;
}

bool Animator::Holds(const Transition& transition) const {
  // An empty list of conditions holds, which makes the transition unconditional.
  return std::all_of(transition.conditions.begin(), transition.conditions.end(), [this](const auto& condition) {
    const Value& value = values_[static_cast<std::size_t>(condition.parameter)];
    return Passes(condition.test, value.number, value.flag, condition.threshold);
  });
}

void Animator::Take(const Transition& transition) {
  for (const auto& condition : transition.conditions) {
    // Only the triggers this transition tests are used up; others stay set for later ones.
    if (controller_->Parameters()[static_cast<std::size_t>(condition.parameter)].kind == Kind::Trigger) {
      values_[static_cast<std::size_t>(condition.parameter)].flag = false;
    }
  }
  Enter(transition.to);
}

bool Animator::TryTransition() {
  const auto& transitions = controller_->Transitions();
  for (const Transition& transition : transitions) {
    // Transitions with from -1 start in any state and come before the state's own. Within each
    // group the first in the list that holds wins.
    if (transition.from != -1 || (transition.to == state_ && !transition.canTransitionToSelf)) continue;
    if (!Holds(transition)) continue;
    Take(transition);
    return true;
  }
  const bool loop = Current().loop;
  for (const Transition& transition : transitions) {
    if (transition.from != state_) continue;
    // Outside a loop, an exit time already passed stays due, so a condition met late still leads
    // out. In a loop the transition waits for NextExit to find the next crossing.
    const bool due = !transition.hasExitTime || (!loop && time_ + kTimeTolerance >= transition.exitTime);
    if (!due || !Holds(transition)) continue;
    Take(transition);
    return true;
  }
  return false;
}

std::optional<Animator::Exit> Animator::NextExit(double until) const {
  std::optional<Exit> next;
  const bool loop = Current().loop;
  for (const Transition& transition : controller_->Transitions()) {
    if (transition.from != state_ || !transition.hasExitTime || !Holds(transition)) continue;
    double at = transition.exitTime;
    // Finds the first crossing after time_: with exit time 0.75, time 0.2 gives 0.75 and time 2.9
    // gives 3.75. The max keeps an exit time above 1 from being pulled into an earlier cycle.
    if (loop) at += std::max(0.0, std::floor(time_ + kTimeTolerance - transition.exitTime) + 1.0);
    if (at <= time_ + kTimeTolerance || at > until) continue;
    // On a tie the transition listed first is kept.
    if (!next || at < next->at) next = Exit{&transition, at};
  }
  return next;
}

double Animator::Rate() const {
  const AnimatorController::State& state = Current();
  double rate = static_cast<double>(speed_) * state.speed;
  const int parameter = controller_->SpeedParameter(state_);
  if (parameter >= 0) rate *= values_[static_cast<std::size_t>(parameter)].number;
  // NaN or a negative product means standing still; Step then ends without moving the clip.
  return std::isnan(rate) ? 0.0 : std::max(rate, 0.0);
}

bool Animator::AdvanceTo(double to) {
  const double from = time_;
  // Moved before the events fire, so a handler that reads the time sees the end of this stretch.
  time_ = to;
  // Holds the controller while its event list is walked, since a handler may swap it.
  const std::shared_ptr<const AnimatorController> controller = controller_;
  const std::uint64_t stamp = stamp_;
  const auto& events = controller->Events(state_);
  if (events.empty()) return true;
  const bool loop = Current().loop;
  // A very long stretch skips its early cycles: going from 0 to 5000 starts at 4000.
  const double firstCycle = loop ? std::max(0.0, std::floor(std::max(from, to - kMaxCyclesPerStep))) : 0.0;
  const double lastCycle = loop ? std::floor(to + kTimeTolerance) : 0.0;
  // Counted as well: far enough along, adding 1 no longer changes a double.
  double cycle = firstCycle;
  for (int n = 0; n <= static_cast<int>(kMaxCyclesPerStep) && cycle <= lastCycle; ++n, cycle += 1.0) {
    for (const auto& event : events) {
      const double at = cycle + event.normalizedTime;
      // The start is left out and the end taken in, so neighbouring stretches do not share an
      // event: one at 0.5 fires going from 0.3 to 0.5, and not again from 0.5 to 0.7.
      if (at <= from + kTimeTolerance || at > to + kTimeTolerance) continue;
      Fire(event.name);
      if (Interrupted(stamp, controller.get())) return false;
    }
  }
  return true;
}

void Animator::Fire(const std::string& name) {
  const SceneEvent* event = FindEvent(name);
  if (!event || event->Empty()) {
    Warn(name, "clip event \"" + name + "\" has no actions");
    return;
  }
  // As Scene::Guarded, with the hook's name made only when it is needed.
  const auto failed = [&](const char* what) {
    Log::Error("\"" + gameObject().Name() + "\" animation event \"" + name + "\": " + what);
  };
  // A handler that throws is logged, and the animation plays on.
  try {
    event->Invoke();
  } catch (const std::exception& e) {
    failed(e.what());
  } catch (...) {
    failed("unknown error");
  }
}

// True once a handler has called Play, changed the controller or switched the animator off; the
// caller must then leave the state as it finds it.
bool Animator::Interrupted(std::uint64_t stamp, const AnimatorController* controller) const {
  return stamp != stamp_ || controller != controller_.get() || !IsActiveAndEnabled();
}

}  // namespace ck
