#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/command_line.h"
#include "assembly/battle_scene.h"
#include "autoplay/autoplayer.h"
#include "autoplay/card_picker.h"
#include "autoplay/shop_buyer.h"

namespace ck {

class AppServices;
class ReportFile;
class Scene;

// Plays the battle scene with no window, as fast as the machine allows: presses the
// menu's play button, steps until the end screen shows the earnings, prints one line
// for the run, presses continue, and so on. With --autoplay the built-in player does
// the pressing and the fighting; with a report (--report) every run goes into it as it
// ends. SIGINT and SIGTERM (StopSignals) end it after the frame they come in: the run in
// play is left out, and Run returns 130 or 143.
class HeadlessRunner {
 public:
  HeadlessRunner(const Options& options, Scene& scene, const BattleScene& battle, AppServices& services,
                 ReportFile* report);
  int Run();

 private:
  // Steps until the run's earnings show, the frame budget runs out or the run overstays.
  bool PlayRun(int run);
  // Autoplay: lets the player press Continue and Play; false if no run starts.
  bool LetThePlayerStart();
  void StepFrame();
  // The store stopped keeping progress (remembered, so the runs stop for good).
  bool SaveFailed();
  int FinishReport();
  bool FramesLeft() const;
  // Where the run lines go: standard output, unless the report is written there.
  std::ostream& Lines() const;
  bool InHints() const;
  struct AdCounts {
    int rewarded = 0;
    int interstitial = 0;
    int notAvailable = 0;
  };
  AdCounts CountAds();

  const Options& options_;
  Scene& scene_;
  const BattleScene& battle_;
  AppServices& services_;
  CardPicker cards_;
  long long frames_ = 0;
  std::unique_ptr<Autoplayer> player_;
  std::unique_ptr<ShopBuyer> shop_;
  ReportFile* report_;  // null without --report
  // Why the store stopped keeping progress; the runs end there.
  std::optional<std::string> saveFailure_;
};

}  // namespace ck
