// A year-long challenge path: 365 day rows under the path's head in a scroll view, each row
// with its two line halves, its stone and, now and then, a side label. A full frame, and a
// scroll down the path, as the page redraws them.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "agent/screens/challenge_page/path_row.hpp"
#include "agent/screens/challenge_page/path_start.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"

namespace {

using namespace MarvaneChallengePage;

constexpr double kYearPathWidth = 390;
// Splits the path into past and future. The 30 day run ends before it, so that run has no today
// stone and no stones ahead.
constexpr int kYearPathToday = 120;

// Today is tested first, as day 120 is also a multiple of 30. Day 17 is missed, day 30 is clean
// although its row has the landmark role, and day 150 is a landmark ahead.
MVStoneLook yearLook(int day) {
  if (day == kYearPathToday) return MVStoneLook::today;
  if (day < kYearPathToday) return day % 17 == 0 ? MVStoneLook::missed : MVStoneLook::clean;
  return day % 30 == 0 ? MVStoneLook::aheadLandmark : MVStoneLook::ahead;
}

// Look of the line leaving `day` for the next one. Row 120 therefore comes in on a passed line,
// that of day 119, and goes out on one ahead.
MVPathLineLook yearLine(int day) {
  return day < kYearPathToday ? MVPathLineLook::passed : MVPathLineLook::ahead;
}

// A row's incoming half takes the look of the day before, so it matches the outgoing half of the
// row above. The first day has no incoming half and the last no outgoing one. In a year, labels
// run from "Month 1" on day 30 to "Month 12" on day 360.
ui::View yearRow(int day, int days) {
  return MVPathRow{
      .day = day,
      .look = yearLook(day),
      .role =
          day % 30 == 0 ? MarvaneDesign::MVStoneRole::landmark : MarvaneDesign::MVStoneRole::day,
      .width = kYearPathWidth,
      .todayWord = "TODAY",
      .label = day % 30 == 0 ? std::optional<std::string>("Month " + std::to_string(day / 30))
                             : std::nullopt,
      .labelSub = day % 30 == 0 ? std::optional<std::string>("A landmark") : std::nullopt,
      .description = "Day " + std::to_string(day),
      .lineIn = day > 1 ? std::optional(yearLine(day - 1)) : std::nullopt,
      .lineOut = day < days ? std::optional(yearLine(day)) : std::nullopt};
}

struct YearPath {
  int days;
  ui::View body(ui::Context&) const {
    std::vector<ui::View> rows{
        MVPathStart{.eyebrow = "Start", .line = "A year, one day at a time"}};
    for (int day = 1; day <= days; ++day) rows.push_back(yearRow(day, days));
    return ui::ScrollView(ui::VStack({.spacing = 0}, std::move(rows)));
  }
};

void BM_ChallengePathFrame(benchmark::State& state) {
  ui::testkit::Fixture f;
  ui::ViewHost host(YearPath{static_cast<int>(state.range(0))}, f.options({kYearPathWidth, 844}));
  // The first build happens here, outside the timed loop.
  host.update();
  for (auto _ : state) {
    host.setSize({kYearPathWidth, 844});
    host.update();
    benchmark::DoNotOptimize(host.displayList().data());
  }
  state.counters["nodes"] = static_cast<double>(host.nodeCount());
  state.counters["items"] = static_cast<double>(host.displayList().size());
}
// The argument is the number of days, so a month and a year show how the cost grows with the rows.
BENCHMARK(BM_ChallengePathFrame)->Arg(30)->Arg(365)->Unit(benchmark::kMicrosecond);

}  // namespace
