#pragma once

#include <cstdint>
#include <vector>

namespace ck {

// The pairs of colliders touching after a step, as a flat open-addressing hash set:
// rebuilt every step from scratch, so it never deletes, and pair keys are never 0.
class PhysicsPairSet {
 public:
  void Clear(std::size_t expected) {
    std::size_t size = 16;
    while (size < expected * 2) size *= 2;
    if (table_.size() != size)
      table_.assign(size, 0);
    else
      std::fill(table_.begin(), table_.end(), 0);
    count_ = 0;
  }

  // False when the pair was already in.
  bool Insert(std::uint64_t pair) {
    if ((count_ + 1) * 2 > table_.size()) Grow();
    std::size_t slot = Slot(pair);
    while (table_[slot] != 0) {
      if (table_[slot] == pair) return false;
      slot = (slot + 1) & (table_.size() - 1);
    }
    table_[slot] = pair;
    ++count_;
    return true;
  }

  bool Contains(std::uint64_t pair) const {
    if (table_.empty()) return false;
    for (std::size_t slot = Slot(pair); table_[slot] != 0; slot = (slot + 1) & (table_.size() - 1)) {
      if (table_[slot] == pair) return true;
    }
    return false;
  }

  std::size_t Count() const { return count_; }

 private:
  std::size_t Slot(std::uint64_t pair) const {
    return static_cast<std::size_t>((pair * 0x9E3779B97F4A7C15ull) >> 20) & (table_.size() - 1);
  }

  void Grow() {
    std::vector<std::uint64_t> old;
    old.swap(table_);
    table_.assign(old.empty() ? 16 : old.size() * 2, 0);
    count_ = 0;
    for (std::uint64_t pair : old) {
      if (pair != 0) Insert(pair);
    }
  }

  std::vector<std::uint64_t> table_;
  std::size_t count_ = 0;
};

}  // namespace ck
