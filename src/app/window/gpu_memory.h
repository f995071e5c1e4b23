#pragma once

#include <cstddef>

namespace ck {

// What the window's own GPU objects hold, by kind, as their owners report it: the window
// bench prints it. Counted as allocated (a buffer's or texture's full size), not as the
// driver may pad it.
class GpuMemory {
 public:
  enum class Kind { Mesh, Texture };

  static void Add(Kind kind, std::ptrdiff_t bytes) { (kind == Kind::Mesh ? meshes_ : textures_) += bytes; }
  static std::ptrdiff_t Meshes() { return meshes_; }
  static std::ptrdiff_t Textures() { return textures_; }

 private:
  static inline std::ptrdiff_t meshes_ = 0;
  static inline std::ptrdiff_t textures_ = 0;
};

}  // namespace ck
