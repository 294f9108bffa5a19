// The autoplay run's speed: game seconds simulated per wall second with the whole game scene
// running and the bot playing, at each frame step the sim accepts. The invariants' minute
// checks are part of the run, as they are in a soak.

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "tools/sim/SimRun.h"

namespace {

void BM_AutoplayHour(benchmark::State& state) {
  anvil::SimSettings settings;
  settings.seed = 1;
  settings.hours = 1.0;
  settings.step = static_cast<double>(state.range(0)) / 1000.0;
  settings.contentDir = ANVILHEART_DEFAULT_CONTENT_DIR;
  settings.checkMemory = false;
  double gameSeconds = 0.0;
  double frames = 0.0;
  for (auto _ : state) {
    anvil::SimRun run(settings);
    anvil::Result<anvil::SimOutcome> outcome = run.Play();
    if (!outcome) throw std::runtime_error(outcome.status().message());
    if (outcome.value().failure) throw std::runtime_error(*outcome.value().failure);
    gameSeconds += outcome.value().gameSeconds;
    frames += static_cast<double>(outcome.value().frames);
  }
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["frames_per_wall_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
// Frame steps in milliseconds: the physics step itself, then up to the eight physics steps a
// frame may run.
BENCHMARK(BM_AutoplayHour)
    ->Arg(20)
    ->Arg(50)
    ->Arg(100)
    ->Arg(160)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
