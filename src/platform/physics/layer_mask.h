#pragma once

#include <cstdint>
#include <initializer_list>

namespace ck {

// Bit masks over the 32 object layers, as ray casts take them.
class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr std::uint32_t kAll = ~0u;
  static constexpr std::uint32_t kNone = 0u;

  static constexpr bool Valid(int layer) { return layer >= 0 && layer < kLayerCount; }
  // Layers outside 0..31 give an empty mask.
  static constexpr std::uint32_t Of(int layer) { return Valid(layer) ? (1u << layer) : 0u; }
  static constexpr std::uint32_t Of(std::initializer_list<int> layers) {
    std::uint32_t mask = 0;
    for (int layer : layers) mask |= Of(layer);
    return mask;
  }
  static constexpr std::uint32_t AllBut(int layer) { return kAll & ~Of(layer); }
  static constexpr bool Contains(std::uint32_t mask, int layer) { return (mask & Of(layer)) != 0; }
};

}  // namespace ck
