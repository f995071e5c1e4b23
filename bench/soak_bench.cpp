// Soak: one headless process plays 1 000 runs in a row (with the built-in player once the
// game has one); its memory is read early and at the end, so a leak per run shows as
// growth. Not a timed test: run it by hand, e.g.
//   build/default/soak_bench --benchmark_counters_tabular=true
// CK_SOAK_RUNS overrides the number of runs.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Memory {
  double peakMb = 0;      // VmHWM: the most the process has held so far
  double residentMb = 0;  // VmRSS: what it holds now
};

Memory MemoryOf(pid_t pid) {
  Memory memory;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    long kb = 0;
    if (std::sscanf(line.c_str(), "VmHWM: %ld kB", &kb) == 1) memory.peakMb = kb / 1024.0;
    if (std::sscanf(line.c_str(), "VmRSS: %ld kB", &kb) == 1) memory.residentMb = kb / 1024.0;
  }
  return memory;
}

bool GameHasAutoplay() {
  FILE* help = popen(CK_GAME_EXE " --help", "r");
  std::string text;
  char buffer[512];
  while (help && std::fgets(buffer, sizeof buffer, help)) text += buffer;
  if (help) pclose(help);
  return text.find("--autoplay") != std::string::npos;
}

int Runs() {
  const char* text = std::getenv("CK_SOAK_RUNS");
  return text ? std::max(std::atoi(text), 2) : 1000;
}

void BM_SoakHeadlessRuns(benchmark::State& state) {
  const int runs = Runs();
  const bool autoplay = GameHasAutoplay();
  char folder[] = "/tmp/ck-soak-XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  for (auto _ : state) {
    int out[2];
    if (pipe(out) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    // One run more than measured, so the process still lives when the last line is read.
    std::vector<std::string> arguments = {CK_GAME_EXE, "--headless",
                                          "--seed",    "1",
                                          "--runs",    std::to_string(runs + 1),
                                          "--save",    std::string(folder) + "/soak.db"};
    if (autoplay) arguments.push_back("--autoplay");
    const pid_t child = fork();
    if (child == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      setenv("XDG_DATA_HOME", folder, 1);
      setenv("XDG_CONFIG_HOME", folder, 1);
      freopen("/dev/null", "w", stderr);
      std::vector<char*> argv;
      for (std::string& argument : arguments) argv.push_back(argument.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    char line[1024];
    int seen = 0;
    Memory early, late;
    while (std::fgets(line, sizeof line, lines)) {
      if (std::string(line).rfind("run ", 0) != 0) continue;
      ++seen;
      if (seen == 10) early = MemoryOf(child);
      if (seen == runs) {
        late = MemoryOf(child);
        break;
      }
    }
    kill(child, SIGTERM);
    fclose(lines);
    int status = 0;
    waitpid(child, &status, 0);
    if (seen < runs) {
      state.SkipWithError(("the game stopped after " + std::to_string(seen) + " runs").c_str());
      break;
    }
    state.counters["runs"] = runs;
    state.counters["autoplay"] = autoplay ? 1 : 0;
    state.counters["peak_mb_at_run_10"] = early.peakMb;
    state.counters["peak_mb_at_end"] = late.peakMb;
    state.counters["resident_mb_at_run_10"] = early.residentMb;
    state.counters["resident_mb_at_end"] = late.residentMb;
  }
  std::system((std::string("rm -rf ") + folder).c_str());
}

}  // namespace

BENCHMARK(BM_SoakHeadlessRuns)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
