#pragma once

#include <cstdint>
#include <vector>

namespace ck {

class GameObject;

// A generation-checked handle: it goes stale the moment its object is removed,
// even though the object's memory lives on until the end of the frame.
struct ObjectHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 never names a live object

  bool operator==(const ObjectHandle&) const = default;
};

// Process-wide table of live objects, so handles from any scene can be checked.
// Main thread only, like everything in the scene.
class ObjectRegistry {
 public:
  static ObjectHandle Register(GameObject* object);
  static void Release(ObjectHandle handle);
  static GameObject* Resolve(ObjectHandle handle);
  static bool Alive(ObjectHandle handle) { return Resolve(handle) != nullptr; }

 private:
  struct Slot {
    GameObject* object = nullptr;
    std::uint32_t generation = 1;
  };
  static std::vector<Slot>& Slots();
  static std::vector<std::uint32_t>& FreeSlots();
};

}  // namespace ck
