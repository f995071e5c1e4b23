#include "app/stop_signals.h"

#include <signal.h>

#include <csignal>

namespace ck {

namespace {

volatile std::sig_atomic_t received = 0;

void Note(int signal) { received = signal; }

}  // namespace

void StopSignals::Install() {
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // the second one acts as if none were installed
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int StopSignals::Received() { return received; }

}  // namespace ck
