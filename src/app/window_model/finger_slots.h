#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace ck {

// Gives the window system's touches (a device id and a finger id, both arbitrary 64-bit
// numbers) the small ids from 0 that pointer input expects. A new finger takes the lowest
// free slot, so a one-finger player is always pointer 0.
class FingerSlots {
 public:
  // The finger's slot; a finger that is already down keeps the one it has.
  int Press(std::int64_t device, std::int64_t finger) {
    if (std::optional<int> held = Find(device, finger)) return *held;
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
      if (!slots_[slot].used) {
        slots_[slot] = {device, finger, true};
        return static_cast<int>(slot);
      }
    }
    slots_.push_back({device, finger, true});
    return static_cast<int>(slots_.size() - 1);
  }

  std::optional<int> Find(std::int64_t device, std::int64_t finger) const {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
      const Slot& s = slots_[slot];
      if (s.used && s.device == device && s.finger == finger) return static_cast<int>(slot);
    }
    return std::nullopt;
  }

  // Frees the finger's slot and returns it; empty for a finger that was never pressed
  // (it went down before the window had focus, or before a cancel).
  std::optional<int> Release(std::int64_t device, std::int64_t finger) {
    const std::optional<int> slot = Find(device, finger);
    if (slot) slots_[static_cast<std::size_t>(*slot)].used = false;
    return slot;
  }

  void Clear() { slots_.clear(); }

 private:
  struct Slot {
    std::int64_t device = 0;
    std::int64_t finger = 0;
    bool used = false;
  };

  std::vector<Slot> slots_;
};

}  // namespace ck
