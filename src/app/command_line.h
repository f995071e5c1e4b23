#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cards/cards_type.h"
#include "platform/base/game_time.h"

namespace ck {

struct Options {
  bool help = false;
  bool headless = false;
  std::optional<long long> frames;  // headless: stop after this many frames
  Seconds frameTime{1.0 / 60.0};    // headless: time of one frame
  std::optional<std::uint64_t> seed;
  std::optional<std::string> savePath;  // preference store file
  std::optional<long long> runs;        // headless: play this many runs
  std::optional<std::string> tuningFolder;
  std::optional<std::string> ads;         // the simulated ads' readiness: always, never, delay:SECONDS
  bool autoplay = false;                  // the built-in player plays
  float aimError = 0.0f;                  // autoplay: the largest random aim error, degrees
  std::optional<std::string> reportPath;  // JSON report of every run
  std::optional<int> wave;                // the wave the first run starts at, on a fresh save unless --save
  // The window, for tests and for the team: screenshots at times of real play (the i-th
  // path at the i-th time), a clean end, the first window's size.
  std::vector<std::string> screenshots;
  std::vector<Seconds> screenshotTimes;
  std::optional<Seconds> quitAt;
  // Screenshots of screens rather than times: a widget's full path (Canvas/Shop) and the
  // file, taken once the widget has been shown for a moment; then, if asked, the end.
  std::vector<std::pair<std::string, std::string>> screenshotsOf;
  bool quitAfterShots = false;
  bool showFps = false;                           // window: the frame-time readout from the start
  std::optional<std::pair<int, int>> windowSize;  // width, height in screen points
  bool fullscreen = false;
  // Card kinds every run takes at its start, in this order (designers and tests).
  std::vector<CardsType> cards;
  std::string cardPolicy = "first";  // how the built-in player picks: "first" or "random"
  std::string shopPolicy = "none";   // autoplay: what it buys between runs: "none", "cheapest" or "random"
};

// The command line, on CLI11. An unknown option or a bad value gives a one-line error;
// an option given twice takes its last value. Options are declared in one list in
// command_line.cpp (`DeclareOptions`), one line each.
class CommandLine {
 public:
  struct Result {
    std::optional<Options> options;
    std::string error;
  };

  // The smallest window the layout is asked to fit, in screen points.
  static constexpr int kMinimumWindowWidth = 400;
  static constexpr int kMinimumWindowHeight = 400;
  // The largest --wave and --runs: far beyond any play, and within the int they are kept in.
  static constexpr int kMaxWave = 1000000;
  static constexpr int kMaxRuns = 1000000000;

  static Result Parse(const std::vector<std::string>& arguments);
  static std::string Help();
};

}  // namespace ck
