#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace ck {

namespace {

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

using Apply = std::function<std::string(Options&, const std::string&)>;  // returns an error or ""

struct OptionSpec {
  const char* valueName;  // null for a flag
  const char* help;
  Apply apply;
};

Apply Flag(bool Options::*field) {
  return [field](Options& options, const std::string&) {
    options.*field = true;
    return std::string();
  };
}

Apply WholeNumber(const char* name, long long minimum, std::optional<long long> Options::*field) {
  return [=](Options& options, const std::string& value) {
    const auto number = ParseNumber<long long>(value);
    if (!number || *number < minimum) {
      return std::string(name) + " needs a whole number of " + std::to_string(minimum) + " or more, not '" + value +
             "'";
    }
    options.*field = *number;
    return std::string();
  };
}

Apply Path(const char* name, const char* what, std::optional<std::string> Options::*field) {
  return [=](Options& options, const std::string& value) {
    if (value.empty()) return std::string(name) + " needs " + what;
    options.*field = value;
    return std::string();
  };
}

std::string ParseSeed(Options& options, const std::string& value) {
  const auto seed = ParseNumber<std::uint64_t>(value);
  if (!seed) return "--seed needs a whole number of 0 or more, not '" + value + "'";
  options.seed = *seed;
  return "";
}

std::string ParseFrameSeconds(Options& options, const std::string& value) {
  const auto seconds = ParseNumber<double>(value);
  if (!seconds || !std::isfinite(*seconds) || *seconds <= 0.0 || *seconds > 1.0) {
    return "--dt needs a number of seconds above 0 and at most 1, not '" + value + "'";
  }
  options.frameSeconds = *seconds;
  return "";
}

const std::map<std::string, OptionSpec>& Specs() {
  static const std::map<std::string, OptionSpec> specs = {
      {"--help", {nullptr, "show this list and exit", Flag(&Options::help)}},
      {"--headless",
       {nullptr, "run without a window, GPU or audio device, as fast as the machine allows; plays runs",
        Flag(&Options::headless)}},
      {"--frames",
       {"N", "headless: stop after N frames, even within a run", WholeNumber("--frames", 0, &Options::frames)}},
      {"--dt", {"SECONDS", "headless: time of one frame (default 1/60)", ParseFrameSeconds}},
      {"--seed", {"N", "seed of the random generator, for reproducible runs", ParseSeed}},
      {"--save",
       {"PATH", "preference store file (default: the data folder's progress.db)",
        Path("--save", "a file path", &Options::savePath)}},
      {"--runs",
       {"N", "headless: play N runs in a row (default 1, or as many as --frames allows)",
        WholeNumber("--runs", 1, &Options::runs)}},
      {"--tuning",
       {"DIR", "read the tuning data from DIR instead of the shipped assets/tuning",
        Path("--tuning", "a folder", &Options::tuningFolder)}},
  };
  return specs;
}

}  // namespace

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::optional<std::string> inlineValue;
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    auto spec = Specs().find(name);
    if (spec == Specs().end()) return {std::nullopt, "unknown option '" + arguments[i] + "' (see --help)"};
    std::string value;
    if (spec->second.valueName) {
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      } else {
        return {std::nullopt, name + " needs a value (" + spec->second.valueName + ")"};
      }
    } else if (inlineValue) {
      return {std::nullopt, name + " takes no value"};
    }
    if (std::string error = spec->second.apply(options, value); !error.empty()) return {std::nullopt, error};
  }
  return {options, ""};
}

std::string CommandLine::Help() {
  std::string text = "usage: crossbow-keep [options]\n\noptions:\n";
  for (const auto& [name, spec] : Specs()) {
    std::string left = "  " + name + (spec.valueName ? std::string(" ") + spec.valueName : "");
    left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
    text += left + spec.help + "\n";
  }
  return text;
}

}  // namespace ck
