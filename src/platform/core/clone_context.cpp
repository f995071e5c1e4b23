/*
 * Tracks references copied while a CloneContext is active on the thread and re-aims them at the
 * copied hierarchy. Copying or assigning a RefBase registers it through Track, the copying code
 * records each original and its copy with MapObject and MapComponent, and Redirect then matches
 * the two. The lists are shared per thread and each context owns only the tail past the sizes it
 * recorded at construction, so nested contexts must finish in reverse order. Pairs must be mapped
 * before Redirect is called.
 */
#include "platform/core/clone_context.h"

#include <algorithm>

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

// An empty reference has nothing to re-aim, so it is not collected.
void RefBase::Track() {
  if (active_context && target_) active_context->Add(this);
}

CloneContext::Lists& CloneContext::Kept() {
  thread_local Lists lists;
  return lists;
}

// If the outer copy has collected 5 references, this one starts at index 5 and later cuts the list
// back to 5, leaving the outer part in place.
CloneContext::CloneContext()
    : objectsFrom_(Kept().objects.size()),
      componentsFrom_(Kept().components.size()),
      refsFrom_(Kept().refs.size()),
      previous_(active_context) {
  active_context = this;
}

CloneContext::~CloneContext() {
  if (active_context == this) active_context = previous_;
  if (redirected_) return;
  Lists& kept = Kept();  // left without Redirect (a copy that threw): drop this one's part
  kept.objects.resize(objectsFrom_);
  kept.components.resize(componentsFrom_);
  kept.refs.resize(refsFrom_);
}

CloneContext* CloneContext::Active() { return active_context; }

void CloneContext::MapObject(const GameObject& original, GameObject& copy) {
  Kept().objects.emplace_back(&original, &copy);
}

void CloneContext::MapComponent(const Component& original, Component& copy) {
  Kept().components.emplace_back(&original, &copy);
}

void CloneContext::Add(RefBase* ref) { Kept().refs.push_back(ref); }

// A reference destroyed during the copy (a temporary, a list shortened) must not be
// redirected; one assigned twice is in the list twice.
void CloneContext::Forget(RefBase* ref) {
  std::vector<RefBase*>& refs = Kept().refs;
  // Walking backwards means the entry moved in from the end has already been checked, so no match
  // is skipped.
  for (std::size_t i = refs.size(); i > refsFrom_; --i) {
    if (refs[i - 1] != ref) continue;
    refs[i - 1] = refs.back();
    refs.pop_back();
  }
}

// The binary search needs the part past `from` sorted by original address, which Redirect does
// first. Null means the target lies outside the copied hierarchy, and the caller then leaves the
// reference as it is.
template <class T>
T* CloneContext::Lookup(const std::vector<std::pair<const void*, T*>>& list, std::size_t from, const void* original) {
  auto at =
      std::lower_bound(list.begin() + static_cast<std::ptrdiff_t>(from), list.end(), original,
                       [](const std::pair<const void*, T*>& entry, const void* key) { return entry.first < key; });
  return at != list.end() && at->first == original ? at->second : nullptr;
}

void CloneContext::Redirect() {
  // From here on, references copied or destroyed on this thread are reported to the outer context,
  // if there is one.
  active_context = previous_;
  redirected_ = true;
  Lists& kept = Kept();
  const auto byOriginal = [](const auto& a, const auto& b) { return a.first < b.first; };
  std::sort(kept.objects.begin() + static_cast<std::ptrdiff_t>(objectsFrom_), kept.objects.end(), byOriginal);
  std::sort(kept.components.begin() + static_cast<std::ptrdiff_t>(componentsFrom_), kept.components.end(), byOriginal);
  for (std::size_t i = refsFrom_; i < kept.refs.size(); ++i) Retarget(*kept.refs[i]);
  kept.objects.resize(objectsFrom_);
  kept.components.resize(componentsFrom_);
  kept.refs.resize(refsFrom_);
}

void CloneContext::Retarget(RefBase& ref) const {
  const Lists& kept = Kept();
  switch (ref.kind_) {
    // The old target serves only as a search key and is not dereferenced, so no Alive check is
    // needed. Target and handle are replaced together so that both describe the copy.
    case RefBase::Kind::Object: {
      GameObject* copy = Lookup(kept.objects, objectsFrom_, ref.target_);
      if (!copy) return;
      ref.target_ = copy;
      ref.handle_ = copy->Handle();
      return;
    }
    case RefBase::Kind::Component: {
      Component* copy = Lookup(kept.components, componentsFrom_, ref.target_);
      if (!copy) return;
      ref.target_ = copy;
      ref.handle_ = copy->gameObject().Handle();
      return;
    }
    // Transforms are not mapped themselves. Their game object is looked up instead, which means
    // reading the old transform.
    case RefBase::Kind::Transform: {
      if (!ref.Alive()) return;  // a stale target's memory may be gone
      auto* transform = static_cast<Transform*>(ref.target_);
      GameObject* copy = Lookup(kept.objects, objectsFrom_, &transform->gameObject());
      if (!copy) return;
      ref.target_ = &copy->transform();
      ref.handle_ = copy->Handle();
      return;
    }
  }
}

}  // namespace ck
