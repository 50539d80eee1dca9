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

// One row more at the end of a layout of n, and the same handed in as the whole list (its
// prefix compared with the rows held). No earlier top is touched either way. The layout is
// made afresh, untimed, before each.
void BM_FeedLayoutAppendOne(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  const bool whole = state.range(1) != 0;
  std::vector<std::string> ids = benchFeedIds(n + 1);
  MVWideFeedLayout base;
  base.apply(std::vector<std::string>(ids.begin(), ids.end() - 1), {},
             [](std::ptrdiff_t) { return 60.0; });
  MVWideFeedLayout plan;
  std::vector<std::string> next;
  for (auto _ : state) {
    state.PauseTiming();
    plan = base;
    next = whole ? ids : std::vector<std::string>{ids.back()};
    state.ResumeTiming();
    if (whole)
      plan.apply(std::move(next), {}, [](std::ptrdiff_t) { return 60.0; });
    else
      plan.append(std::move(next), {}, [](std::ptrdiff_t) { return 60.0; });
    benchmark::DoNotOptimize(plan.total());
  }
  state.SetLabel(std::to_string(n) + (whole ? " rows, the whole list" : " rows, the new row"));
}
BENCHMARK(BM_FeedLayoutAppendOne)->ArgsProduct({{100, 10'000, 100'000}, {0, 1}});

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
