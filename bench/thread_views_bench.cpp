// The thread views at feed scale: a flow of 1,000 pills laid out at a narrow width (every
// pill measured, the rows broken), and a list of 1,000 narrow thread rows built, laid out and
// drawn, each frame from the root, with the fixed text metrics.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "agent/kit/design/controls/flow.hpp"
#include "agent/kit/threads/thread_pills.hpp"
#include "agent/screens/threads/thread_row.hpp"
#include "agent/ui/layout.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"

namespace {

using MarvaneDesign::MVThreadIcon;
using MarvaneDesign::MVThreadPill;

struct PillFlow {
  int pills;
  ui::View body(ui::Context&) const {
    std::vector<ui::View> items;
    for (int i = 0; i < pills; ++i)
      items.push_back(ui::View(MVThreadPill{{"Pill " + std::to_string(i), MVThreadIcon::moon}}));
    return ui::ScrollView(ui::LayoutView(MarvaneDesign::MVThreadFlow(6, 6), std::move(items)));
  }
};

void BM_PillFlow(benchmark::State& state) {
  ui::testkit::Fixture f;
  ui::ViewHost host(PillFlow{static_cast<int>(state.range(0))}, f.options({320, 800}));
  host.update();
  double width = 320;
  for (auto _ : state) {
    // A new width each frame, so the rows are broken again rather than kept.
    width = width == 320 ? 321 : 320;
    host.setSize({width, 800});
    host.update();
    benchmark::DoNotOptimize(host.displayList().data());
  }
  state.counters["items"] = static_cast<double>(host.displayList().size());
}
BENCHMARK(BM_PillFlow)->Arg(1000)->Unit(benchmark::kMillisecond);

MarvaneThreads::MVThreadRow narrowRow(int i) {
  const std::string n = std::to_string(i);
  return {.alias = "Member " + n,
          .time = "2 h",
          .publicLabel = "Public",
          .title = "Thread number " + n + " about the evenings, which are the hardest part",
          .place = MarvaneThreads::MVThreadRowPlace{"Sleep", "Sleep community"},
          .pills = {{"Nights", MVThreadIcon::moon}, {"Day " + n, MVThreadIcon::flame}},
          .excerpt = "A few words from the thread that run on to a second line at this width.",
          .helpful = MarvaneThreads::MVThreadRowHelpful{.title = "Helpful", .count = n},
          .replies = MarvaneThreads::MVThreadRowReplies{"Reply", "Replies", "4"},
          .share = MarvaneThreads::MVThreadRowShare{"Share"},
          .label = "Thread " + n,
          .action = [] {}};
}

struct RowList {
  int rows;
  ui::View body(ui::Context&) const {
    std::vector<ui::View> items;
    for (int i = 0; i < rows; ++i) items.push_back(ui::View(narrowRow(i)));
    return ui::ScrollView(ui::VStack({.spacing = 0}, std::move(items)));
  }
};

void BM_NarrowThreadRows(benchmark::State& state) {
  ui::testkit::Fixture f;
  ui::ViewHost host(RowList{static_cast<int>(state.range(0))}, f.options({360, 800}));
  host.update();
  for (auto _ : state) {
    host.setRoot(RowList{static_cast<int>(state.range(0))});
    host.update();
    benchmark::DoNotOptimize(host.displayList().data());
  }
  state.counters["nodes"] = static_cast<double>(host.nodeCount());
}
BENCHMARK(BM_NarrowThreadRows)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
