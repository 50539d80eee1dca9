// Long content, each beside today's eager form in the same run: a chat feed of rows of
// mixed height (one scroll frame at 2x, appending a row, resident memory), a lazy grid of
// emoji and a lazy list of reactors (a scroll frame at 2x). Frames are the whole frame:
// the views' update (build, layout, display list, accessibility) and Cairo drawing at 2x.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/feed_scroller.hpp"
#include "agent/ui/internal/node.hpp"
#include "agent/ui/lazy_stacks.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace {

using namespace ui;

constexpr Size kLongWindow{480, 800};

struct LongDrawing {
  backends::FontLibrary fonts;
  backends::PangoTextMeasurer text{fonts};
  backends::CairoRenderer renderer{
      fonts, platform::Logger(std::make_shared<platform::MemorySink>(), "bench", "long")};
  testkit::Fixture fixture;
  HostOptions options() {
    HostOptions o = fixture.options(kLongWindow);
    o.text = &text;
    return o;
  }
  void draw(const ViewHost& host) {
    auto image = renderer.render(host.displayList(), {.size = kLongWindow, .scale = 2});
    benchmark::DoNotOptimize(image.width());
  }
};

double messageHeight(std::size_t i) { return 44 + 22.0 * static_cast<double>(i * 7 % 5); }

View message(std::size_t i) {
  return Text("Message " + std::to_string(i) + (i % 3 ? " with a longer line of words" : ""))
      .padding(12)
      .frame({.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::leading()})
      .background(fill(RoundedRectangle(14), Color::hex(0xEEF1F6)))
      .padding(EdgeInsets::symmetric(16, 3));
}

// The owner's plan of a feed: the rows' tops, appended to at the end.
struct FeedPlanOfRows {
  std::vector<double> tops{0};
  void append() { tops.push_back(tops.back() + messageHeight(tops.size() - 1)); }
  std::vector<FeedRow> rowsIn(double top, double bottom) const {
    std::vector<FeedRow> out;
    auto it = std::upper_bound(tops.begin(), tops.end(), top);
    std::size_t i = it == tops.begin() ? 0 : static_cast<std::size_t>(it - tops.begin()) - 1;
    for (; i + 1 < tops.size() && tops[i] < bottom; ++i)
      out.push_back({i, Rect{0, tops[i], kLongWindow.width, tops[i + 1] - tops[i]}});
    return out;
  }
};

struct FeedScreen {
  std::shared_ptr<FeedPlanOfRows> plan;
  std::shared_ptr<FeedScroll> scroll;
  View body(Context&) const {
    return FeedScroller({.scroll = scroll,
                         .contentHeight = plan->tops.back(),
                         .rowsIn = [p = plan](double t, double b) { return p->rowsIn(t, b); },
                         .cell = [](std::uint64_t id) { return message(id); }});
  }
};

struct EagerFeedScreen {
  std::shared_ptr<std::size_t> rows;
  View body(Context&) const {
    std::vector<View> items;
    for (std::size_t i = 0; i < *rows; ++i)
      items.push_back(message(i).frame(std::nullopt, messageHeight(i)));
    return ScrollView(VStack({.spacing = 0}, std::move(items)));
  }
};

// A node inside the first scroll view, to scroll it by.
const Node& deepest(const Node& n) {
  return n.children().empty() ? n : deepest(*n.children().front());
}

// Scrolls back and forth around the middle: a new band of rows each frame.
double frameOffset(std::size_t k, double length) {
  return std::max(0.0, length / 2 + static_cast<double>(k % 8) * 97 - 400);
}

void BM_FeedScrollFrame(benchmark::State& state) {
  LongDrawing d;
  auto plan = std::make_shared<FeedPlanOfRows>();
  for (std::int64_t i = 0; i < state.range(0); ++i) plan->append();
  auto scroll = std::make_shared<FeedScroll>();
  ViewHost host(FeedScreen{plan, scroll}, d.options());
  host.update();
  std::size_t k = 0;
  for (auto _ : state) {
    scroll->setOffset(frameOffset(k++, plan->tops.back()));
    host.update();
    d.draw(host);
  }
  state.counters["nodes"] = static_cast<double>(host.nodeCount());
}
BENCHMARK(BM_FeedScrollFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_EagerFeedScrollFrame(benchmark::State& state) {
  LongDrawing d;
  auto rows = std::make_shared<std::size_t>(static_cast<std::size_t>(state.range(0)));
  ViewHost host(EagerFeedScreen{rows}, d.options());
  host.update();
  double length = 0;
  for (std::size_t i = 0; i < *rows; ++i) length += messageHeight(i);
  std::size_t k = 0;
  for (auto _ : state) {
    host.scroll(deepest(host.root()), frameOffset(k++, length));
    host.update();
    d.draw(host);
  }
  state.counters["nodes"] = static_cast<double>(host.nodeCount());
}
BENCHMARK(BM_EagerFeedScrollFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// A row arrives at the end while the reader sits at the newest: the owner's plan grows by
// one and the views update.
void BM_FeedAppend(benchmark::State& state) {
  LongDrawing d;
  auto plan = std::make_shared<FeedPlanOfRows>();
  for (std::int64_t i = 0; i < state.range(0); ++i) plan->append();
  auto scroll = std::make_shared<FeedScroll>();
  ViewHost host(FeedScreen{plan, scroll}, d.options());
  host.update();
  for (auto _ : state) {
    plan->append();
    host.setRoot(FeedScreen{plan, scroll});
    scroll->setOffset(plan->tops.back());
    host.update();
  }
}
BENCHMARK(BM_FeedAppend)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_EagerFeedAppend(benchmark::State& state) {
  LongDrawing d;
  auto rows = std::make_shared<std::size_t>(static_cast<std::size_t>(state.range(0)));
  ViewHost host(EagerFeedScreen{rows}, d.options());
  host.update();
  for (auto _ : state) {
    ++*rows;
    host.setRoot(EagerFeedScreen{rows});
    host.update();
  }
}
BENCHMARK(BM_EagerFeedAppend)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Resident memory once a feed of N rows is shown: each is run as a process of its own by
// bench/ui_long.sh, which sets the two sizes side by side.
double residentMiB() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * 4096 / (1024 * 1024);
}

void BM_FeedMemory(benchmark::State& state) {
  LongDrawing d;
  auto plan = std::make_shared<FeedPlanOfRows>();
  for (std::int64_t i = 0; i < state.range(0); ++i) plan->append();
  auto scroll = std::make_shared<FeedScroll>();
  ViewHost host(FeedScreen{plan, scroll}, d.options());
  for (auto _ : state) {
    host.setSize(kLongWindow);
    host.update();
  }
  d.draw(host);
  state.counters["rss_mib"] = residentMiB();
}
BENCHMARK(BM_FeedMemory)->Arg(100)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_EagerFeedMemory(benchmark::State& state) {
  LongDrawing d;
  auto rows = std::make_shared<std::size_t>(static_cast<std::size_t>(state.range(0)));
  ViewHost host(EagerFeedScreen{rows}, d.options());
  for (auto _ : state) {
    host.setSize(kLongWindow);
    host.update();
  }
  d.draw(host);
  state.counters["rss_mib"] = residentMiB();
}
BENCHMARK(BM_EagerFeedMemory)->Arg(100)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

View emoji(std::size_t i) {
  static const char* const kFaces[] = {"☺", "★", "♥", "☀", "☂", "♪", "✿", "☘"};
  return Text(kFaces[i % 8]).font(Font::system(28)).frame(44, 44);
}

View reactor(std::size_t i) {
  return HStack({.spacing = 10}, {fill(Circle(), Color::hex(0xC8BBFF)).frame(32, 32),
                                  Text("Reactor " + std::to_string(i)), Spacer(), Text("♥")})
      .padding(EdgeInsets::symmetric(16, 6));
}

std::vector<GridItem> emojiColumns() { return std::vector<GridItem>(8, GridItem::flexible()); }

void scrollFrames(benchmark::State& state, View content, double length) {
  LongDrawing d;
  ViewHost host(std::move(content), d.options());
  host.update();
  std::size_t k = 0;
  for (auto _ : state) {
    host.scroll(deepest(host.root()), frameOffset(k++, length));
    host.update();
    d.draw(host);
  }
  state.counters["nodes"] = static_cast<double>(host.nodeCount());
}

void BM_LazyEmojiGridFrame(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  scrollFrames(state,
               ScrollView(LazyVGrid({.columns = emojiColumns(), .estimatedLength = 44},
                                    LazyCells{.count = n, .cell = emoji})),
               static_cast<double>(n / 8) * 52);
}
BENCHMARK(BM_LazyEmojiGridFrame)->Arg(180)->Arg(1800)->Unit(benchmark::kMillisecond);

void BM_EagerEmojiGridFrame(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::vector<std::vector<View>> rows;
  for (std::size_t i = 0; i < n; ++i) {
    if (i % 8 == 0) rows.emplace_back();
    rows.back().push_back(emoji(i));
  }
  scrollFrames(state, ScrollView(Grid({}, std::move(rows))), static_cast<double>(n / 8) * 52);
}
BENCHMARK(BM_EagerEmojiGridFrame)->Arg(180)->Arg(1800)->Unit(benchmark::kMillisecond);

void BM_LazyReactorListFrame(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  auto calls = std::make_shared<double>(0);
  scrollFrames(state,
               ScrollView(LazyVStack({.spacing = 0, .estimatedLength = 44},
                                     LazyCells{.count = n,
                                               .cell =
                                                   [calls](std::size_t i) {
                                                     ++*calls;
                                                     return reactor(i);
                                                   }})),
               static_cast<double>(n) * 44);
  state.counters["cells_per_frame"] = *calls / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LazyReactorListFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_EagerReactorListFrame(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::vector<View> rows;
  for (std::size_t i = 0; i < n; ++i) rows.push_back(reactor(i));
  scrollFrames(state, ScrollView(VStack({.spacing = 0}, std::move(rows))),
               static_cast<double>(n) * 44);
}
BENCHMARK(BM_EagerReactorListFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
