#pragma once

#include <memory>
#include <typeinfo>

#include "platform/physics/collider.h"

namespace ck {

// Base of the concrete colliders: supplies Clone, as Behaviour<T> does for components.
template <class Derived>
class ColliderOf : public Collider {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  Component* Recopy(const Component& original) override { return RecopyAs<Derived>(*this, original); }
  bool Recyclable() const override { return typeid(*this) == typeid(Derived); }
  Hook Hooks() const override { return HooksOf<Derived>(*this); }
};

}  // namespace ck
