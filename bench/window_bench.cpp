// The game in its real window at scale: the shipped battle scene at a wave with the
// built-in player aiming and firing (a stream of arrows) while N enemies are kept walking on
// the two roads, drawn through the window's own renderer with vsync off, at High quality.
// Prints per N the frames per second (scene step, drawing and swap), the draw calls per
// frame, the game's own work per frame (the player, the scene's step and the painting of
// what is drawn: everything but the GL driver) and the memory of the textures and meshes
// the renderer holds; without --json also where each frame's time goes. On a machine
// without a display run it under a virtual one (software OpenGL):
//
//   xvfb-run -s "-screen 0 1280x720x24" build/default/window_bench [--json] [--enemies 10,100,1000]
//                                                                   [--wave N] [--frames F] [--warmup W]
#include <SDL.h>
#include "app/window/gl_api.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/window/gl_draw.h"
#include "app/window/gpu_memory.h"
#include "app/window/window_renderer.h"
#include "assembly/battle_scene_builder.h"
#include "assembly/tuning_loader.h"
#include "autoplay/autoplayer.h"
#include "autoplay/card_picker.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/services/local_ad_mediation.h"
#include "platform/test_scene.h"
#include "platform/view/pose_history.h"
#include "save/preference_keys.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr ck::Seconds kFrame{1.0 / 60.0};
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The roads' stretch the kept enemies walk: from the far end to short of the keep, where
// they are put back at the far end instead of costing the keep a hit point.
constexpr float kRoadStart = -70.0f;
constexpr float kTurnBack = -8.0f;
constexpr float kLaneHalfWidth = 1.2f;

struct Options {
  bool json = false;
  std::vector<int> enemies{10, 100, 1000};
  int frames = 300;
  int warmup = 240;  // the menu, Play, the first shots
  int wave = 20;
};

bool ParseList(const std::string& text, std::vector<int>& values) {
  values.clear();
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    const int value = std::atoi(item.c_str());
    if (value < 0) return false;
    values.push_back(value);
  }
  return !values.empty();
}

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--enemies" && hasValue) {
      if (!ParseList(argv[++i], options.enemies)) return false;
    } else if (arg == "--frames" && hasValue) {
      options.frames = std::atoi(argv[++i]);
      if (options.frames <= 0) return false;
    } else if (arg == "--wave" && hasValue) {
      options.wave = std::atoi(argv[++i]);
      if (options.wave < 0) return false;
    } else if (arg == "--warmup" && hasValue) {
      options.warmup = std::atoi(argv[++i]);
      if (options.warmup < 0) return false;
    } else {
      return false;
    }
  }
  return true;
}

// Tops the wave up to `count` enemies spread along both roads, and puts those about to
// reach the keep back at the far end, so the run neither falls nor is won.
class Crowd {
 public:
  Crowd(ck::Scene& scene, const ck::BattleScene& battle, std::size_t count)
      : scene_(scene), battle_(battle), count_(count) {}

  void Keep() {
    ck::WaweSpawner* spawner = battle_.spawner.Get();
    if (!spawner || battle_.enemyTemplates.empty() || spawner->_roads1.empty() || spawner->_roads2.empty()) return;
    for (const ck::Ref<ck::Sticman>& bot : spawner->bots) {
      if (!bot) continue;
      glm::vec3 position = bot->transform().Position();
      if (position.x < kTurnBack) continue;
      position.x = kRoadStart;
      bot->transform().Position(position);
    }
    while (spawner->bots.size() < count_) Add(*spawner);
  }

 private:
  void Add(ck::WaweSpawner& spawner) {
    ck::Random& random = scene_.Rng();
    const auto& road = random.Range(0, 2) != 0 ? spawner._roads2 : spawner._roads1;
    const ck::Transform& first = *road.front();
    const auto kind = static_cast<std::size_t>(random.Range(0, static_cast<int>(battle_.enemyTemplates.size())));
    const ck::Sticman* original = battle_.enemyTemplates[kind].Get();
    if (!original) return;
    glm::vec3 position = first.Position();
    position.x = random.Range(kRoadStart, kTurnBack);
    position.z += random.Range(-kLaneHalfWidth, kLaneHalfWidth);
    ck::GameObject& copy = scene_.Instantiate(original->gameObject(), position, first.Rotation());
    ck::Sticman* added = copy.GetComponent<ck::Sticman>();
    added->waweSpawner = &spawner;
    spawner.bots.push_back(added);
  }

  ck::Scene& scene_;
  const ck::BattleScene& battle_;
  std::size_t count_;
};

struct Figures {
  int enemies;
  double fps;
  double drawCalls;
  std::size_t shownEnemies;
  // Milliseconds per frame: the play (the player, the scene's step), the painting and the
  // draw calls, and the swap (where a software driver does most of its rasterising).
  double playMs;
  double drawMs;
  double swapMs;
  double paintMs;  // of drawMs: turning the scene into what is drawn, before any draw call
  long long meshBytes;
  long long textureBytes;
};

Figures Measure(SDL_Window* window, const Options& options, int enemies) {
  ck::TestScene scene;
  scene.prefs.WriteInt(ck::PreferenceKey::NumberWawe, options.wave);
  scene.prefs.WriteInt(ck::PreferenceKey::TutorialActive, 1);
  scene.prefs.WriteInt(ck::PreferenceKey::NewGame, 1);
  scene.Rng().Seed(1);
  const ck::Tuning tuning = ck::TuningLoader::Load(ck::TuningLoader::DefaultFolder());
  const ck::BattleScene battle = ck::BattleSceneBuilder(scene, tuning).Build();
  scene.System<ck::PoseHistory>();
  ck::Autoplayer player(scene, battle, 0.0f, 1);
  ck::CardPicker cards(scene, battle, ck::CardPicker::Policy::First, 1);
  ck::LocalAdMediation ads;  // never launched: the overlay stays away
  ck::WindowRenderer renderer;
  Crowd crowd(scene, battle, static_cast<std::size_t>(enemies));

  int width = kWidth;
  int height = kHeight;
  SDL_GL_GetDrawableSize(window, &width, &height);
  scene.System<ck::Screen>().Size({static_cast<float>(width), static_cast<float>(height)});
  scene.System<ck::Screen>().DrawQuality(ck::Screen::Quality::High);
  std::chrono::duration<double> play{0}, draw{0}, swap{0};
  double paint = 0.0;
  const auto frame = [&] {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    const Clock::time_point begin = Clock::now();
    player.Act();
    const bool running = battle.hud && battle.hud->ActiveInHierarchy();
    if (running) crowd.Keep();
    scene.Step(kFrame);
    cards.Step();
    const Clock::time_point played = Clock::now();
    renderer.Draw(scene, ads, {width, height});
    paint += renderer.LastPaintMs();
    const Clock::time_point drawn = Clock::now();
    SDL_GL_SwapWindow(window);
    play += played - begin;
    draw += drawn - played;
    swap += Clock::now() - drawn;
  };
  for (int i = 0; i < options.warmup; ++i) frame();
  glFinish();
  play = draw = swap = std::chrono::duration<double>{0};
  paint = 0.0;
  const long long callsBefore = ck::GlDraw::Issued();
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < options.frames; ++i) frame();
  glFinish();
  const std::chrono::duration<double> wall = Clock::now() - start;
  const std::size_t shown = battle.spawner ? battle.spawner->bots.size() : 0;
  const auto perFrame = [&](std::chrono::duration<double> total) { return total.count() * 1000.0 / options.frames; };
  return {enemies,
          options.frames / wall.count(),
          static_cast<double>(ck::GlDraw::Issued() - callsBefore) / options.frames,
          shown,
          perFrame(play),
          perFrame(draw),
          perFrame(swap),
          paint / options.frames,
          static_cast<long long>(ck::GpuMemory::Meshes()),
          static_cast<long long>(ck::GpuMemory::Textures())};
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: window_bench [--json] [--enemies N,N,...] [--wave N] [--frames F] [--warmup W]\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "window_bench: no window (%s); run it under a display, e.g. xvfb-run\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("Crossbow Keep bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                        kHeight, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "window_bench: no OpenGL 3.3 context (%s)\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_GL_SetSwapInterval(0);  // as fast as it draws
  if (!options.json) std::printf("OpenGL %s, %s\n", glGetString(GL_VERSION), glGetString(GL_RENDERER));
  int status = 0;
  try {
    for (const int enemies : options.enemies) {
      const Figures figures = Measure(window, options, enemies);
      if (options.json) {
        std::printf(
            "{\"enemies\": %d, \"fps\": %.1f, \"draw_calls\": %.1f, \"game_ms\": %.3f, \"mesh_bytes\": %lld, "
            "\"texture_bytes\": %lld}\n",
            figures.enemies, figures.fps, figures.drawCalls, figures.playMs + figures.paintMs, figures.meshBytes,
            figures.textureBytes);
      } else {
        std::printf(
            "%5d enemies (%zu on the roads): %7.1f frames per second, %5.1f draw calls per frame, game's own "
            "work %.2f ms per frame (ms per frame: play %.2f, painting %.2f, draw calls %.2f, swap %.2f); "
            "meshes %.1f MB, textures %.1f MB\n",
            figures.enemies, figures.shownEnemies, figures.fps, figures.drawCalls, figures.playMs + figures.paintMs,
            figures.playMs, figures.paintMs, figures.drawMs - figures.paintMs, figures.swapMs,
            static_cast<double>(figures.meshBytes) / 1e6, static_cast<double>(figures.textureBytes) / 1e6);
      }
      std::fflush(stdout);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "window_bench: %s\n", e.what());
    status = 1;
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}
