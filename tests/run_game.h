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

// Runs the game binary with its data and config folders under `home` and no display.
// `stderrToo` mixes the error stream into the output; `environment` adds variables
// ("DISPLAY=:7 SDL_AUDIODRIVER=disk").
inline RunResult RunGame(const std::string& arguments, const std::filesystem::path& home, bool stderrToo = true,
                         const std::string& environment = "") {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" + (home / "data").string() +
                              " XDG_CONFIG_HOME=" + (home / "config").string() + " " + environment + " " +
                              CK_GAME_EXE + " " + arguments +
                              (stderrToo ? " 2>&1" : " 2>/dev/null");
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace ck::test
