// The ended screen's finish stones: a year of 365 day stones, held and mid-flight, as the
// canvas computes them each display frame (730 fills), and a whole frame of the view: made,
// laid out and its canvas drawn into a display list.

#include <benchmark/benchmark.h>

#include <vector>

#include "agent/screens/challenge_cards/finish_stones.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using namespace MarvaneChallengeCards;

MVFinishStones yearInFlight(double t) {
  std::vector<MVFinishStoneLook> looks(365, MVFinishStoneLook::clean);
  for (std::size_t i = 3; i < looks.size(); i += 11) looks[i] = MVFinishStoneLook::seed;
  return {.looks = looks,
          .held = true,
          .t = t,
          .gather = 100,
          .gatherEach = 4,
          .gatherMs = 420,
          .medalPop = 4000};
}

void BM_FinishStonesYearFrameRules(benchmark::State& state) {
  const MVFinishStones stones = yearInFlight(900);
  for (auto _ : state) {
    auto frame = FinishStoneRules::frame(stones, {400, 200});
    benchmark::DoNotOptimize(frame.data());
  }
}
BENCHMARK(BM_FinishStonesYearFrameRules);

// Frames 16 ms apart through the gathering, from 600 ms to 3.8 s and round again: every frame
// has stones held, in flight and landed, and none faded by the medal (at 4 s), which would
// leave nothing to draw.
void BM_FinishStonesYearViewFrame(benchmark::State& state) {
  ui::testkit::ViewFixture fixture;
  int frame = 0;
  std::size_t items = 0;
  for (auto _ : state) {
    ui::Harness h = fixture.show(yearInFlight(600 + 16.0 * (frame++ % 200)), {.size = {400, 200}});
    items = h.displayList().size();
    benchmark::DoNotOptimize(items);
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_FinishStonesYearViewFrame);

}  // namespace
