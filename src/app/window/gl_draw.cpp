/*
 * Forwards draw calls to OpenGL, adding one to a shared counter per call, however many instances
 * it draws.
 */
#include "app/window/gl_draw.h"

#include "app/window/gl_api.h"

namespace ck {

void GlDraw::Arrays(unsigned int mode, int first, int count) {
  ++issued_;
  glDrawArrays(mode, first, count);
}

void GlDraw::ArraysInstanced(unsigned int mode, int first, int count, int instances) {
  ++issued_;
  glDrawArraysInstanced(mode, first, count, instances);
}

void GlDraw::Elements(unsigned int mode, int count, unsigned int type) {
  ++issued_;
  // The null pointer means offset 0 in the bound element buffer.
  glDrawElements(mode, count, type, nullptr);
}

}  // namespace ck
