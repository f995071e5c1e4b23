#pragma once

#include <memory>
#include <typeinfo>

#include "platform/core/component.h"

namespace ck {

// Base of every game component: copying a template copies the component with its
// current field values (its copy constructor), and references inside follow the copy.
template <class Derived>
class Behaviour : public Component {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  Component* Recopy(const Component& original) override { return RecopyAs<Derived>(*this, original); }
  bool Recyclable() const override { return typeid(*this) == typeid(Derived); }
  Hook Hooks() const override { return HooksOf<Derived>(*this); }
};

}  // namespace ck
