#pragma once

#include <array>
#include <cstdint>

#include "platform/physics/layer_mask.h"

namespace ck {

// The layer collision matrix: which pairs of layers make solid contacts and which make
// trigger contacts. Every pair does both until the scene says otherwise.
class PhysicsLayers {
 public:
  PhysicsLayers() {
    solid_.fill(LayerMask::kAll);
    trigger_.fill(LayerMask::kAll);
  }

  void Solid(int a, int b, bool on) {
    Set(solid_, a, b, on);
    ++generation_;
  }
  void Trigger(int a, int b, bool on) {
    Set(trigger_, a, b, on);
    ++generation_;
  }
  // Changes whenever a rule does.
  std::uint32_t Generation() const { return generation_; }
  bool Solid(int a, int b) const { return (solid_[Index(a)] & LayerMask::Of(Index(b))) != 0; }
  bool Trigger(int a, int b) const { return (trigger_[Index(a)] & LayerMask::Of(Index(b))) != 0; }
  // Layers that make solid (trigger) contacts with `layer`.
  std::uint32_t SolidMask(int layer) const { return solid_[Index(layer)]; }
  std::uint32_t TriggerMask(int layer) const { return trigger_[Index(layer)]; }

  // Objects on layers outside 0..31 count as layer 0.
  static int Index(int layer) { return LayerMask::Valid(layer) ? layer : 0; }

 private:
  using Rows = std::array<std::uint32_t, LayerMask::kLayerCount>;

  static void Set(Rows& rows, int a, int b, bool on) {
    if (on) {
      rows[a] |= LayerMask::Of(b);
      rows[b] |= LayerMask::Of(a);
    } else {
      rows[a] &= ~LayerMask::Of(b);
      rows[b] &= ~LayerMask::Of(a);
    }
  }

  Rows solid_;
  Rows trigger_;
  std::uint32_t generation_ = 0;
};

}  // namespace ck
