// Soak: one headless process plays 1 000 runs in a row with the built-in player; its
// memory is read early and at the end, so a leak per run shows as growth. Each run's wall
// time is taken from its run line, and a second, fresh process then plays 100 runs more
// on the soak's save (the same wave, coins and upgrades): when the soak's last runs take
// as long as the fresh process's, their growth over the first runs is the game's own
// (larger waves, longer runs), not the long process.
// Not a timed test: run it by hand, e.g.
//   build/default/soak_bench --benchmark_counters_tabular=true
// CK_SOAK_RUNS overrides the number of runs (at least 200, so both windows of 100 fit).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kWindow = 100;  // runs per timing window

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

int Runs() {
  const char* text = std::getenv("CK_SOAK_RUNS");
  return text ? std::max(std::atoi(text), 2 * kWindow) : 1000;
}

// The processor time the process has used, user and system: unlike the wall time, it
// hardly changes when other work shares the machine.
double CpuSecondsOf(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t after = text.rfind(')');  // the command's name may hold blanks
  unsigned long user = 0, system = 0;
  if (after == std::string::npos ||
      std::sscanf(text.c_str() + after + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system) !=
          2)
    return 0;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct RunTime {
  int wave = 0;
  double seconds = 0;     // wall time from the line before to this one
  double cpuSeconds = 0;  // processor time over the same span
};

// Plays `runs` runs in a child with `options` (one more, so the process still lives when
// the last line is read), calling `atRun(n, pid)` after the n-th run line. The runs' times,
// fewer when the game stopped early.
std::vector<RunTime> Play(const std::string& folder, std::vector<std::string> options, int runs,
                          const std::function<void(int, pid_t)>& atRun) {
  int out[2];
  if (pipe(out) != 0) return {};
  std::vector<std::string> arguments = {CK_GAME_EXE, "--headless", "--autoplay", "--runs", std::to_string(runs + 1)};
  arguments.insert(arguments.end(), options.begin(), options.end());
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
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
  std::vector<RunTime> times;
  auto last = std::chrono::steady_clock::now();
  double lastCpu = 0;
  while (std::fgets(line, sizeof line, lines)) {
    RunTime time;
    int number = 0;
    if (std::sscanf(line, "run %d: wave %d", &number, &time.wave) != 2) continue;
    const auto now = std::chrono::steady_clock::now();
    time.seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    const double cpu = CpuSecondsOf(child);
    time.cpuSeconds = cpu - lastCpu;
    lastCpu = cpu;
    times.push_back(time);
    atRun(static_cast<int>(times.size()), child);
    if (static_cast<int>(times.size()) == runs) break;
  }
  kill(child, SIGTERM);
  fclose(lines);
  int status = 0;
  waitpid(child, &status, 0);
  return times;
}

// Mean wall and processor seconds per run and mean wave of runs [from, from + kWindow).
void Window(benchmark::State& state, const std::string& name, const std::vector<RunTime>& times, std::size_t from) {
  double seconds = 0, cpuSeconds = 0, waves = 0;
  for (std::size_t i = from; i < from + kWindow; ++i) {
    seconds += times[i].seconds;
    cpuSeconds += times[i].cpuSeconds;
    waves += times[i].wave;
  }
  state.counters["s_per_run_" + name] = seconds / kWindow;
  state.counters["cpu_s_per_run_" + name] = cpuSeconds / kWindow;
  state.counters["wave_" + name] = waves / kWindow;
}

void BM_SoakHeadlessRuns(benchmark::State& state) {
  const int runs = Runs();
  char folder[] = "/tmp/ck-soak-XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  for (auto _ : state) {
    Memory early, late;
    const std::string save = std::string(folder) + "/soak.db";
    const std::vector<RunTime> soak = Play(folder, {"--seed", "1", "--save", save}, runs, [&](int run, pid_t child) {
      if (run == 10) early = MemoryOf(child);
      if (run == runs) late = MemoryOf(child);
    });
    if (static_cast<int>(soak.size()) < runs) {
      state.SkipWithError(("the game stopped after " + std::to_string(soak.size()) + " runs").c_str());
      break;
    }
    const std::size_t lateFrom = soak.size() - kWindow;
    const std::vector<RunTime> fresh = Play(folder, {"--seed", "1", "--save", save}, kWindow, [](int, pid_t) {});
    if (static_cast<int>(fresh.size()) < kWindow) {
      state.SkipWithError("the fresh process stopped early");
      break;
    }
    state.counters["runs"] = runs;
    state.counters["peak_mb_at_run_10"] = early.peakMb;
    state.counters["peak_mb_at_end"] = late.peakMb;
    state.counters["resident_mb_at_run_10"] = early.residentMb;
    state.counters["resident_mb_at_end"] = late.residentMb;
    Window(state, "first", soak, 0);
    Window(state, "last", soak, lateFrom);
    Window(state, "fresh", fresh, 0);
  }
  std::system((std::string("rm -rf ") + folder).c_str());
}

}  // namespace

BENCHMARK(BM_SoakHeadlessRuns)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
