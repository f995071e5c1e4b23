/*
 * Builds an animation controller entry by entry and checks each one before storing it, so an entry
 * that is refused with an exception leaves the lists as they were. Names are turned into list
 * indexes when an entry is added, which is why parameters must precede the states and conditions
 * that name them, and states the transitions and events. The JSON loader goes through those same
 * adders in that order, with a reader that checks value types and adds the place in the data to
 * error messages. Stored indexes stay valid because entries are only appended, apart from events,
 * which are kept sorted by time within their state.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace ck {

namespace {

using Kind = AnimatorController::ParameterKind;
using Test = AnimatorController::Test;

// Being noreturn lets functions with a result, such as KindNamed, end in a call to it without a
// return statement.
[[noreturn]] void Fail(const std::string& message) { throw std::invalid_argument(message); }

// The clip, speed and exit time limits are tested in the adders, so they also bind controllers
// built in code.
constexpr float kMinClipSeconds = 0.001f;
constexpr float kMaxClipSeconds = 3600.0f;
constexpr float kMaxStateSpeed = 1000.0f;
constexpr float kMaxExitTime = 1000.0f;  // clip lengths
// These counts are tested only while reading JSON; the adders accept any number of entries. The
// condition limit applies to each transition, and the event limit to the whole controller rather
// than to one state.
constexpr std::size_t kMaxParameters = 64;
constexpr std::size_t kMaxStates = 64;
constexpr std::size_t kMaxTransitions = 256;
constexpr std::size_t kMaxConditions = 16;
constexpr std::size_t kMaxEvents = 256;

// Resolve asks this when a transition is added, so a stored condition always has a test that suits
// its parameter. A trigger can only be tested for being set, and a float has no equality tests.
// The return after the switch is reached only by a value outside the enumerators.
bool Allowed(Kind kind, Test test) {
  switch (kind) {
    case Kind::Bool:
      return test == Test::IsTrue || test == Test::IsFalse;
    case Kind::Trigger:
      return test == Test::IsTrue;
    case Kind::Float:
      return test == Test::Greater || test == Test::Less;
    case Kind::Integer:
      return test == Test::Greater || test == Test::Less || test == Test::Equal || test == Test::NotEqual;
  }
  return false;
}

// Tuning data, read with the place of every value at hand for the error message.
class JsonReader {
 public:
  explicit JsonReader(std::string where) : where_(std::move(where)) {}

  // At most `most` entries: every animator walks its controller's lists each frame.
  const nlohmann::json& List(const nlohmann::json& object, const char* key, const std::string& path,
                             std::size_t most) const {
    // The function returns a reference, so an absent list needs an object that outlives the call;
    // all absent lists share this one. Otherwise the result points into the caller's JSON, which
    // must stay alive while it is used.
    static const nlohmann::json kEmpty = nlohmann::json::array();
    if (!object.contains(key)) return kEmpty;
    const nlohmann::json& list = object.at(key);
    if (!list.is_array()) Fail(At(path + "/" + key) + ": expected a list");
    if (list.size() > most)
      Fail(At(path + "/" + key) + ": expected a list of at most " + std::to_string(most) + ", found " +
           std::to_string(list.size()));
    return list;
  }
  // The fallback matters only when the key is absent and not required. A key that is present with
  // another type, null included, is an error rather than a reason to fall back.
  std::string Text(const nlohmann::json& object, const char* key, const std::string& path, bool required = true,
                   std::string fallback = {}) const {
    if (!object.contains(key)) {
      if (required) Fail(At(path) + ": \"" + key + "\" is missing");
      return fallback;
    }
    const nlohmann::json& value = object.at(key);
    if (!value.is_string()) Fail(At(path + "/" + key) + ": expected text");
    return value.get<std::string>();
  }
  float Number(const nlohmann::json& object, const char* key, const std::string& path, float fallback,
               bool required = false) const {
    if (!object.contains(key)) {
      if (required) Fail(At(path) + ": \"" + key + "\" is missing");
      return fallback;
    }
    const nlohmann::json& value = object.at(key);
    if (!value.is_number()) Fail(At(path + "/" + key) + ": expected a number");
    const double number = value.get<double>();
    // The range is tested as a double, because converting a value beyond the float range is
    // undefined: 1e39 is refused here. Writing it as a negated comparison also refuses NaN, which
    // compares false with everything.
    if (!(std::abs(number) <= std::numeric_limits<float>::max()))
      Fail(At(path + "/" + key) + ": expected a number within the range of a float");
    return static_cast<float>(number);
  }
  bool Flag(const nlohmann::json& object, const char* key, const std::string& path, bool fallback) const {
    if (!object.contains(key)) return fallback;
    const nlohmann::json& value = object.at(key);
    if (!value.is_boolean()) Fail(At(path + "/" + key) + ": expected true or false");
    return value.get<bool>();
  }
  void Object(const nlohmann::json& value, const std::string& path) const {
    if (!value.is_object()) Fail(At(path) + ": expected an object");
  }
  // The document's root has an empty path and is shown as "/", so a wrong root under the default
  // `where` reads "controller /: expected an object".
  std::string At(const std::string& path) const { return where_ + " " + (path.empty() ? "/" : path); }
  // Runs an adder, putting the place in front of what it complains about.
  template <class F>
  void Checked(const std::string& path, F add) const {
    // The adders know what is wrong but not where it came from. A second state named Idle gives
    // "controller /states/1: state "Idle" is defined twice". Only std::invalid_argument is
    // reworded; other exceptions pass through unchanged.
    try {
      add();
    } catch (const std::invalid_argument& e) {
      Fail(At(path) + ": " + e.what());
    }
  }

 private:
  std::string where_;
};

Kind KindNamed(const std::string& type, const JsonReader& reader, const std::string& path) {
  if (type == "bool") return Kind::Bool;
  if (type == "float") return Kind::Float;
  if (type == "int") return Kind::Integer;
  if (type == "trigger") return Kind::Trigger;
  Fail(reader.At(path) + ": unknown parameter type \"" + type + "\" (bool, float, int or trigger)");
}

Test TestNamed(const std::string& test, const JsonReader& reader, const std::string& path) {
  if (test == "true") return Test::IsTrue;
  if (test == "false") return Test::IsFalse;
  if (test == ">") return Test::Greater;
  if (test == "<") return Test::Less;
  if (test == "==") return Test::Equal;
  if (test == "!=") return Test::NotEqual;
  Fail(reader.At(path) + ": unknown test \"" + test + "\" (true, false, >, <, == or !=)");
}

}  // namespace

// Default values of every kind share one float field, so a bool is stored as 1 or 0.
AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
  return AddParameter({std::move(name), Kind::Bool, defaultValue ? 1.0f : 0.0f});
}

AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
  return AddParameter({std::move(name), Kind::Float, defaultValue});
}

AnimatorController& AnimatorController::AddInteger(std::string name, int defaultValue) {
  return AddParameter({std::move(name), Kind::Integer, static_cast<float>(defaultValue)});
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
  return AddParameter({std::move(name), Kind::Trigger, 0.0f});
}

// Names are unique across all kinds, not per kind, because lookups go by name alone: a bool and a
// trigger cannot both be called Shot.
AnimatorController& AnimatorController::AddParameter(Parameter parameter) {
  if (parameter.name.empty()) Fail("a parameter needs a name");
  if (FindParameter(parameter.name) >= 0) Fail("parameter \"" + parameter.name + "\" is defined twice");
  // A caller can fill in a Parameter by hand with any default, so this keeps the rule that
  // triggers start unset.
  if (parameter.kind == Kind::Trigger) parameter.defaultValue = 0.0f;
  parameters_.push_back(std::move(parameter));
  return *this;
}

// Adds the state with its speed parameter already looked up. That parameter must exist by now and
// be a float; an empty name skips the lookup and leaves -1.
AnimatorController& AnimatorController::AddState(State state) {
  if (state.name.empty()) Fail("a state needs a name");
  if (FindState(state.name) >= 0) Fail("state \"" + state.name + "\" is defined twice");
  // Shorter clips would loop thousands of times a frame; longer ones never end in a run.
  if (!(state.length >= kMinClipSeconds && state.length <= kMaxClipSeconds)) {
    Fail("state \"" + state.name + "\" needs a clip length from 0.001 to 3600 seconds");
  }
  // Negative speeds are accepted within the limit. As with the length above, the negated form
  // makes NaN fail the test.
  if (!(std::abs(state.speed) <= kMaxStateSpeed)) {
    Fail("state \"" + state.name + "\" needs a speed from -1000 to 1000");
  }
  int speedParameter = -1;
  if (!state.speedParameter.empty()) {
    speedParameter = FindParameter(state.speedParameter);
    if (speedParameter < 0 || parameters_[static_cast<std::size_t>(speedParameter)].kind != Kind::Float) {
      Fail("state \"" + state.name + "\": speed parameter \"" + state.speedParameter + "\" is not a float parameter");
    }
  }
  // These three lists are parallel, indexed by state number, and must grow together:
  // SpeedParameter() and Events() use a state's index without checking it. The new event list
  // starts empty.
  states_.push_back(std::move(state));
  speedParameters_.push_back(speedParameter);
  events_.emplace_back();
  return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, float length, bool loop,
                                                 std::string speedParameter) {
  return AddState(State{std::move(name), length, loop, 1.0f, std::move(speedParameter)});
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string to,
                                                      std::vector<Condition> conditions) {
  return AddTransition(Transition{std::move(from), std::move(to), std::move(conditions), false, 1.0f, false});
}

AnimatorController& AnimatorController::AddExitTransition(std::string from, std::string to, float exitTime,
                                                          std::vector<Condition> conditions) {
  return AddTransition(Transition{std::move(from), std::move(to), std::move(conditions), true, exitTime, false});
}

AnimatorController& AnimatorController::AddEvent(std::string state, float normalizedTime, std::string name) {
  return AddEvent(Event{std::move(state), normalizedTime, false, std::move(name)});
}

// Resolves into a local copy and appends it last, so a failure in any condition adds nothing.
// Transitions keep the order in which they were added, and that order is their priority during
// playback.
AnimatorController& AnimatorController::AddTransition(const Transition& transition) {
  ResolvedTransition resolved;
  // An empty source leaves `from` at its initial -1, the mark for any state. An empty target gets
  // no such treatment: no state has an empty name, so the lookup below fails.
  if (!transition.from.empty()) {
    resolved.from = FindState(transition.from);
    if (resolved.from < 0) Fail("transition from unknown state \"" + transition.from + "\"");
  }
  resolved.to = FindState(transition.to);
  if (resolved.to < 0) Fail("transition to unknown state \"" + transition.to + "\"");
  if (transition.from.empty() && transition.hasExitTime) {
    Fail("a transition from any state to \"" + transition.to + "\" cannot wait for an exit time");
  }
  // The exit time may exceed 1, since normalised time counts completed cycles: 2.5 is halfway
  // through the third. The value is checked only when it is in use, though it is copied below
  // either way.
  if (transition.hasExitTime && !(transition.exitTime >= 0.0f && transition.exitTime <= kMaxExitTime)) {
    Fail("transition to \"" + transition.to + "\": exit time must be from 0 to " +
         std::to_string(static_cast<int>(kMaxExitTime)) + " clip lengths");
  }
  // With neither of these, nothing would hold the transition back and its source state would be
  // left at once.
  if (!transition.hasExitTime && transition.conditions.empty()) {
    Fail("transition to \"" + transition.to + "\" has neither conditions nor an exit time");
  }
  for (const Condition& condition : transition.conditions) resolved.conditions.push_back(Resolve(condition));
  resolved.hasExitTime = transition.hasExitTime;
  resolved.exitTime = transition.exitTime;
  resolved.canTransitionToSelf = transition.canTransitionToSelf;
  transitions_.push_back(std::move(resolved));
  return *this;
}

AnimatorController& AnimatorController::AddEvent(Event event) {
  const int state = FindState(event.state);
  if (state < 0) Fail("event \"" + event.name + "\" on unknown state \"" + event.state + "\"");
  if (event.name.empty()) Fail("an event on state \"" + event.state + "\" needs a name");
  // Events are stored in normalised time whichever unit they came in: 0.25 seconds into a 0.5
  // second clip becomes 0.5. The division cannot be by zero, as AddState refuses lengths under
  // 0.001.
  const float length = states_[static_cast<std::size_t>(state)].length;
  const float normalized = event.inSeconds ? event.time / length : event.time;
  if (!(normalized >= 0.0f && normalized <= 1.0f)) {
    Fail("event \"" + event.name + "\" lies outside the clip of state \"" + event.state + "\"");
  }
  // Inserting after the last event that is not later keeps the list sorted and leaves events at
  // equal times in the order they were added. With 0.2, 0.5 and 0.8 present, another 0.5 goes in
  // just before 0.8.
  auto& list = events_[static_cast<std::size_t>(state)];
  const auto at = std::upper_bound(list.begin(), list.end(), normalized,
                                   [](float time, const ResolvedEvent& e) { return time < e.normalizedTime; });
  list.insert(at, ResolvedEvent{normalized, std::move(event.name)});
  return *this;
}

// The state must already have been added. Without this call the index stays 0, the first state.
AnimatorController& AnimatorController::DefaultState(std::string_view name) {
  const int state = FindState(name);
  if (state < 0) Fail("default state \"" + std::string(name) + "\" is not defined");
  defaultState_ = state;
  return *this;
}

// Names match exactly, including case, and are unique, so the first match is the only one. The
// result is -1 when there is none, which callers must test before using it as an index.
int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// The threshold is copied for every test, including IsTrue and IsFalse, which compare against
// nothing.
AnimatorController::ResolvedCondition AnimatorController::Resolve(const Condition& condition) const {
  const int parameter = FindParameter(condition.parameter);
  if (parameter < 0) Fail("condition on unknown parameter \"" + condition.parameter + "\"");
  if (!Allowed(parameters_[static_cast<std::size_t>(parameter)].kind, condition.test)) {
    Fail("condition on \"" + condition.parameter + "\" uses a test that does not suit its type");
  }
  return {parameter, condition.test, condition.threshold};
}

// Reads the sections in dependency order, whatever their order in the data, so each name can be
// looked up as its entry is added. The controller is local until the end: a mistake anywhere
// throws and the caller gets nothing half built.
AnimatorController AnimatorController::FromJson(const nlohmann::json& data, std::string_view where) {
  const JsonReader read{std::string(where)};
  read.Object(data, "");
  AnimatorController controller;
  const nlohmann::json& parameters = read.List(data, "parameters", "", kMaxParameters);
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const std::string path = "/parameters/" + std::to_string(i);
    const nlohmann::json& entry = parameters[i];
    read.Object(entry, path);
    const Kind kind = KindNamed(read.Text(entry, "type", path), read, path + "/type");
    Parameter parameter{read.Text(entry, "name", path), kind, 0.0f};
    // A bool takes its default as true or false, the numeric kinds as a number. A trigger's
    // "default" is not read at all, so one given in the data has no effect.
    if (kind == Kind::Bool)
      parameter.defaultValue = read.Flag(entry, "default", path, false) ? 1.0f : 0.0f;
    else if (kind != Kind::Trigger)
      parameter.defaultValue = read.Number(entry, "default", path, 0.0f);
    read.Checked(path, [&] { controller.AddParameter(std::move(parameter)); });
  }
  const nlohmann::json& states = read.List(data, "states", "", kMaxStates);
  // An absent list reads as empty, so leaving "states" out fails here too. This guarantees that
  // default state index 0 refers to a real state.
  if (states.empty()) Fail(read.At("/states") + ": a controller needs at least one state");
  for (std::size_t i = 0; i < states.size(); ++i) {
    const std::string path = "/states/" + std::to_string(i);
    const nlohmann::json& entry = states[i];
    read.Object(entry, path);
    State state{read.Text(entry, "name", path), read.Number(entry, "length", path, 1.0f, true),
                read.Flag(entry, "loop", path, true), read.Number(entry, "speed", path, 1.0f),
                read.Text(entry, "speedParameter", path, false)};
    read.Checked(path, [&] { controller.AddState(std::move(state)); });
  }
  if (data.contains("defaultState")) {
    read.Checked("/defaultState", [&] { controller.DefaultState(read.Text(data, "defaultState", "")); });
  }
  const nlohmann::json& transitions = read.List(data, "transitions", "", kMaxTransitions);
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    const std::string path = "/transitions/" + std::to_string(i);
    const nlohmann::json& entry = transitions[i];
    read.Object(entry, path);
    // A missing "from" becomes an empty name, which AddTransition takes as any state.
    Transition transition{read.Text(entry, "from", path, false),
                          read.Text(entry, "to", path),
                          {},
                          read.Flag(entry, "hasExitTime", path, false),
                          read.Number(entry, "exitTime", path, 1.0f),
                          read.Flag(entry, "canTransitionToSelf", path, false)};
    const nlohmann::json& conditions = read.List(entry, "conditions", path, kMaxConditions);
    for (std::size_t k = 0; k < conditions.size(); ++k) {
      const std::string conditionPath = path + "/conditions/" + std::to_string(k);
      const nlohmann::json& condition = conditions[k];
      read.Object(condition, conditionPath);
      // Only the parameter name is required: a condition without a test checks for true, which
      // suits bools and triggers. For a float or an integer that default is refused by Resolve,
      // and the error then carries the transition's path rather than the condition's.
      transition.conditions.push_back(
          {read.Text(condition, "parameter", conditionPath),
           TestNamed(read.Text(condition, "test", conditionPath, false, "true"), read, conditionPath + "/test"),
           read.Number(condition, "threshold", conditionPath, 0.0f)});
    }
    read.Checked(path, [&] { controller.AddTransition(transition); });
  }
  const nlohmann::json& events = read.List(data, "events", "", kMaxEvents);
  for (std::size_t i = 0; i < events.size(); ++i) {
    const std::string path = "/events/" + std::to_string(i);
    const nlohmann::json& entry = events[i];
    read.Object(entry, path);
    // The time is required, with no fallback to the clip's start, and counts as normalised unless
    // "seconds" is true.
    Event event{read.Text(entry, "state", path), read.Number(entry, "time", path, 0.0f, true),
                read.Flag(entry, "seconds", path, false), read.Text(entry, "name", path)};
    read.Checked(path, [&] { controller.AddEvent(std::move(event)); });
  }
  return controller;
}

}  // namespace ck
