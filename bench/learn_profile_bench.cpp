// The learning and profile screens' largest drawings, a frame at a time: a course path of 200
// lessons laid out again (the stones' published centres gathered and the road drawn from them),
// and a year calendar of 53 weeks of 7 days drawn again as its today moves.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "agent/screens/learn/course_path.hpp"
#include "agent/screens/profile/year_calendar.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"

namespace {

using MarvaneLearn::MVCoursePath;
using MarvaneLearn::MVLessonStone;
using MarvaneLearn::MVPathItem;

std::vector<MVPathItem> courseLessons(int count) {
  std::vector<MVPathItem> items;
  for (int i = 0; i < count; ++i) {
    const auto state = i < count / 2    ? MVLessonStone::State::read
                       : i == count / 2 ? MVLessonStone::State::next
                                        : MVLessonStone::State::upcoming;
    items.push_back({.id = "lesson-" + std::to_string(i),
                     .number = i + 1,
                     .state = state,
                     .title = i % 7 == 0 ? "A longer lesson title that wraps onto a second line"
                                         : "Lesson " + std::to_string(i + 1),
                     .meta = "5 min",
                     .description = "Lesson " + std::to_string(i + 1)});
  }
  return items;
}

// Each frame is laid out at another width, so every stone moves and the road is drawn anew.
void BM_CoursePathFrame(benchmark::State& state) {
  ui::testkit::Fixture f;
  ui::ViewHost host(
      MVCoursePath{
          .items = courseLessons(static_cast<int>(state.range(0))),
          .onOpen = [](const std::string&) {},
          .next = [](const MVPathItem&) { return ui::View(ui::Color::clear()).frame(200, 120); }},
      f.options({390, 20000}));
  host.update();
  int frame = 0;
  for (auto _ : state) {
    host.setSize({390.0 + (++frame % 2), 20000});
    host.update();
    benchmark::DoNotOptimize(host.displayList().data());
  }
  state.counters["items"] = static_cast<double>(host.displayList().size());
}
BENCHMARK(BM_CoursePathFrame)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

MarvaneProfile::MVYearCalendar yearWithToday(int today) {
  std::vector<MarvaneProfile::MVCalendarWeek> weeks(53, MarvaneProfile::MVCalendarWeek(7));
  for (int w = 0; w < 53; ++w)
    for (int d = 0; d < 7; ++d)
      weeks[w][d] =
          MarvaneProfile::MVCalendarCell{.level = (w + d) % 5, .today = w * 7 + d == today};
  return {.title = "2026", .columns = std::move(weeks), .description = "A year"};
}

// The calendar rebuilt with its today a day later each frame: its canvas draws all 371 days.
void BM_YearCalendarFrame(benchmark::State& state) {
  ui::testkit::Fixture f;
  ui::ViewHost host(yearWithToday(0), f.options({390, 400}));
  host.update();
  int today = 0;
  for (auto _ : state) {
    host.setRoot(yearWithToday(++today % 371));
    host.update();
    benchmark::DoNotOptimize(host.displayList().data());
  }
  state.counters["items"] = static_cast<double>(host.displayList().size());
}
BENCHMARK(BM_YearCalendarFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
