#include "app/display_check.h"

#include <emscripten.h>

namespace ck {

bool DisplayCheck::Found() {
  // JavaScript, whose !== clang-format would split.
  // clang-format off
  return EM_ASM_INT({ return typeof document !== 'undefined' && !!document.getElementById('canvas'); }) != 0;
  // clang-format on
}

}  // namespace ck
