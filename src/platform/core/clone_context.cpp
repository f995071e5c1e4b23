#include "platform/core/clone_context.h"

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace ck {

namespace {
thread_local CloneContext* active_context = nullptr;
}

RefBase::RefBase(const RefBase& other) : handle_(other.handle_), target_(other.target_), kind_(other.kind_) { Track(); }

RefBase& RefBase::operator=(const RefBase& other) {
  if (this == &other) return *this;
  handle_ = other.handle_;
  target_ = other.target_;
  kind_ = other.kind_;
  Track();
  return *this;
}

RefBase::~RefBase() {
  if (active_context) active_context->Forget(this);
}

void RefBase::Track() {
  if (active_context && target_) active_context->Add(this);
}

CloneContext::CloneContext() : previous_(active_context) { active_context = this; }

CloneContext::~CloneContext() {
  if (active_context == this) active_context = previous_;
}

CloneContext* CloneContext::Active() { return active_context; }

void CloneContext::MapObject(const GameObject& original, GameObject& copy) { objects_[&original] = &copy; }

void CloneContext::MapComponent(const Component& original, Component& copy) { components_[&original] = &copy; }

void CloneContext::Redirect() {
  active_context = previous_;
  for (RefBase* ref : refs_) Retarget(*ref);
  refs_.clear();
}

void CloneContext::Retarget(RefBase& ref) const {
  switch (ref.kind_) {
    case RefBase::Kind::Object: {
      auto it = objects_.find(ref.target_);
      if (it == objects_.end()) return;
      ref.target_ = it->second;
      ref.handle_ = it->second->Handle();
      return;
    }
    case RefBase::Kind::Component: {
      auto it = components_.find(ref.target_);
      if (it == components_.end()) return;
      ref.target_ = it->second;
      ref.handle_ = it->second->gameObject().Handle();
      return;
    }
    case RefBase::Kind::Transform: {
      if (!ref.Alive()) return;  // a stale target's memory may be gone
      auto* transform = static_cast<Transform*>(ref.target_);
      auto it = objects_.find(&transform->gameObject());
      if (it == objects_.end()) return;
      ref.target_ = &it->second->transform();
      ref.handle_ = it->second->Handle();
      return;
    }
  }
}

}  // namespace ck
