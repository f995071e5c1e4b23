/*
 * Hands out slots for live objects and checks handles against them. A handle resolves only while
 * its generation equals the slot's, so a reused slot does not revive old handles.
 */
#include "platform/core/object_registry.h"

namespace ck {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
  static std::vector<Slot> slots(1);  // slot 0 stays empty: a zero handle is null
  return slots;
}

std::vector<std::uint32_t>& ObjectRegistry::FreeSlots() {
  static std::vector<std::uint32_t> free;
  return free;
}

ObjectHandle ObjectRegistry::Register(GameObject* object) {
  auto& slots = Slots();
  auto& free = FreeSlots();
  std::uint32_t index;
  if (free.empty()) {
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  } else {
    index = free.back();
    free.pop_back();
  }
  slots[index].object = object;
  return ObjectHandle{index, slots[index].generation};
}

void ObjectRegistry::Release(ObjectHandle handle) {
  // A second release of the same handle ends here; otherwise the slot would enter the free list
  // twice and be given to two objects.
  if (!Alive(handle)) return;
  Slot& slot = Slots()[handle.slot];
  slot.object = nullptr;
  // Releasing handle {3, 1} moves slot 3 to generation 2, so the old handle no longer matches.
  // Wrapping skips 0, which is kept for null handles.
  if (++slot.generation == 0) slot.generation = 1;
  FreeSlots().push_back(handle.slot);
}

GameObject* ObjectRegistry::Resolve(ObjectHandle handle) {
  auto& slots = Slots();
  if (handle.generation == 0 || handle.slot >= slots.size()) return nullptr;
  const Slot& slot = slots[handle.slot];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

}  // namespace ck
