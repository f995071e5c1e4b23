#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace ck {

// The data of an animation controller: parameters, states (each playing one clip of a
// length), transitions between states on parameter conditions, and clip events that call
// operations by name. Animators share one controller; it is immutable once built.
//
// Playback rules (see Animator):
// - A state's clip plays at speed × (its speed parameter, when it names one) × the
//   animator's own speed; a rate below 0 counts as 0. A looping clip wraps; a clip that
//   does not loop holds its last frame while its normalised time keeps counting.
// - A transition without exit time fires as soon as its conditions hold. One with exit
//   time fires when the clip reaches that normalised time (in every cycle of a looping
//   clip, at that point of it) with its conditions holding then; a clip that does not
//   loop may also leave later, once the conditions come to hold. Transitions from any
//   state are tried before those of the current state, each list in order. A transition
//   consumes the triggers its conditions name.
// - Transitions are instant: the next state starts at time 0 at the moment of the switch,
//   with the rest of the frame's time.
// - An event fires when playback passes its time, once per cycle of a looping clip; an
//   event at 0 fires on entering the state.
class AnimatorController {
 public:
  enum class ParameterKind { Bool, Float, Integer, Trigger };
  enum class Test { IsTrue, IsFalse, Greater, Less, Equal, NotEqual };

  struct Parameter {
    std::string name{};
    ParameterKind kind = ParameterKind::Bool;
    float defaultValue = 0.0f;  // a bool is true when it is not 0; triggers start unset
  };
  struct State {
    std::string name{};
    float length = 1.0f;  // seconds of the clip at rate 1
    bool loop = true;
    float speed = 1.0f;
    std::string speedParameter{};  // a float that scales the rate; empty for none
  };
  struct Condition {
    std::string parameter{};
    Test test = Test::IsTrue;  // IsTrue for a set trigger; Greater/Less for floats; any of the last four for integers
    float threshold = 0.0f;

    // A set trigger, or a true bool.
    static Condition If(std::string parameter) { return {std::move(parameter), Test::IsTrue, 0.0f}; }
    static Condition IfNot(std::string parameter) { return {std::move(parameter), Test::IsFalse, 0.0f}; }
    static Condition Greater(std::string parameter, float threshold) {
      return {std::move(parameter), Test::Greater, threshold};
    }
    static Condition Less(std::string parameter, float threshold) {
      return {std::move(parameter), Test::Less, threshold};
    }
  };
  struct Transition {
    std::string from{};  // empty: from any state
    std::string to{};
    std::vector<Condition> conditions{};
    bool hasExitTime = false;
    float exitTime = 1.0f;             // normalised time of the clip
    bool canTransitionToSelf = false;  // for transitions from any state
  };
  struct Event {
    std::string state{};
    float time = 0.0f;
    bool inSeconds = false;  // time in seconds of the clip rather than normalised
    std::string name{};
  };

  // The forms the animator runs on, with names resolved to indexes.
  struct ResolvedCondition {
    int parameter = 0;
    Test test = Test::IsTrue;
    float threshold = 0.0f;
  };
  struct ResolvedTransition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<ResolvedCondition> conditions{};
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool canTransitionToSelf = false;
  };
  struct ResolvedEvent {
    float normalizedTime = 0.0f;
    std::string name{};
  };

  // Each adder checks its entry against what is there and throws std::invalid_argument
  // with a message that names the problem. States come before the transitions and
  // events that name them. The first state is the default one.
  AnimatorController& AddBool(std::string name, bool defaultValue = false);
  AnimatorController& AddFloat(std::string name, float defaultValue = 0.0f);
  AnimatorController& AddInteger(std::string name, int defaultValue = 0);
  AnimatorController& AddTrigger(std::string name);
  AnimatorController& AddParameter(Parameter parameter);
  AnimatorController& AddState(State state);
  AnimatorController& AddState(std::string name, float length, bool loop = true, std::string speedParameter = {});
  AnimatorController& AddTransition(const Transition& transition);
  // A transition that fires as soon as its conditions hold; `from` empty for any state.
  AnimatorController& AddTransition(std::string from, std::string to, std::vector<Condition> conditions);
  // A transition that waits for the clip to reach `exitTime` (normalised).
  AnimatorController& AddExitTransition(std::string from, std::string to, float exitTime = 1.0f,
                                        std::vector<Condition> conditions = {});
  AnimatorController& AddEvent(Event event);
  AnimatorController& AddEvent(std::string state, float normalizedTime, std::string name);
  AnimatorController& DefaultState(std::string_view name);

  // Reads a controller from tuning data:
  //   {"parameters": [{"name": "Shot", "type": "bool"|"float"|"int"|"trigger", "default": 0}],
  //    "states": [{"name": "Shoot", "length": 0.5, "loop": true, "speed": 1, "speedParameter": "Speed"}],
  //    "defaultState": "Idle",
  //    "transitions": [{"from": "Idle" (absent: any state), "to": "Shoot", "hasExitTime": false,
  //                     "exitTime": 1, "canTransitionToSelf": false,
  //                     "conditions": [{"parameter": "Shot", "test": "true"|"false"|">"|"<"|"=="|"!=",
  //                                     "threshold": 0}]}],
  //    "events": [{"state": "Shoot", "time": 0.5, "seconds": false, "name": "Shot"}]}
  // A mistake throws std::invalid_argument naming `where` and the JSON path.
  static AnimatorController FromJson(const nlohmann::json& data, std::string_view where = "controller");

  const std::vector<Parameter>& Parameters() const { return parameters_; }
  const std::vector<State>& States() const { return states_; }
  int DefaultState() const { return defaultState_; }
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  int SpeedParameter(int state) const { return speedParameters_[static_cast<std::size_t>(state)]; }
  const std::vector<ResolvedTransition>& Transitions() const { return transitions_; }
  // A state's events, earliest first.
  const std::vector<ResolvedEvent>& Events(int state) const { return events_[static_cast<std::size_t>(state)]; }

 private:
  ResolvedCondition Resolve(const Condition& condition) const;

  std::vector<Parameter> parameters_;
  std::vector<State> states_;
  std::vector<int> speedParameters_;  // per state, -1 for none
  std::vector<ResolvedTransition> transitions_;
  std::vector<std::vector<ResolvedEvent>> events_;  // per state
  int defaultState_ = 0;
};

}  // namespace ck
