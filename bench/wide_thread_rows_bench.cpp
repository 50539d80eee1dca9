// The desktop forum at list scale: 1,000 wide thread rows (head line, title, pills, excerpt,
// counts, the hidden more button and the menu) built, laid out and drawn each frame from the
// root, with the fixed text metrics; and the same list laid out again at a new width.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "agent/screens/wide_threads/wide_thread_divider.hpp"
#include "agent/screens/wide_threads/wide_thread_row.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"

namespace {

using MarvaneDesign::MVThreadIcon;
using MarvaneWideThreads::MVWideThreadCount;
using MarvaneWideThreads::MVWideThreadRow;

MVWideThreadRow wideRow(int i) {
  const std::string n = std::to_string(i);
  return {.alias = "Member " + n,
          .details = {"Sleep", "2 h"},
          .marks = {{"Pinned", MVThreadIcon::lock}},
          .title = "Thread number " + n + " about the evenings, which are the hardest part of it",
          .pills = {{"Nights", MVThreadIcon::moon}, {"Day " + n, MVThreadIcon::flame}},
          .excerpt =
              "A few words from the thread that run on to a second line at this width, "
              "as excerpts of a wide list often do.",
          .replies = MVWideThreadCount{.text = "14", .label = "14 replies", .action = [] {}},
          .helpful = MVWideThreadCount{.text = n, .label = n + " helpful", .action = [] {}},
          .moreLabel = "More",
          .label = "Thread " + n,
          .action = [] {},
          .menu = {{.title = "Copy link", .systemImage = "link"},
                   {.title = "Report", .destructive = true, .startsGroup = true}}};
}

struct WideRowList {
  int rows;
  ui::View body(ui::Context&) const {
    std::vector<ui::View> items;
    for (int i = 0; i < rows; ++i) {
      if (i > 0) items.push_back(ui::View(MarvaneWideThreads::MVWideThreadDivider{}));
      items.push_back(ui::View(wideRow(i)));
    }
    return ui::ScrollView(ui::VStack({.spacing = 0}, std::move(items)));
  }
};

void BM_WideThreadRows(benchmark::State& state) {
  ui::testkit::Fixture f;
  ui::ViewHost host(WideRowList{static_cast<int>(state.range(0))}, f.options({760, 900}));
  host.update();
  for (auto _ : state) {
    host.setRoot(WideRowList{static_cast<int>(state.range(0))});
    host.update();
    benchmark::DoNotOptimize(host.displayList().data());
  }
  state.counters["nodes"] = static_cast<double>(host.nodeCount());
}
BENCHMARK(BM_WideThreadRows)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_WideThreadRowsNewWidth(benchmark::State& state) {
  ui::testkit::Fixture f;
  ui::ViewHost host(WideRowList{static_cast<int>(state.range(0))}, f.options({760, 900}));
  host.update();
  double width = 760;
  for (auto _ : state) {
    // A new width each frame, so every title, excerpt and pill flow is broken again.
    width = width == 760 ? 640 : 760;
    host.setSize({width, 900});
    host.update();
    benchmark::DoNotOptimize(host.displayList().data());
  }
}
BENCHMARK(BM_WideThreadRowsNewWidth)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
