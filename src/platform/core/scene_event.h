#pragma once

#include <utility>
#include <vector>

#include "platform/base/inline_function.h"
#include "platform/core/ref.h"

namespace ck {

// A list of actions that the scene sets up and a component invokes (a button's press,
// the spawner's Win). Actions aimed at a component hold it by Ref: they are skipped once
// it is removed, and a copied template's actions aim at the copy. An action aimed at a
// component is kept in place (InlineFunction): copying the event allocates nothing.
template <class... Args>
class SceneEventOf {
 public:
  using Action = InlineFunction<void(Args...)>;

  void Add(Action action) { actions_.push_back(std::move(action)); }

  template <class T>
  void Add(Ref<T> target, void (T::*operation)(Args...)) {
    actions_.push_back([target, operation](Args... args) {
      if (T* object = target.Get()) (object->*operation)(args...);
    });
  }

  // An action that does something else with the target, e.g. shows an object.
  template <class T, class F>
  void AddOn(Ref<T> target, F action) {
    actions_.push_back([target, action](Args... args) {
      if (T* object = target.Get()) action(*object, args...);
    });
  }

  // Runs the actions in order. Actions added while it runs wait for the next call.
  void Invoke(Args... args) const {
    const std::size_t count = actions_.size();
    for (std::size_t i = 0; i < count && i < actions_.size(); ++i) {
      Action action = actions_[i];  // an action may clear the list it came from
      action(args...);
    }
  }

  std::size_t Count() const { return actions_.size(); }
  bool Empty() const { return actions_.empty(); }
  void Clear() { actions_.clear(); }

 private:
  std::vector<Action> actions_;
};

using SceneEvent = SceneEventOf<>;
using SceneEventInt = SceneEventOf<int>;

}  // namespace ck
