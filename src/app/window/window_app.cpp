#include "app/window/window_app.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "app/app_services.h"
#include "app/window/mixer_device.h"
#include "app/window/window_input.h"
#include "app/window/window_renderer.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/core/scene.h"

namespace ck {

namespace {
// A long stall (a dragged window, a breakpoint) must not turn into a burst of physics steps.
constexpr double kMaxFrameSeconds = 0.1;
// Without vertical sync (some drivers, a virtual display) the loop would spin a core.
constexpr double kMinFrameSeconds = 1.0 / 120.0;

const char* GlString(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "?";
}

void ReportGlError() {
  const GLenum error = glGetError();
  if (error == GL_NO_ERROR) return;
  Log::Warning("renderer: OpenGL error " + std::to_string(error) + " in the first frame");
}
}  // namespace

WindowApp::WindowApp(const Options& options, Scene& scene, AppServices& services)
    : options_(options), scene_(scene), services_(services), soundSettings_(Settings::DefaultFile()) {}

WindowApp::~WindowApp() = default;

int WindowApp::Run() {
  if (!Open()) return 2;
  Loop();
  services_.Analytics().FlushEvents();
  Close();
  return 0;
}

bool WindowApp::Open() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "crossbow-keep: cannot open a window (" << SDL_GetError()
              << "); to play without one, run: crossbow-keep --headless\n";
    return false;
  }
  // Smooth edges on thin limbs where the display offers it; plain buffers otherwise.
  if (!CreateWindowAndContext(true) && !CreateWindowAndContext(false)) {
    std::cerr << "crossbow-keep: cannot create an OpenGL 3.3 context (" << SDL_GetError()
              << "); to play without a window, run: crossbow-keep --headless\n";
    SDL_Quit();
    return false;
  }
  SDL_GL_SetSwapInterval(1);
  Log::Info(std::string("window open (OpenGL ") + GlString(GL_VERSION) + ", " + GlString(GL_RENDERER) + ")");
  OpenSound();
  return true;
}

void WindowApp::OpenSound() {
  Audio& audio = scene_.System<Audio>();
  soundSettings_.Apply(services_.AppSettings(), audio);
  sound_ = MixerDevice::Open();
  if (!sound_) return;
  sound_->Sync(audio);
  audio.UseSink(sound_.get());
}

bool WindowApp::CreateWindowAndContext(bool multisample) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisample ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisample ? 4 : 0);
  window_ = SDL_CreateWindow("Crossbow Keep", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
  if (context_) return true;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  return false;
}

// The renderer lives inside the loop's scope, so its GPU objects go before the context.
void WindowApp::Loop() {
  WindowInput input(scene_, window_);
  WindowRenderer renderer;
  Uint64 last = SDL_GetPerformanceCounter();
  for (long long frames = 1;; ++frames) {
    if (!HandleEvents(input)) return;
    const Uint64 now = SDL_GetPerformanceCounter();
    Step(std::min(ElapsedSeconds(last, now), kMaxFrameSeconds));
    last = now;
    renderer.Draw(scene_, services_.Ads(), input.DrawableSize());
    SDL_GL_SwapWindow(window_);
    if (frames == 1) ReportGlError();
    if (options_.frames && frames >= *options_.frames) return;
    const double spent = ElapsedSeconds(now, SDL_GetPerformanceCounter());
    if (spent < kMinFrameSeconds) SDL_Delay(static_cast<Uint32>((kMinFrameSeconds - spent) * 1000.0));
  }
}

bool WindowApp::HandleEvents(WindowInput& input) {
  input.Blocked(services_.Ads().OverlayShowing());
  bool running = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) running = input.Handle(event) && running;
  input.SyncScreen();
  return running;
}

void WindowApp::Step(double seconds) {
  scene_.Step(seconds);
  const Audio& audio = scene_.System<Audio>();
  if (sound_) sound_->Sync(audio);
  soundSettings_.Update(audio, seconds);
  services_.Ads().Advance(seconds);
  services_.Analytics().Tick(seconds);
}

double WindowApp::ElapsedSeconds(unsigned long long from, unsigned long long to) {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void WindowApp::Close() {
  Audio& audio = scene_.System<Audio>();
  soundSettings_.Flush(audio);
  audio.UseSink(nullptr);
  sound_.reset();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

}  // namespace ck
