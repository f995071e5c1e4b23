#pragma once

#include "app/command_line.h"

namespace ck {

class AppServices;
class Scene;

// The game in a window: SDL2 with an OpenGL 3.3 core context (kept to what OpenGL ES 3.0
// also offers), mouse and touch, stepping the scene in real time.
class WindowApp {
 public:
  WindowApp(const Options& options, Scene& scene, AppServices& services);
  int Run();

 private:
  const Options& options_;
  Scene& scene_;
  AppServices& services_;
};

}  // namespace ck
