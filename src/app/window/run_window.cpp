#include "app/window/run_window.h"

#include "app/window/window_app.h"

namespace ck {

int RunWindow(const Options& options, Scene& scene, const BattleScene& battle, AppServices& services) {
  return WindowApp(options, scene, battle, services).Run();
}

}  // namespace ck
