#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/app_services.h"
#include "app/command_line.h"
#include "app/display_check.h"
#include "app/headless_runner.h"
#include "app/report_file.h"
#include "app/stop_signals.h"
#include "app/window/run_window.h"
#include "assembly/battle_scene_builder.h"
#include "assembly/tuning_error.h"
#include "assembly/tuning_loader.h"
#include "cards/card_manager.h"
#include "platform/base/log.h"
#include "platform/base/one_line_text.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "save/preference_keys.h"

namespace {

// Every stopping error is one line on stderr, whatever an argument or a file put into it.
int Stop(const std::string& message) {
  std::cerr << "crossbow-keep: " << ck::OneLineText::Escaped(message) << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace ck;
  const CommandLine::Result parsed = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) return Stop(parsed.error);
  const Options& options = *parsed.options;
  if (const char* debug = std::getenv("CK_LOG_DEBUG"); debug && std::string(debug) == "1") Log::SetDebug(true);
  if (options.help) {
    std::cout << CommandLine::Help();
    return 0;
  }
  if (!options.headless && !DisplayCheck::Found())
    return Stop("no display found; to play without a window, run: crossbow-keep --headless");

  Tuning tuning;
  try {
    tuning = TuningLoader::Load(options.tuningFolder ? std::filesystem::path(*options.tuningFolder)
                                                     : TuningLoader::DefaultFolder());
  } catch (const TuningError& e) {
    return Stop(e.what());
  } catch (const std::exception& e) {  // no memory, a file system error: still one clear line
    return Stop(std::string("cannot read the tuning data: ") + e.what());
  }

  std::string error;
  std::unique_ptr<AppServices> services = AppServices::Open(options, &error);
  if (!services) return Stop(error);
  // The window opens to say it too, and keeps nothing.
  if (services->Refusal()) Stop(*services->Refusal());
  // Checked before anything plays, so a run is never played for a report that cannot be kept.
  std::unique_ptr<ReportFile> report;
  if (options.reportPath && options.headless) {
    report = ReportFile::Open(*options.reportPath, services->OwnFiles(), &error);
    if (!report) return Stop(error);
  }
  Scene scene;
  services->Serve(scene);
  // Before the scene wakes: the wave spawner reads its wave from the save at its start.
  if (options.wave) {
    PreferenceStore& prefs = scene.Service<PreferenceStore>();
    prefs.WriteInt(PreferenceKey::NumberWawe, *options.wave);
    // A save of its own at a later wave stands for one that has won wave 0, which ends the
    // tutorial: its run must not play on the tutorial's demonstration crossbow and keep.
    if (*options.wave > 0 && !options.savePath) prefs.WriteInt(PreferenceKey::TutorialActive, 1);
  }
  scene.Rng().Seed(options.seed ? *options.seed : std::random_device{}());
  BattleScene battle;
  try {
    battle = BattleSceneBuilder(scene, tuning).Build();
  } catch (const TuningError& e) {  // a layout entry the scene needs and the tuning lacks
    return Stop(e.what());
  } catch (const std::exception& e) {
    return Stop(std::string("cannot build the battle scene: ") + e.what());
  }
  // After the run's own resets, which the play button runs first.
  if (!options.cards.empty() && battle.playButton && battle.cardManager) {
    battle.playButton->onClick.AddOn(battle.cardManager, [kinds = options.cards](CardManager& manager) {
      for (CardsType kind : kinds) manager.SetCard(kind);
    });
  }
  if (options.headless) StopSignals::Install();
  const int exitCode = options.headless ? HeadlessRunner(options, scene, battle, *services, report.get()).Run()
                                        : RunWindow(options, scene, battle, *services);
  // The components hear that the game ends (the session's "End"), then what the services
  // hold is written out.
  scene.Shutdown();
  services->FlushAtExit();
  // A window closed over unsaved progress did not end as it should have.
  if (exitCode == 0 && services->Refusal()) return 2;
  if (exitCode == 0 && services->Prefs().Failure()) return 1;
  return exitCode;
}
