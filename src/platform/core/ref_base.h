#pragma once

#include "platform/core/object_registry.h"

namespace ck {

class CloneContext;

// The untyped part of Ref<T>. While a template is being copied, every RefBase that is
// constructed or assigned registers itself with the active CloneContext, which later
// redirects the ones that point into the copied hierarchy. That is how a component's
// references follow a copy without the component listing them.
class RefBase {
 public:
  enum class Kind : unsigned char { Object, Component, Transform };

  RefBase() = default;
  RefBase(const RefBase& other);
  RefBase& operator=(const RefBase& other);
  ~RefBase();

  bool Alive() const { return target_ != nullptr && ObjectRegistry::Alive(handle_); }
  ObjectHandle Handle() const { return handle_; }

 protected:
  RefBase(ObjectHandle handle, void* target, Kind kind) : handle_(handle), target_(target), kind_(kind) {}
  void* Target() const { return Alive() ? target_ : nullptr; }

 private:
  friend class CloneContext;
  void Track();

  ObjectHandle handle_{};
  void* target_ = nullptr;  // GameObject*, Component* or Transform*, as kind_ says
  Kind kind_ = Kind::Object;
};

}  // namespace ck
