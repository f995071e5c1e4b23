/*
 * Opens nothing: points the user to --headless and returns 2 as exit code.
 */
#include "app/window/run_window.h"

#include <iostream>

namespace ck {

int RunWindow(const Options&, Scene&, const BattleScene&, AppServices&) {
  std::cerr << "crossbow-keep: this build has no window; run it with --headless\n";
  return 2;
}

}  // namespace ck
