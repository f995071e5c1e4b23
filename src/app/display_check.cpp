/*
 * A display counts as found when DISPLAY or WAYLAND_DISPLAY is set and non-empty.
 */
#include "app/display_check.h"

#include <cstdlib>

namespace ck {

bool DisplayCheck::Found() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace ck
