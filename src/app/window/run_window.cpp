#include "app/window/run_window.h"

#include <memory>

#include "app/window/window_app.h"

namespace ck {

// On the heap: in the browser the frames run after this call's stack frame is reused
// (WindowHost::RunFrames never returns there), so the window must not live on it.
int RunWindow(const Options& options, Scene& scene, const BattleScene& battle, AppServices& services) {
  auto app = std::make_unique<WindowApp>(options, scene, battle, services);
  return app->Run();
}

}  // namespace ck
