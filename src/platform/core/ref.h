#pragma once

#include <type_traits>

#include "platform/core/ref_base.h"

namespace ck {

class GameObject;
class Component;
class Transform;

namespace ref_detail {
// Decided by name first, so Ref<Transform> and Ref<GameObject> work where those types are
// only declared; anything else is a component.
template <class T>
constexpr RefBase::Kind KindOf() {
  if constexpr (std::is_same_v<std::remove_const_t<T>, Transform>)
    return RefBase::Kind::Transform;
  else if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>)
    return RefBase::Kind::Object;
  else
    return RefBase::Kind::Component;
}
ObjectHandle HandleOf(const GameObject& object);
ObjectHandle HandleOf(const Component& component);
ObjectHandle HandleOf(const Transform& transform);
template <class T>
struct BaseOf {
  using type =
      std::conditional_t<std::is_same_v<std::remove_const_t<T>, Transform>, Transform,
                         std::conditional_t<std::is_same_v<std::remove_const_t<T>, GameObject>, GameObject, Component>>;
};
}  // namespace ref_detail

// A weak reference to a scene object, one of its components or its transform. It reads
// empty once the target's object is removed. The only way components hold each other.
// (T may be incomplete where a Ref<T> member is declared, e.g. a component's Ref to itself.)
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target)
      : RefBase(target ? ref_detail::HandleOf(*target) : ObjectHandle{}, ToBase(target), ref_detail::KindOf<T>()) {}
  Ref(T& target) : Ref(&target) {}

  template <class U>
  requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return FromBase(Target()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  static void* ToBase(T* target) {
    using Base = typename ref_detail::BaseOf<T>::type;
    return const_cast<Base*>(static_cast<const Base*>(target));
  }
  static T* FromBase(void* base) {
    using Base = typename ref_detail::BaseOf<T>::type;
    return base ? static_cast<T*>(static_cast<Base*>(base)) : nullptr;
  }
};

}  // namespace ck
