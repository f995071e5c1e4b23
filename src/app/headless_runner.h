#pragma once

#include "app/command_line.h"

namespace ck {

class AppServices;
class Scene;

// Steps the scene with no window as fast as the machine allows.
class HeadlessRunner {
 public:
  HeadlessRunner(const Options& options, Scene& scene, AppServices& services);
  int Run();

 private:
  const Options& options_;
  Scene& scene_;
  AppServices& services_;
};

}  // namespace ck
