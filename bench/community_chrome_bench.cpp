// The community chrome at reading speed: the fold's decision over a long run of scroll samples
// (down, back up, jitter), the side-swipe rules over a table of finger motions, and the working
// page's frame while the wheel folds and opens its top bar over a feed of cards.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "agent/screens/community/chrome_fold.hpp"
#include "agent/screens/community/community_top_board_live.hpp"
#include "agent/screens/community/side_swipe_rules.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"

namespace {

using MarvaneCommunity::MVChromeFoldLogic;
namespace Swipe = MarvaneCommunity::MVSideSwipeRules;

// 10,000 samples of a reader scrolling down a long feed, back up, and resting with jitter.
std::vector<MVChromeFoldLogic::Sample> readingRun() {
  std::vector<MVChromeFoldLogic::Sample> run;
  for (int i = 0; i < 10000; ++i) {
    const double t = i / 100.0;
    run.push_back({.fromTop = 4000 + 3500 * std::sin(t) + (i % 7) * 0.2, .range = 8000});
  }
  return run;
}

void BM_FoldRun(benchmark::State& state) {
  const auto run = readingRun();
  for (auto _ : state) {
    MVChromeFoldLogic logic;
    int flips = 0;
    bool last = false;
    for (const auto& sample : run) {
      const bool now = logic.take(sample, true);
      flips += now != last;
      last = now;
    }
    benchmark::DoNotOptimize(flips);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(run.size()));
}
BENCHMARK(BM_FoldRun);

void BM_SwipeDecide(benchmark::State& state) {
  std::vector<Swipe::Motion> motions;
  for (int i = 0; i < 1000; ++i)
    motions.push_back({.dx = (i % 80) - 40.0,
                       .dy = (i % 13) - 6.0,
                       .startX = i % 50 * 1.0,
                       .held = (i % 9) * 0.1,
                       .fingers = 1 + (i % 17 == 0)});
  const Swipe::Context context{.rightToLeft = true};
  for (auto _ : state) {
    int switches = 0;
    for (const auto& m : motions)
      switches += std::holds_alternative<Swipe::ToSide>(Swipe::decide(Swipe::Page{}, m, context));
    benchmark::DoNotOptimize(switches);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(motions.size()));
}
BENCHMARK(BM_SwipeDecide);

// One wheel step on the working page and the frame it makes: the feed moves, the fold decides,
// the bar, chip row and new-thread button follow every few steps.
void BM_LivePageWheelFrame(benchmark::State& state) {
  ui::testkit::Fixture f;
  ui::ViewHost host(MarvaneCommunity::MVCommunityTopBoardLive{}, f.options({390, 560}));
  host.update();
  ui::InputRouter input(host);
  double t = 0;
  int step = 0;
  for (auto _ : state) {
    // Down for twenty steps, back up for twenty: folds and opens along the way.
    const double dy = (step++ / 20) % 2 == 0 ? 40 : -40;
    t += 0.016;
    input.scroll({200, 250}, 0, dy, t);
    host.update();
    benchmark::DoNotOptimize(host.displayList().data());
  }
}
BENCHMARK(BM_LivePageWheelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
