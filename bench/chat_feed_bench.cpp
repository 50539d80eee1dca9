// The desktop chat feed: its height model taking one more row at the end of 100 to 100,000
// rows, and a frame of the feed scrolled by the wheel at 100 and 10,000 rows (the rows in
// sight and half a viewport either side built, measured and placed).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/screens/chat_feed/chat_feed.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace MarvaneChatFeed;

std::vector<std::string> benchFeedIds(std::int64_t n) {
  std::vector<std::string> ids;
  ids.reserve(static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) ids.push_back("message-" + std::to_string(i));
  return ids;
}

// One row more at the end of a layout of n, 300 times in a row (so the layout grows from n
// to n + 300, as a feed does): handed the new row alone, or the whole list as the feed hands
// it (its prefix compared with the rows held; the copy of the list made untimed). No
// earlier top is touched either way.
void BM_FeedLayoutAppendOne(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  const bool whole = state.range(1) != 0;
  const std::vector<std::string> ids = benchFeedIds(n + 400);
  MVWideFeedLayout plan;
  plan.apply(std::vector<std::string>(ids.begin(), ids.begin() + n), {},
             [](std::ptrdiff_t) { return 60.0; });
  auto held = static_cast<std::size_t>(n);
  std::vector<std::string> next;
  for (auto _ : state) {
    state.PauseTiming();
    ++held;
    if (whole)
      next.assign(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(held));
    else
      next.assign(1, ids[held - 1]);
    state.ResumeTiming();
    if (whole)
      plan.apply(std::move(next), {}, [](std::ptrdiff_t) { return 60.0; });
    else
      plan.append(std::move(next), {}, [](std::ptrdiff_t) { return 60.0; });
    benchmark::DoNotOptimize(plan.total());
  }
  state.SetLabel(std::to_string(n) + (whole ? " rows, the whole list" : " rows, the new row"));
}
// A fixed count: each iteration adds a row, and the list copies are untimed but not free.
BENCHMARK(BM_FeedLayoutAppendOne)->ArgsProduct({{100, 10'000, 100'000}, {0, 1}})->Iterations(300);

struct BenchMsg {
  std::string id;
  double height;
  friend bool operator==(const BenchMsg&, const BenchMsg&) = default;
};

// A frame of a feed of n rows the wheel scrolls 40 points, back and forth over its middle.
void BM_FeedScrollFrame(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  std::vector<BenchMsg> rows;
  for (std::int64_t i = 0; i < n; ++i)
    rows.push_back({"message-" + std::to_string(i), 56.0 + static_cast<double>(i % 5) * 12});
  ui::testkit::Fixture f;
  auto feed = std::make_shared<MVChatFeedController>();
  ui::Harness h(ui::View(MVChatFeed<BenchMsg>{.rows = rows,
                                              .controller = feed,
                                              .content =
                                                  [](const BenchMsg& m, double) {
                                                    return ui::Text(m.id)
                                                        .frame(std::nullopt, m.height)
                                                        .frame({.maxWidth = ui::infinity});
                                                  },
                                              .measurer = &f.text}),
                f.options({520, 720}));
  h.update();
  feed->scrollTo(rows[rows.size() / 2].id, true, 0, 0);
  h.update();
  double step = 40;
  int frames = 0;
  for (auto _ : state) {
    if (++frames % 25 == 0) step = -step;
    f.clock.advance(1.0 / 60);
    h.input().scroll({260, 360}, 0, step, f.clock.now());
    h.update();
  }
  state.SetLabel(std::to_string(n) + " rows, " + std::to_string(feed->strayCells()) + " stray");
}
BENCHMARK(BM_FeedScrollFrame)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
