// The whole game headless: the shipped battle scene from the shipped tuning, started at a
// chosen wave and played by the built-in player (aiming, firing, card picks), frame by
// frame at 1/60 s as the headless runner does. Prints how many times faster than real
// time it runs on one core, and the heap allocations per frame once the battle is under
// way: over every measured frame, and over the steady ones, those of a battle going on
// (time running, no menu, no end screen; shots, hits, effects, attacks, the cards' effects).
// When a run ends the player goes on to the next, so the figures cover whole runs. The
// first `--warmup` seconds are played unmeasured: the pools of copies grow to the most a
// run has alive at once.
//
//   game_bench [--json] [--wave N] [--seconds S] [--warmup S] [--seed N] [--aim-error DEGREES]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "assembly/battle_scene_builder.h"
#include "assembly/tuning_loader.h"
#include "autoplay/autoplayer.h"
#include "autoplay/card_picker.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/test_scene.h"
#include "platform/ui/button.h"
#include "save/preference_keys.h"

#include "allocation_counter.h"

namespace {

using ck::bench::Allocations;

using Clock = std::chrono::steady_clock;

constexpr ck::Seconds kFrame{1.0 / 60.0};

struct Options {
  bool json = false;
  int wave = 5;
  double seconds = 120.0;
  double warmup = 5.0;  // the scene wakes, the first enemies come on
  unsigned seed = 1;
  float aimError = 0.0f;
};

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--wave" && hasValue) {
      options.wave = std::atoi(argv[++i]);
      if (options.wave < 0) return false;
    } else if (arg == "--seconds" && hasValue) {
      options.seconds = std::atof(argv[++i]);
      if (!(options.seconds > 0.0)) return false;
    } else if (arg == "--warmup" && hasValue) {
      options.warmup = std::atof(argv[++i]);
      if (!(options.warmup >= 0.0)) return false;
    } else if (arg == "--aim-error" && hasValue) {
      options.aimError = static_cast<float>(std::atof(argv[++i]));
      if (!(options.aimError >= 0.0f)) return false;
    } else if (arg == "--seed" && hasValue) {
      options.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    } else {
      return false;
    }
  }
  return true;
}

struct Figures {
  double realtimeFactor;
  double allocationsPerFrame;
  long long frames;
  double steadyAllocationsPerFrame;
  long long steadyFrames;
  long long allocatingFrames;  // measured frames that allocated at all
  int runs;
};

Figures Play(const Options& options) {
  ck::TestScene scene;
  scene.prefs.WriteInt(ck::PreferenceKey::NumberWawe, options.wave);
  scene.prefs.WriteInt(ck::PreferenceKey::TutorialActive, 1);
  scene.prefs.WriteInt(ck::PreferenceKey::NewGame, 1);
  scene.Rng().Seed(options.seed);
  const ck::Tuning tuning = ck::TuningLoader::Load(ck::TuningLoader::DefaultFolder());
  const ck::BattleScene battle = ck::BattleSceneBuilder(scene, tuning).Build();
  ck::CardPicker cards(scene, battle, ck::CardPicker::Policy::First, options.seed);
  ck::Autoplayer player(scene, battle, options.aimError, options.seed);

  int runs = 0;
  bool ended = true;
  auto frame = [&] {
    player.Act();  // presses Play and Continue itself
    scene.Step(kFrame);
    cards.Step();
    const bool over = !battle.hud || !battle.hud->ActiveInHierarchy();
    if (ended && !over) ++runs;
    ended = over;
  };
  const auto warmupFrames = static_cast<long long>(options.warmup / kFrame.value);
  for (long long i = 0; i < warmupFrames; ++i) frame();

  const auto frames = static_cast<long long>(options.seconds / kFrame.value);
  const long long before = Allocations();
  long long steadyAllocations = 0;
  long long steadyFrames = 0;
  long long allocatingFrames = 0;
  const Clock::time_point start = Clock::now();
  ck::bench::watching = true;
  for (long long i = 0; i < frames; ++i) {
    // Steady: the battle went on before this frame and still does after it.
    const bool battling = !ended && scene.TimeScale() > 0.0f;
    const long long was = Allocations();
    frame();
    const long long made = Allocations() - was;
    if (made > 0) ++allocatingFrames;
    if (battling && !ended && scene.TimeScale() > 0.0f) {
      steadyAllocations += made;
      ++steadyFrames;
    }
  }
  ck::bench::watching = false;
  const std::chrono::duration<double> wall = Clock::now() - start;
  const double played = static_cast<double>(frames) * kFrame.value;
  const auto perFrame = [](long long count, long long over) {
    return over > 0 ? static_cast<double>(count) / static_cast<double>(over) : 0.0;
  };
  return {played / wall.count(),
          perFrame(Allocations() - before, frames),
          frames,
          perFrame(steadyAllocations, steadyFrames),
          steadyFrames,
          allocatingFrames,
          runs};
}

}  // namespace

int main(int argc, char** argv) {
  ck::bench::CountBulletAllocations();
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: game_bench [--json] [--wave N] [--seconds S] [--warmup S] [--seed N] [--aim-error DEGREES]\n");
    return 2;
  }
  try {
    const Figures figures = Play(options);
    if (options.json) {
      std::printf(
          "{\"wave\": %d, \"realtime_factor\": %.1f, \"allocs_per_frame\": %.3f, \"frames\": %lld, "
          "\"steady_allocs_per_frame\": %.4f, \"steady_frames\": %lld, \"allocating_frames\": %lld, \"runs\": %d}\n",
          options.wave, figures.realtimeFactor, figures.allocationsPerFrame, figures.frames,
          figures.steadyAllocationsPerFrame, figures.steadyFrames, figures.allocatingFrames, figures.runs);
    } else {
      std::printf(
          "wave %d: %.1f s of play in %lld frames, %.1fx real time on one core, %.3f allocations per frame "
          "(%lld frames allocated), %.4f in the %lld steady frames, %d runs played\n",
          options.wave, options.seconds, figures.frames, figures.realtimeFactor, figures.allocationsPerFrame,
          figures.allocatingFrames, figures.steadyAllocationsPerFrame, figures.steadyFrames, figures.runs);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "game_bench: %s\n", e.what());
    return 1;
  }
  return 0;
}
