// One frame of a scene with 10 000 enabled components and 1 000 waiting routines:
// time per frame, and heap allocations in a steady frame (which should be 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/behaviour.h"
#include "platform/core/scene.h"
#include "platform/test_scene.h"

namespace {

// Steps a populated scene under Google Benchmark and reports the time and heap allocations per
// frame. The replaced operator new bumps this counter, and the benchmark takes the difference
// across its timed loop. Building and settling come before the first reading, so set-up
// allocations stay out of the figure.
std::atomic<long long> allocations{0};

}  // namespace

// The default array and nothrow forms forward here, so they are counted too. A zero size asks for
// one byte, because malloc(0) may return null, which would throw here.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Ticker : ck::Behaviour<Ticker> {
  float accumulated = 0.0f;
  void Update() override { accumulated += static_cast<float>(Time().deltaTime.value); }
};

struct Sleeper : ck::Behaviour<Sleeper> {
  int wakes = 0;
  ck::Routine Loop() {
    for (;;) {
      co_await ck::Wait{ck::Seconds{0.5}};
      ++wakes;
    }
  }
};

void BuildScene(ck::Scene& scene, int components, int routines) {
  for (int i = 0; i < components; ++i) scene.CreateObject("ticker").AddComponent<Ticker>();
  scene.Begin();
  for (int i = 0; i < routines; ++i) {
    auto& sleeper = scene.CreateObject("sleeper").AddComponent<Sleeper>();
    sleeper.StartRoutine(sleeper.Loop());
  }
  // 120 steps of 1/60 s make 2 s, enough for several 0.5 s waits to come round.
  for (int i = 0; i < 120; ++i) scene.Step(ck::Seconds{1.0 / 60.0});  // settle: starts done, vectors at size
}

void BM_SteadyFrame(benchmark::State& state) {
  ck::TestScene scene;
  BuildScene(scene, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const long long before = allocations.load();
  long long frames = 0;
  for (auto _ : state) {
    scene.Step(ck::Seconds{1.0 / 60.0});
    ++frames;
  }
  // An average: one allocation in 1000 frames gives 0.001.
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_SteadyFrame)->Args({10000, 1000})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
