/*
 * Turns the words of the command line into an Options, or into a one-line reason for refusing
 * them. Small check factories read each value as text and word the complaint, DeclareOptions ties
 * every option to a field of one Options, and MakeApp wraps both in a CLI11 app. Parse runs that
 * app, then applies the rules that involve more than one option; Help prints the same declarations
 * without parsing. A check runs before its value is stored, so the Read... converters rely on text
 * that has already passed. The Options object has to outlive the app bound to it.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <sstream>
#include "platform/services/local_ad_mediation.h"

#include "platform/base/one_line_text.h"

namespace ck {

namespace {

// Value checks read the text as given, so an error can say what was wanted and what came.
// CLI11 reports a failed check as "NAME: <the check's text>".

template <class T>
std::optional<T> ReadNumber(const std::string& text) {
  // The whole text must be the number: from_chars stops at the first character it cannot use, so
  // "12x" leaves ptr short of end and is refused. Empty text, leading blanks, a leading plus and
  // values too large for T are refused as well. For double it does accept "inf" and "nan", which
  // is why the callers test for finite numbers.
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// CLI11 takes an empty string from a check as a pass and other text as the complaint; all checks
// here follow that. "-5" reads as a number and then fails the minimum, while a value beyond long
// long fails to read; both give the same sentence.
CLI::Validator WholeNumber(long long minimum) {
  return CLI::Validator(
      [minimum](std::string& text) {
        const auto number = ReadNumber<long long>(text);
        if (number && *number >= minimum) return std::string();
        return "needs a whole number of " + std::to_string(minimum) + " or more, not '" + text + "'";
      },
      "");
}

// A whole number in [minimum, maximum]: the maximum keeps it inside the field it goes to.
CLI::Validator WholeNumber(long long minimum, long long maximum) {
  return CLI::Validator(
      [minimum, maximum](std::string& text) {
        const auto number = ReadNumber<long long>(text);
        // Both ends are allowed: with 1 as the minimum, "1" passes and "0" does not.
        if (number && *number >= minimum && *number <= maximum) return std::string();
        return "needs a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum) + ", not '" +
               text + "'";
      },
      "");
}

// Any whole number that fits 64 bits unsigned; CLI11 alone would wrap "-3" around.
CLI::Validator UnsignedWholeNumber() {
  return CLI::Validator(
      [](std::string& text) {
        // For an unsigned type from_chars knows no minus sign, so "-3" fails at its first
        // character. 18446744073709551615 is the largest value that passes.
        if (ReadNumber<std::uint64_t>(text)) return std::string();
        return "needs a whole number of 0 or more, not '" + text + "'";
      },
      "");
}

// Stream output drops trailing zeros, so the bounds read as "0", "1" or "90" in an error, where
// std::to_string would give "90.000000". Six significant digits are kept, and 1e9 comes out as
// "1e+09".
std::string Plain(double number) {
  std::ostringstream text;
  text << number;
  return text.str();
}

// A finite number in (above, atMost]; `what` names it in the error ("a number of seconds").
CLI::Validator NumberAboveUpTo(const std::string& what, double above, double atMost) {
  // Captured by copy, since the check is stored in the app and runs during the parse, when the
  // temporary behind `what` is long gone.
  return CLI::Validator(
      [=](std::string& text) {
        const auto number = ReadNumber<double>(text);
        // The lower end is open and the upper one closed: with 0 and 1, as for --dt, "0" is
        // refused and "1" passes. A frame time of zero therefore never gets through.
        if (number && std::isfinite(*number) && *number > above && *number <= atMost) return std::string();
        return "needs " + what + " above " + Plain(above) + " and at most " + Plain(atMost) + ", not '" + text + "'";
      },
      "");
}

// Unlike NumberAboveUpTo, the lower end itself is allowed, so --aim-error takes 0 for no error at
// all as well as 90.
CLI::Validator NumberFromUpTo(const std::string& what, double atLeast, double atMost) {
  return CLI::Validator(
      [=](std::string& text) {
        const auto number = ReadNumber<double>(text);
        if (number && std::isfinite(*number) && *number >= atLeast && *number <= atMost) return std::string();
        return "needs " + what + " from " + Plain(atLeast) + " to " + Plain(atMost) + ", not '" + text + "'";
      },
      "");
}

// `what` names the value in the error ("a file path").
CLI::Validator NotEmpty(const std::string& what) {
  // Tests the length alone; whether the path exists or can be opened is left to the code that uses
  // it.
  return CLI::Validator([=](std::string& text) { return text.empty() ? "needs " + what : std::string(); }, "");
}

// A time from the start on: 0 (the first frame) or more.
CLI::Validator SecondsFromStart() {
  return CLI::Validator(
      [](std::string& text) {
        const auto number = ReadNumber<double>(text);
        // There is no upper bound here, so the finite test is what keeps out "inf", which would
        // pass the comparison with 0.
        if (number && std::isfinite(*number) && *number >= 0.0) return std::string();
        return "needs a number of seconds of 0 or more, not '" + text + "'";
      },
      "");
}

// WIDTHxHEIGHT in screen points, no smaller than the smallest window the layout fits.
CLI::Validator WindowSize() {
  return CLI::Validator(
      [](std::string& text) {
        // Splits at the first lower-case x: "1280x720" gives 1280 and 720. In "1280x720x2" the
        // height part is "720x2", which ReadNumber refuses, and without an x both sides stay
        // empty.
        const std::size_t x = text.find('x');
        const auto width = x == std::string::npos ? std::nullopt : ReadNumber<int>(text.substr(0, x));
        const auto height = x == std::string::npos ? std::nullopt : ReadNumber<int>(text.substr(x + 1));
        // The minimum sides are allowed themselves, and so is 16384 for either side.
        if (width && height && *width >= CommandLine::kMinimumWindowWidth &&
            *height >= CommandLine::kMinimumWindowHeight && *width <= 16384 && *height <= 16384)
          return std::string();
        return "needs WIDTHxHEIGHT of at least " + std::to_string(CommandLine::kMinimumWindowWidth) + "x" +
               std::to_string(CommandLine::kMinimumWindowHeight) + ", not '" + text + "'";
      },
      "");
}

// Call it on text that WindowSize() has accepted: both numbers are dereferenced without a test.
std::pair<int, int> ReadWindowSize(const std::string& text) {
  const std::size_t x = text.find('x');
  return {*ReadNumber<int>(text.substr(0, x)), *ReadNumber<int>(text.substr(x + 1))};
}

// Card kinds by their names, separated by commas: "FireArrows,FragmentsArrows".
std::vector<std::string> SplitCommas(const std::string& text) {
  // The result has at least one part, and empty parts are kept: "A,,B" gives "A", "" and "B", and
  // empty text gives one empty part. A stray comma thus reaches the card kind check instead of
  // vanishing.
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // For "FireArrows,FragmentsArrows" the comma is at 10, so the first part is the characters 0
    // to 9 and the next search starts at 11. No further comma is found there, and the rest becomes
    // the last part.
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

std::string NotACardKind(const std::string& name) {
  // Built from AllCardKinds(), so the list in the error follows the kinds the game knows.
  std::string kinds;
  for (CardsType kind : AllCardKinds()) {
    if (!kinds.empty()) kinds += ", ";
    kinds += CardsTypeName(kind);
  }
  return "needs card kinds separated by commas, not '" + name + "' (kinds: " + kinds + ")";
}

CLI::Validator CardKinds() {
  return CLI::Validator(
      [](std::string& text) {
        for (const std::string& name : SplitCommas(text)) {
          // Stops at the first name that is no kind; the error quotes that name, not the whole
          // list given.
          if (!ParseCardsType(name)) return NotACardKind(name);
        }
        return std::string();
      },
      "");
}

// Needs text that CardKinds() has accepted, as each parse result is dereferenced untested. Order
// and repeats stay as given.
std::vector<CardsType> ReadCardKinds(const std::string& text) {
  std::vector<CardsType> kinds;
  for (const std::string& name : SplitCommas(text)) kinds.push_back(*ParseCardsType(name));
  return kinds;
}

// One of a few words, for options that pick a policy.
CLI::Validator OneOf(std::initializer_list<std::string> words) {
  return CLI::Validator(
      [list = std::vector<std::string>(words)](std::string& text) {
        std::string choices;
        for (const std::string& word : list) {
          // The match is exact, capitals included. The words gathered so far are thrown away on a
          // match and otherwise become the list of choices.
          if (word == text) return std::string();
          choices += (choices.empty() ? "" : ", ") + word;
        }
        return "needs one of " + choices + ", not '" + text + "'";
      },
      "");
}

CLI::Validator AdReadiness() {
  return CLI::Validator(
      [](std::string& text) {
        // The same parser that AppServices::SetAdReadiness uses later, so a text that passes here
        // is understood there too.
        if (LocalAdMediation::ParseReadiness(text)) return std::string();
        return "needs always, never or delay:SECONDS (SECONDS of 0 or more), not '" + text + "'";
      },
      "");
}

// Every option, in the order --help lists them. Adding one is one line here and a field
// in Options.
void DeclareOptions(CLI::App& app, Options& options) {
  // CLI11 keeps references to these fields and writes to them during the parse, so `options` must
  // stay where it is for as long as the app is used. Adding --help works because MakeApp has
  // removed CLI11's own help flag first; two options of one name would make it throw.
  app.add_flag("--help", options.help, "list the options and exit");
  app.add_flag("--headless", options.headless,
               "run without a window, GPU or audio device, as fast as the machine allows; plays runs");
  app.add_option("--runs", options.runs, "headless: play N runs in a row (default 1, or as many as --frames allows)")
      ->type_name("N")
      ->check(WholeNumber(1, CommandLine::kMaxRuns));
  app.add_option("--frames", options.frames, "headless: stop after N frames, even within a run")
      ->type_name("N")
      ->check(WholeNumber(0));
  app.add_option("--dt", options.frameTime, "headless: time of one frame (default 1/60)")
      ->type_name("SECONDS")
      ->check(NumberAboveUpTo("a number of seconds", 0.0, 1.0));
  app.add_option("--seed", options.seed, "seed of the random generator, for reproducible runs")
      ->type_name("N")
      ->check(UnsignedWholeNumber());
  app.add_option("--save", options.savePath, "preference store file (default: the data folder's progress.db)")
      ->type_name("PATH")
      ->check(NotEmpty("a file path"));
  app.add_option("--tuning", options.tuningFolder, "read the tuning data from DIR instead of the shipped assets/tuning")
      ->type_name("DIR")
      ->check(NotEmpty("a folder"));
  app.add_flag("--autoplay", options.autoplay,
               "the built-in player aims, fires and plays on (headless: on a fresh save unless --save is given)");
  app.add_option("--aim-error", options.aimError,
                 "autoplay: add a seeded random aim error of up to DEGREES (default 0)")
      ->type_name("DEGREES")
      ->check(NumberFromUpTo("a number of degrees", 0.0, 90.0));
  app.add_option("--report", options.reportPath,
                 "headless: write every run's figures to PATH as JSON, each run as it ends (- for standard output)")
      ->type_name("PATH")
      ->check(NotEmpty("a file path"));
  app.add_option("--wave", options.wave,
                 "start the first run at wave N (on a fresh save unless --save is given, past the tutorial when N "
                 "is above 0; the stored wave of the normal save stays as it is)")
      ->type_name("N")
      ->check(WholeNumber(0, CommandLine::kMaxWave));
  // Paths and times gather in two separate lists, each in the order given. The first path goes
  // with the first time, and so on, wherever they stand on the command line; Parse compares the
  // counts.
  app.add_option("--screenshot", options.screenshots,
                 "window: write a PNG of the window to PATH (and its widget tree to PATH.widgets.json) at the "
                 "matching --screenshot-at; repeatable")
      ->type_name("PATH")
      ->check(NotEmpty("a file path"))
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  app.add_option("--screenshot-at", options.screenshotTimes,
                 "window: seconds of real play for the matching --screenshot")
      ->type_name("SECONDS")
      ->check(SecondsFromStart())
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  app.add_option_function<std::vector<std::string>>(
         "--screenshot-of",
         [&options](const std::vector<std::string>& pairs) {
           for (const std::string& pair : pairs) {
             // Splits at the first equals sign, so the path may contain others.
             // "Canvas/Shop=shop.png" splits at 11 into "Canvas/Shop" and "shop.png". The check
             // below has made sure that the sign is there.
             const std::size_t equals = pair.find('=');
             options.screenshotsOf.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
           }
         },
         "window: write a PNG of the window to PATH (and its widget tree) once the widget WIDGET (its full path "
         "in the widget tree, e.g. Canvas/Shop; Ad for the ad's overlay) has been shown for half a second; repeatable")
      ->type_name("WIDGET=PATH")
      ->check(CLI::Validator(
          [](const std::string& text) {
            const std::size_t equals = text.find('=');
            // Both sides must have text: "=shop.png" has the sign at 0, and "Canvas/Shop=" has it
            // at 11 in a text of 12.
            return equals == std::string::npos || equals == 0 || equals + 1 == text.size()
                       ? std::string("expected WIDGET=PATH, e.g. Canvas/Shop=shop.png")
                       : std::string();
          },
          "WIDGET=PATH"))
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  app.add_flag(
      "--show-fps", options.showFps,
      "window: show the frames per second and where a frame goes (game, drawing), as the Settings switch does");
  app.add_flag("--quit-after-shots", options.quitAfterShots,
               "window: end the program cleanly once every --screenshot and --screenshot-of is written");
  app.add_option("--quit-at", options.quitAt, "window: end the program cleanly after SECONDS of real play")
      ->type_name("SECONDS")
      ->check(NumberAboveUpTo("a number of seconds", 0.0, 1e9));
  // Taken as one word and converted here, after WindowSize() has passed it.
  app.add_option_function<std::string>(
         "--window", [&options](const std::string& text) { options.windowSize = ReadWindowSize(text); },
         "window: open at WIDTHxHEIGHT screen points (default: fits the screen, portrait on a portrait screen)")
      ->type_name("WxH")
      ->check(WindowSize());
  app.add_flag("--fullscreen", options.fullscreen, "window: fill the whole screen");
  // Stays text in Options; when it is not given, AppServices falls back on the "ad_readiness"
  // setting.
  app.add_option("--ads", options.ads, "the simulated ads: always ready, never, or ready SECONDS after loading")
      ->type_name("always|never|delay:SECONDS")
      ->check(AdReadiness());
  app.add_option_function<std::string>(
         "--cards", [&options](const std::string& text) { options.cards = ReadCardKinds(text); },
         "take these card kinds at the start of every run, e.g. FireArrows,FragmentsArrows")
      ->type_name("KIND,...")
      ->check(CardKinds());
  app.add_option(
         "--card-policy", options.cardPolicy,
         "headless and --autoplay: how the built-in player picks a level-up card: first (a new kind, else an upgrade), "
         "random (seeded) or attacks (the automatic attacks first, then the keep's cards, then the arrows')")
      ->type_name("first|random|attacks")
      ->check(OneOf({"first", "random", "attacks"}));
  app.add_option("--shop", options.shopPolicy,
                 "autoplay: what the built-in player buys between runs: none (default), cheapest (the cheapest "
                 "affordable level or unlock, again and again) or random (seeded)")
      ->type_name("none|cheapest|random")
      ->check(OneOf({"none", "cheapest", "random"}));
}

// The returned app points into `options`, so the caller must keep that object alive longer than
// the app.
std::unique_ptr<CLI::App> MakeApp(Options& options) {
  auto app = std::make_unique<CLI::App>("", "crossbow-keep");
  app->set_help_flag();  // --help is an ordinary flag: main prints the list and exits 0
  app->allow_extras();   // left-over words become our own "unknown option" line
  // Options copy these defaults when they are added, so this has to come before DeclareOptions.
  // With it "--seed 1 --seed 2" means 2, where CLI11 would otherwise refuse the repeat.
  app->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app->get_formatter()->column_width(22);
  DeclareOptions(*app, options);
  return app;
}

// CLI11 names the option before a colon ("--frames: 1 required N missing"); we say it
// in one plain sentence.
std::string OneLine(const CLI::ParseError& error, const CLI::App& app) {
  std::string text = error.what();
  const std::size_t colon = text.find(": ");
  // Searching backwards from position 0 can match only there, so this asks whether the text starts
  // with "--". Messages of another shape are passed on unchanged.
  if (colon == std::string::npos || text.rfind("--", 0) != 0) return text;
  const std::string name = text.substr(0, colon);
  // A missing value is worded from the option's type name, so --frames without one gives "--frames
  // needs a value (N)".
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
    const CLI::Option* option = app.get_option_no_throw(name);
    return name + " needs a value" + (option ? " (" + option->get_type_name() + ")" : std::string());
  }
  // Skips the colon and the blank: "--frames: needs a whole number of 0 or more, not 'x'" becomes
  // "--frames needs a whole number of 0 or more, not 'x'".
  return name + " " + text.substr(colon + 2);
}

}  // namespace

// Expects the words without the program's name; a name in front would be left over and refused as
// an unknown option.
CommandLine::Result CommandLine::Parse(const std::vector<std::string>& arguments) {
  Options options;
  const auto app = MakeApp(options);
  try {
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());  // CLI11 takes them last first
    app->parse(reversed);
  } catch (const CLI::ParseError& error) {
    // Whatever was stored before the failure is dropped with the local Options. The text may quote
    // a value holding a line break, so it is escaped to keep the refusal on one line, which the
    // fuzz target insists on.
    return {std::nullopt, OneLineText::Escaped(OneLine(error, *app))};
  }
  if (!app->remaining().empty()) {
    // Names the first left-over word only, escaped for the same reason.
    return {std::nullopt, "unknown option '" + OneLineText::Escaped(app->remaining().front()) + "' (see --help)"};
  }
  // Two paths with one time would leave a picture without its moment, so unequal counts are
  // refused before anything is paired.
  if (options.screenshots.size() != options.screenshotTimes.size()) {
    return {std::nullopt,
            "--screenshot and --screenshot-at come in pairs: " + std::to_string(options.screenshots.size()) +
                " paths, " + std::to_string(options.screenshotTimes.size()) + " times"};
  }
  if (options.headless && (!options.screenshots.empty() || !options.screenshotsOf.empty() || options.quitAt ||
                           options.quitAfterShots || options.windowSize || options.fullscreen))
    return {std::nullopt,
            "--screenshot, --screenshot-of, --quit-at, --quit-after-shots, --window and --fullscreen "
            "need the window, not --headless"};
  // The window's built-in player is a demonstration paced for a watcher: its runs are not
  // the seeded ones a report stands for, so the combination is refused rather than ignored.
  if (!options.headless && options.reportPath)
    return {std::nullopt, "--report needs --headless: the window plays for a watcher and writes no report"};
  // Hands back a copy, free of the app that is bound to the local object. Success is an Options
  // with an empty error; each refusal above has no Options.
  return {options, ""};
}

std::string CommandLine::Help() {
  // Nothing is parsed into this object; it exists because the declarations need fields to bind to.
  // The list comes from the same declarations that Parse uses, so the two cannot drift apart.
  Options options;
  return MakeApp(options)->help();
}

}  // namespace ck
