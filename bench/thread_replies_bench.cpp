// The thread page at length: a flattened tree of 500 replies built, laid out and drawn from the
// root each frame with the fixed text metrics. Each reply's byline picks between its one-line
// and two-line forms (the name and details fit, or the details go under the name), so the
// width alternates to make every byline fit again rather than keep its last answer.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "agent/kit/threads/thread_action.hpp"
#include "agent/screens/threads/thread_reply_row.hpp"
#include "agent/ui/layout.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"

namespace {

using MarvaneDesign::MVThreadAction;

struct ReplyTree {
  int replies;
  ui::View body(ui::Context&) const {
    std::vector<ui::View> rows;
    rows.reserve(static_cast<std::size_t>(replies));
    for (int i = 0; i < replies; ++i) {
      const std::string n = std::to_string(i);
      rows.push_back(ui::View(MarvaneThreads::MVThreadReplyRow{
          .depth = i % 4,
          .alias = "Member with a longer alias " + n,
          .author = i % 9 == 0 ? std::optional<std::string>("Author") : std::nullopt,
          .time = n + " min",
          .text = "Reply " + n + ": a walk after dinner and the phone left in the kitchen.",
          .actions = {MVThreadAction::helpful("Helpful", n, i % 5 == 0, [] {}),
                      MVThreadAction::reply("Reply", [] {}), MVThreadAction::more("More", {})}}));
    }
    return ui::ScrollView(ui::VStack({.spacing = 0}, std::move(rows)));
  }
};

void BM_ReplyTreeBylines(benchmark::State& state) {
  ui::testkit::Fixture f;
  const int replies = static_cast<int>(state.range(0));
  ui::ViewHost host(ReplyTree{replies}, f.options({360, 800}));
  host.update();
  double width = 360;
  for (auto _ : state) {
    width = width == 360 ? 300 : 360;
    host.setSize({width, 800});
    host.setRoot(ReplyTree{replies});
    host.update();
    benchmark::DoNotOptimize(host.displayList().data());
  }
  state.counters["items"] = static_cast<double>(host.displayList().size());
}
BENCHMARK(BM_ReplyTreeBylines)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
