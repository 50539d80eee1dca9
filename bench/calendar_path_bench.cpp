// What the streak views cost: the layout of 1,000 stones with their links, the whole path
// drawn into a canvas's display list for 1,000 stones, one flight frame over 365 stones
// (drawn 60 times a second while it plays, so meant to stay well under 2 ms), and a ribbon of
// 366 marks with 100 labels (placing a label tests it against every one placed before); and a day
// strip of 24 windows followed through a drag at one move a frame, the caller passing each edit
// back in.

#include <benchmark/benchmark.h>

#include <vector>

#include "agent/screens/calendar/day_strip.hpp"
#include "agent/screens/calendar/month_ribbon.hpp"
#include "agent/screens/calendar/path_flight.hpp"
#include "agent/screens/calendar/path_layout.hpp"
#include "agent/screens/calendar/streak_path.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/fixed_text_measurer.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"

namespace {

using namespace MarvaneCalendar;

std::vector<MVRibbonMark> benchMarks(int days) {
  std::vector<MVRibbonMark> marks;
  for (int d = 1; d <= days; ++d) {
    MVRibbonMark::Kind k = MVRibbonMark::Kind::kept;
    if (d % 11 == 0) k = MVRibbonMark::Kind::missed;
    if (d % 13 == 0) k = MVRibbonMark::Kind::seed;
    if (d > days - 20) k = MVRibbonMark::Kind::ahead;
    marks.push_back(MVRibbonMark::of(k));
  }
  marks[static_cast<std::size_t>(days - 21)] = MVRibbonMark::today(false);
  return marks;
}

void BM_PathLayoutAndLinks1000(benchmark::State& state) {
  for (auto _ : state) {
    const MVWidePathLayout layout(1000, MVWidePathLayout::Ember::standing, 960);
    std::size_t elements = 0;
    for (int d = 1; d < 1000; ++d) elements += layout.link(d).elements().size();
    benchmark::DoNotOptimize(elements);
  }
}
BENCHMARK(BM_PathLayoutAndLinks1000);

void BM_PathCanvas1000(benchmark::State& state) {
  ui::testkit::FixedTextMeasurer text;
  const ui::EnvironmentValues env;
  const MVWidePath path{.marks = benchMarks(1000),
                        .labels = {{.day = 1, .text = "Start"}, {.day = 980, .text = "Today"}},
                        .runs = {MVClosedRange(1, 400), MVClosedRange(420, 979)},
                        .best = MVClosedRange(420, 979),
                        .band = MVClosedRange(975, 981),
                        .bandLabel = "This week",
                        .emberDay = 980};
  for (auto _ : state) {
    ui::DisplayList out;
    ui::GraphicsContext ctx(out, ui::Transform{}, env, {960, 6000}, nullptr, &text);
    path.draw(ctx, 960);
    benchmark::DoNotOptimize(out.size());
  }
}
BENCHMARK(BM_PathCanvas1000);

void BM_FlightFrame365(benchmark::State& state) {
  ui::testkit::FixedTextMeasurer text;
  const ui::EnvironmentValues env;
  MVWidePathFlight flight{
      .marks = benchMarks(365),
      .width = 960,
      .origin = {0, 0},
      .target = {480, 40},
      .motion = MVFlightMotion::Gather{.start = 0, .each = 4, .duration = 400, .pop = 2000},
      .t = 700};
  for (auto _ : state) {
    ui::DisplayList out;
    ui::GraphicsContext ctx(out, ui::Transform{}, env, {960, 3000}, nullptr, &text);
    flight.draw(ctx);
    benchmark::DoNotOptimize(out.size());
  }
}
BENCHMARK(BM_FlightFrame365)->Unit(benchmark::kMicrosecond);

void BM_Ribbon366With100Labels(benchmark::State& state) {
  ui::testkit::FixedTextMeasurer text;
  const ui::EnvironmentValues env;
  MVWideMonthRibbon ribbon{.marks = benchMarks(366),
                           .runs = {MVClosedRange(1, 200)},
                           .band = MVClosedRange(340, 346),
                           .bandLabel = "This week"};
  for (int i = 0; i < 100; ++i)
    ribbon.labels.push_back(
        {.day = 1 + i * 365 / 99, .text = "Day " + std::to_string(1 + i * 365 / 99)});
  for (auto _ : state) {
    ui::DisplayList out;
    ui::GraphicsContext ctx(out, ui::Transform{}, env, {4000, 99}, nullptr, &text);
    ribbon.draw(ctx, 4000, MVRibbonGeometry::Direction::leftToRight);
    benchmark::DoNotOptimize(out.size());
  }
}
BENCHMARK(BM_Ribbon366With100Labels)->Unit(benchmark::kMicrosecond);

// A caller of the strip that keeps its 24 windows and passes every edit back in.
struct BenchStripHost {
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<std::vector<MVDaySpan>> kWindows{"windows"};
    std::vector<MVDaySpan> start;
    for (int i = 0; i < 24; ++i) start.emplace_back(i * 60 + 5, i * 60 + 50);
    auto windows = ctx.state(kWindows, start);
    return ui::View(
               MVWideDayStrip{.windows = windows.get(),
                              .marks = {"0", "6", "12", "18", "24"},
                              .now = 600,
                              .nowLabel = "Now",
                              .gripLabel = [](std::size_t, bool) { return std::string("grip"); },
                              .gripValue = [](int m) { return std::to_string(m); },
                              .onChange =
                                  [windows](std::size_t i, MVDaySpan s) {
                                    auto next = windows.get();
                                    next.at(i) = s;
                                    windows.set(next);
                                  }})
        .frame(1440, std::nullopt);
  }
};

void BM_DayStripDragStep24(benchmark::State& state) {
  ui::testkit::Fixture f;
  ui::ViewHost host(BenchStripHost{}, f.options({1440, 200}));
  host.update();
  ui::InputRouter input(host);
  // The end grip of the last window (minute 1430), dragged back and forth by a few minutes.
  input.pointerDown({1430, MVWideDayStrip::headroom + 28}, 0);
  double t = 0, x = 1430;
  int direction = -1;
  for (auto _ : state) {
    x += direction * 5;
    if (x < 1400 || x > 1435) direction = -direction;
    t += 1.0 / 60;
    input.pointerMove({x, MVWideDayStrip::headroom + 28}, t);
    host.update();
    benchmark::DoNotOptimize(host.displayList().data());
  }
  input.pointerUp({x, MVWideDayStrip::headroom + 28}, t + 0.1);
}
BENCHMARK(BM_DayStripDragStep24)->Unit(benchmark::kMicrosecond);

}  // namespace
