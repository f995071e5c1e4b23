/*
 * Asks the page's JavaScript whether a document with a canvas element exists.
 */
#include "app/display_check.h"

#include <emscripten.h>

namespace ck {

bool DisplayCheck::Found() {
  return EM_ASM_INT({ return typeof document !== 'undefined' && !!document.getElementById('canvas'); }) != 0;
}

}  // namespace ck
