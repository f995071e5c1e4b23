#pragma once

namespace ck {

// Whether a window can open here: an X11 or Wayland display on the desktop
// (display_check.cpp), a page in the browser; never under node (display_check_web.cpp).
class DisplayCheck {
 public:
  static bool Found();
};

}  // namespace ck
