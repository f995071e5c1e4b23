#pragma once

#include <unordered_map>
#include <unordered_set>

#include "platform/core/ref_base.h"

namespace ck {

class GameObject;
class Component;

// Collects the references made while a hierarchy is copied, then points those that
// aim inside the original hierarchy at the matching parts of the copy.
class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  static CloneContext* Active();

  void MapObject(const GameObject& original, GameObject& copy);
  void MapComponent(const Component& original, Component& copy);
  // Stops collecting and redirects what was collected.
  void Redirect();

 private:
  friend class RefBase;
  void Add(RefBase* ref) { refs_.insert(ref); }
  void Forget(RefBase* ref) { refs_.erase(ref); }
  void Retarget(RefBase& ref) const;

  std::unordered_map<const void*, GameObject*> objects_;
  std::unordered_map<const void*, Component*> components_;
  std::unordered_set<RefBase*> refs_;
  CloneContext* previous_ = nullptr;
};

}  // namespace ck
