#pragma once

#include "app/command_line.h"
#include "assembly/battle_scene.h"

namespace ck {

class AppServices;
class Scene;

// Plays the scene in a window until it closes; returns the exit code. A build without a
// window (the headless web build) answers with a message instead.
int RunWindow(const Options& options, Scene& scene, const BattleScene& battle, AppServices& services);

}  // namespace ck
