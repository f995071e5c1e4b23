#pragma once

#include <concepts>
#include <type_traits>
#include <vector>

#include "platform/core/type_key.h"

namespace ck {

// An interface a scene can serve: it names the stand-in that a scene given none uses,
// which discards what it is told (`static T& None()`).
template <class T>
concept SceneService = requires {
  { T::None() } -> std::same_as<T&>;
};

// The outside services a scene's components reach, one per interface, looked up by type
// as the scene's systems are. Whoever builds the scene registers them and keeps them
// alive longer than the scene (the app its real ones, a test its doubles); an interface
// nobody registered reads as its stand-in, so the engine's core knows no service.
class ServiceRegistry {
 public:
  // Replaces the one registered before. The interface is named, never deduced, so a
  // double is found as what it stands for.
  template <SceneService T>
  void Register(std::type_identity_t<T>& service) {
    for (Entry& entry : entries_) {
      if (entry.type == KeyOf<T>()) {
        entry.service = &service;
        return;
      }
    }
    entries_.push_back({KeyOf<T>(), &service});
  }

  template <SceneService T>
  T& Get() const {
    for (const Entry& entry : entries_) {
      if (entry.type == KeyOf<T>()) return *static_cast<T*>(const_cast<void*>(entry.service));
    }
    return T::None();
  }

 private:
  struct Entry {
    const void* type;
    const void* service;  // a T, const only when T is
  };
  std::vector<Entry> entries_;
};

}  // namespace ck
