#pragma once

namespace ck {

// The window's only way to issue a draw call, so that a frame's draw calls are counted
// where they happen (the window bench reports them; a test keeps every glDraw* here).
class GlDraw {
 public:
  static void Arrays(unsigned int mode, int first, int count);
  static void ArraysInstanced(unsigned int mode, int first, int count, int instances);
  // Indexed triangles from the bound element buffer.
  static void Elements(unsigned int mode, int count, unsigned int type);
  // Draw calls issued since the program started.
  static long long Issued() { return issued_; }

 private:
  static inline long long issued_ = 0;
};

}  // namespace ck
