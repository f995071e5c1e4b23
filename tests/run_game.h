#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace ck::test {

struct RunResult {
  int exitCode;
  std::string output;
};

// Runs a shell command and collects what it prints.
inline RunResult RunCommand(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The game binary with its data and config folders under `home` and no display;
// `environment` adds variables ("DISPLAY=:7 SDL_AUDIODRIVER=disk").
inline std::string GameCommand(const std::string& arguments, const std::filesystem::path& home,
                               const std::string& environment = "") {
  return "env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" + (home / "data").string() +
         " XDG_CONFIG_HOME=" + (home / "config").string() + " " + environment + " " + CK_GAME_EXE + " " + arguments;
}

// Runs the game binary. `stderrToo` mixes the error stream into the output.
inline RunResult RunGame(const std::string& arguments, const std::filesystem::path& home, bool stderrToo = true) {
  return RunCommand(GameCommand(arguments, home) + (stderrToo ? " 2>&1" : " 2>/dev/null"));
}

// Runs the game binary and collects its error stream alone.
inline RunResult RunGameErrors(const std::string& arguments, const std::filesystem::path& home) {
  return RunCommand(GameCommand(arguments, home) + " 2>&1 >/dev/null");
}

}  // namespace ck::test
