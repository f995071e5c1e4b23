#pragma once

#include <memory>

#include "app/command_line.h"
#include "app/sound/sound_settings.h"

struct SDL_Window;

namespace ck {

class AppServices;
class MixerDevice;
class Scene;
class WindowInput;

// The game in a window: SDL2 with an OpenGL 3.3 core context (kept to what OpenGL ES 3.0
// also offers), mouse and touch, stepping the scene in real time and drawing the world
// through the main camera, the canvases over it and the ad overlay over everything, and
// playing the scene's sounds through the mixer.
class WindowApp {
 public:
  WindowApp(const Options& options, Scene& scene, AppServices& services);
  ~WindowApp();
  int Run();

 private:
  bool Open();
  bool CreateWindowAndContext(bool multisample);
  void OpenSound();
  void Loop();
  // False once an event asks to quit.
  bool HandleEvents(WindowInput& input);
  void Step(double seconds);
  static double ElapsedSeconds(unsigned long long fromTicks, unsigned long long toTicks);
  void Close();

  const Options& options_;
  Scene& scene_;
  AppServices& services_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  std::unique_ptr<MixerDevice> sound_;  // null when no audio device opened
  SoundSettings soundSettings_;
};

}  // namespace ck
