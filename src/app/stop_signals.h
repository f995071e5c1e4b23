#pragma once

namespace ck {

// Ctrl+C (SIGINT) and SIGTERM during a headless run: the first one is noted, so the runner
// ends at the next frame as it ends at its last run (the store flushed, the report holding
// the runs finished so far) and exits with 128 + the signal's number; a second one ends
// the program at once, as the signal does by default.
class StopSignals {
 public:
  static void Install();
  // The signal that asked to stop, or 0.
  static int Received();
  // 130 for SIGINT, 143 for SIGTERM.
  static int ExitStatus(int signal) { return 128 + signal; }
};

}  // namespace ck
