// One frame of the mascot: the state machine advanced and the animation drawn at twice the
// size of a 130 × 135 point view (the size the covers show it at), frame after frame as a
// running view draws it, and the same frame again as a paused one does.
#include <benchmark/benchmark.h>

#include "agent/screens/ember/ember_runtime.hpp"

namespace {

using MarvaneEmber::EmberBundle;
using MarvaneEmber::EmberRuntime;

void BM_EmberFrameRunning(benchmark::State& state) {
  EmberRuntime runtime(EmberBundle{MARVANE_EMBER_BUNDLE});
  auto loaded = runtime.load();
  if (!loaded) {
    state.SkipWithError("the mascot's animation does not load");
    return;
  }
  const int side = static_cast<int>(state.range(0));
  double now = 0;
  for (auto _ : state) {
    now += 1.0 / 60;
    benchmark::DoNotOptimize(loaded->drawing->frame(now, false, side, side * 27 / 26));
  }
}
BENCHMARK(BM_EmberFrameRunning)->Arg(364)->Arg(728)->Unit(benchmark::kMicrosecond);

void BM_EmberFramePaused(benchmark::State& state) {
  EmberRuntime runtime(EmberBundle{MARVANE_EMBER_BUNDLE});
  auto loaded = runtime.load();
  if (!loaded) {
    state.SkipWithError("the mascot's animation does not load");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(loaded->drawing->frame(1, true, 364, 378));
}
BENCHMARK(BM_EmberFramePaused)->Unit(benchmark::kMicrosecond);

void BM_EmberLoad(benchmark::State& state) {
  EmberRuntime runtime(EmberBundle{MARVANE_EMBER_BUNDLE});
  for (auto _ : state) benchmark::DoNotOptimize(runtime.load());
}
BENCHMARK(BM_EmberLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
