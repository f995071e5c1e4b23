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

struct OptionSpec {
  const char* valueName;  // null for a flag
  const char* help;
  std::function<std::string(Options&, const std::string&)> apply;  // returns an error or ""
};

const std::map<std::string, OptionSpec>& Specs() {
  static const std::map<std::string, OptionSpec> specs = {
      {"--help",
       {nullptr, "show this list and exit",
        [](Options& o, const std::string&) {
          o.help = true;
          return std::string();
        }}},
      {"--headless",
       {nullptr, "run without a window, GPU or audio device, as fast as the machine allows; plays runs",
        [](Options& o, const std::string&) {
          o.headless = true;
          return std::string();
        }}},
      {"--frames",
       {"N", "headless: stop after N frames, even within a run",
        [](Options& o, const std::string& v) {
          auto n = ParseNumber<long long>(v);
          if (!n || *n < 0) return std::string("--frames needs a whole number of 0 or more, not '") + v + "'";
          o.frames = *n;
          return std::string();
        }}},
      {"--dt",
       {"SECONDS", "headless: time of one frame (default 1/60)",
        [](Options& o, const std::string& v) {
          auto s = ParseNumber<double>(v);
          if (!s || !std::isfinite(*s) || *s <= 0.0 || *s > 1.0)
            return std::string("--dt needs a number of seconds above 0 and at most 1, not '") + v + "'";
          o.frameSeconds = *s;
          return std::string();
        }}},
      {"--seed",
       {"N", "seed of the random generator, for reproducible runs",
        [](Options& o, const std::string& v) {
          auto n = ParseNumber<std::uint64_t>(v);
          if (!n) return std::string("--seed needs a whole number of 0 or more, not '") + v + "'";
          o.seed = *n;
          return std::string();
        }}},
      {"--save",
       {"PATH", "preference store file (default: the data folder's progress.db)",
        [](Options& o, const std::string& v) {
          if (v.empty()) return std::string("--save needs a file path");
          o.savePath = v;
          return std::string();
        }}},
      {"--runs",
       {"N", "headless: play N runs in a row (default 1, or as many as --frames allows)",
        [](Options& o, const std::string& v) {
          auto n = ParseNumber<long long>(v);
          if (!n || *n < 1) return std::string("--runs needs a whole number of 1 or more, not '") + v + "'";
          o.runs = *n;
          return std::string();
        }}},
      {"--tuning",
       {"DIR", "read the tuning data from DIR instead of the shipped assets/tuning",
        [](Options& o, const std::string& v) {
          if (v.empty()) return std::string("--tuning needs a folder");
          o.tuningFolder = v;
          return std::string();
        }}},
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
