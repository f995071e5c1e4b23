#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace ck::test {

// A virtual X display (Xvfb) of its own for one test: it picks a free display number
// itself (-displayfd) and is ended, by its process id, when the object goes.
class VirtualDisplay {
 public:
  // Null when Xvfb is not installed or does not start; `why` says which.
  static std::unique_ptr<VirtualDisplay> Start(const std::string& screen, std::string* why) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) {
      *why = "Xvfb is not installed (scripts/setup.sh installs xvfb)";
      return nullptr;
    }
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
      *why = "no pipe for Xvfb";
      return nullptr;
    }
    const pid_t pid = fork();
    if (pid == 0) {
      close(pipeEnds[0]);
      const int devNull = open("/dev/null", O_WRONLY);
      dup2(devNull, STDOUT_FILENO);
      dup2(devNull, STDERR_FILENO);
      const std::string fd = std::to_string(pipeEnds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipeEnds[1]);
    std::unique_ptr<VirtualDisplay> display(new VirtualDisplay(pid));
    // Xvfb writes its display number once it accepts clients.
    std::string number;
    char c = 0;
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeEnds[0]);
    if (number.empty()) {
      *why = "Xvfb did not start";
      return nullptr;
    }
    display->name_ = ":" + number;
    return display;
  }

  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

  const std::string& Name() const { return name_; }

 private:
  explicit VirtualDisplay(pid_t pid) : pid_(pid) {}

  pid_t pid_ = 0;
  std::string name_;
};

}  // namespace ck::test
