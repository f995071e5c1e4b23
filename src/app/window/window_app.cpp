#include "app/window/window_app.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <iostream>

#include "app/app_services.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace ck {

namespace {
// A long stall (a dragged window, a breakpoint) must not turn into a burst of physics steps.
constexpr double kMaxFrameSeconds = 0.1;
}  // namespace

WindowApp::WindowApp(const Options& options, Scene& scene, AppServices& services)
    : options_(options), scene_(scene), services_(services) {}

int WindowApp::Run() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "crossbow-keep: cannot open a window (" << SDL_GetError()
              << "); to play without one, run: crossbow-keep --headless\n";
    return 2;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("Crossbow Keep", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::cerr << "crossbow-keep: cannot create an OpenGL 3.3 context (" << SDL_GetError()
              << "); to play without a window, run: crossbow-keep --headless\n";
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 2;
  }
  SDL_GL_SetSwapInterval(1);
  Log::Info("window open");

  Uint64 last = SDL_GetPerformanceCounter();
  long long frames = 0;
  bool running = true;
  while (running) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) running = false;
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) running = false;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds = std::min(static_cast<double>(now - last) / SDL_GetPerformanceFrequency(), kMaxFrameSeconds);
    last = now;
    scene_.Step(seconds);
    services_.Ads().Advance(seconds);
    services_.Analytics().Tick(seconds);

    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0.55f, 0.75f, 0.95f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    if (options_.frames && ++frames >= *options_.frames) running = false;
  }
  services_.Analytics().FlushEvents();
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace ck
