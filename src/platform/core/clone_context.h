#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/ref_base.h"

namespace ck {

class GameObject;
class Component;

// Collects the references made while a hierarchy is copied, then points those that
// aim inside the original hierarchy at the matching parts of the copy. Its lists are
// kept from copy to copy (a copy inside a copy takes the part past the outer one's), so
// a copy allocates nothing here once they have grown.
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
  struct Lists {
    std::vector<std::pair<const void*, GameObject*>> objects;
    std::vector<std::pair<const void*, Component*>> components;
    std::vector<RefBase*> refs;
  };
  static Lists& Kept();

  void Add(RefBase* ref);
  void Forget(RefBase* ref);
  void Retarget(RefBase& ref) const;
  template <class T>
  static T* Lookup(const std::vector<std::pair<const void*, T*>>& list, std::size_t from, const void* original);

  std::size_t objectsFrom_;
  std::size_t componentsFrom_;
  std::size_t refsFrom_;
  CloneContext* previous_ = nullptr;
  bool redirected_ = false;
};

}  // namespace ck
