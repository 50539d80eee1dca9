// Long content, each beside today's eager form in the same run: a chat feed of rows of
// mixed height (one scroll frame at 2x, appending a row, resident memory), a lazy grid of
// emoji and a lazy list of reactors (a scroll frame at 2x). Frames are the whole frame:
// the views' update (build, layout, display list, accessibility) and Cairo drawing at 2x.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/canvas.hpp"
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

// A feed screen of as many rows as the benchmark's argument.
FeedScreen feedOf(const benchmark::State& state) {
  auto plan = std::make_shared<FeedPlanOfRows>();
  for (std::int64_t i = 0; i < state.range(0); ++i) plan->append();
  return {plan, std::make_shared<FeedScroll>()};
}

void BM_FeedScrollFrame(benchmark::State& state) {
  LongDrawing d;
  const FeedScreen feed = feedOf(state);
  const auto& [plan, scroll] = feed;
  ViewHost host(feed, d.options());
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
  const FeedScreen feed = feedOf(state);
  const auto& [plan, scroll] = feed;
  ViewHost host(feed, d.options());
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

void shownMemory(benchmark::State& state, View screen) {
  LongDrawing d;
  ViewHost host(std::move(screen), d.options());
  for (auto _ : state) {
    host.setSize(kLongWindow);
    host.update();
  }
  d.draw(host);
  state.counters["rss_mib"] = residentMiB();
}

void BM_FeedMemory(benchmark::State& state) { shownMemory(state, feedOf(state)); }
BENCHMARK(BM_FeedMemory)->Arg(100)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_EagerFeedMemory(benchmark::State& state) {
  shownMemory(state, EagerFeedScreen{
                         std::make_shared<std::size_t>(static_cast<std::size_t>(state.range(0)))});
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
BENCHMARK(BM_LazyEmojiGridFrame)->Arg(360)->Arg(1800)->Unit(benchmark::kMillisecond);

void BM_EagerEmojiGridFrame(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::vector<std::vector<View>> rows;
  for (std::size_t i = 0; i < n; ++i) {
    if (i % 8 == 0) rows.emplace_back();
    rows.back().push_back(emoji(i));
  }
  scrollFrames(state, ScrollView(Grid({}, std::move(rows))), static_cast<double>(n / 8) * 52);
}
BENCHMARK(BM_EagerEmojiGridFrame)->Arg(360)->Arg(1800)->Unit(benchmark::kMillisecond);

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

// The everyone field: plants of nine stages, each about 25 shapes of about 20 path elements,
// on a canvas 800 x 600 at 2x, under a lens that moves.
constexpr Size kFieldWindow{800, 600};

Path plantShape(int stage, int k) {
  Path p;
  const double a = k * 0.25 + stage * 0.1;
  const Point c{12 + 7 * std::cos(a), 12 + 7 * std::sin(a)};
  p.addEllipse({c.x - 3, c.y - 2, 6, 4});
  p.addEllipse({c.x - 1, c.y - 1, 2, 2});
  p.addLines({{12, 24}, c});
  return p;
}

void drawPlant(GraphicsContext& ctx, int stage) {
  for (int k = 0; k < 25; ++k)
    ctx.fill(plantShape(stage, k), Color::hex(0x2E7D32 + static_cast<std::uint32_t>(k * 0x0A0300)));
}

std::shared_ptr<const std::vector<Sprite>> fieldSprites(std::size_t plants) {
  auto out = std::make_shared<std::vector<Sprite>>();
  const std::size_t across = 300;
  for (std::size_t i = 0; i < plants; ++i)
    out->push_back({static_cast<float>(i % across) * 2.6f, static_cast<float>(i / across) * 3, 8, 8,
                    static_cast<std::uint32_t>(i % 9), 1});
  return out;
}

struct FieldScreen {
  std::shared_ptr<const std::vector<Sprite>> plants;
  double lensX = 100;
  View body(Context&) const {
    auto sprites = plants;
    View field = Canvas([sprites](GraphicsContext& ctx, Size) {
      auto stages = std::make_shared<std::vector<Picture>>();
      for (int stage = 0; stage < 9; ++stage)
        stages->push_back(
            ctx.picture({24, 24}, [stage](GraphicsContext& p) { drawPlant(p, stage); }));
      ctx.drawLayer(GraphicsContext::KeepsPixels::yes,
                    [&](GraphicsContext& layer) { layer.drawSprites(stages, sprites); });
    });
    return ZStack(
        Alignment::topLeading(),
        {field,
         strokeBorder(Circle(), Color::hex(0x19171F), 3).frame(120, 120).offset(lensX, 200)});
  }
};

// Today's form: every shape of every plant a fill of its own.
struct EagerFieldScreen {
  std::size_t plants;
  View body(Context&) const {
    return Canvas([n = plants](GraphicsContext& ctx, Size) {
      for (std::size_t i = 0; i < n; ++i) {
        ctx.save();
        ctx.translateBy(static_cast<double>(i % 300) * 2.6, static_cast<double>(i / 300) * 3);
        ctx.scaleBy(1.0 / 3, 1.0 / 3);
        drawPlant(ctx, static_cast<int>(i % 9));
        ctx.restore();
      }
    });
  }
};

std::size_t listBytes(const DisplayList& list) {
  std::size_t bytes = list.capacity() * sizeof(DisplayItem);
  for (const auto& item : list) {
    if (const auto* f = std::get_if<FillItem>(&item.content))
      bytes += f->path.elements().capacity() * sizeof(Path::Element);
    if (const auto* s = std::get_if<SpriteItem>(&item.content))
      bytes += s->sprites ? s->sprites->capacity() * sizeof(Sprite) : 0;
  }
  return bytes;
}

void fieldFrames(benchmark::State& state, bool lensMoves) {
  LongDrawing d;
  HostOptions o = d.options();
  o.size = kFieldWindow;
  const auto plants = fieldSprites(static_cast<std::size_t>(state.range(0)));
  ViewHost host(FieldScreen{plants}, o);
  host.update();
  d.renderer.render(host.displayList(), {.size = kFieldWindow, .scale = 2});
  std::size_t k = 0;
  for (auto _ : state) {
    host.setRoot(FieldScreen{plants, lensMoves ? 100.0 + static_cast<double>(k++ % 50) * 7 : 100});
    host.update();
    auto image = d.renderer.render(host.displayList(), {.size = kFieldWindow, .scale = 2});
    benchmark::DoNotOptimize(image.width());
  }
  state.counters["list_bytes_per_plant"] =
      static_cast<double>(listBytes(host.displayList())) / static_cast<double>(state.range(0));
}

void BM_FieldFrameWithKeptLayerAt2x(benchmark::State& state) { fieldFrames(state, false); }
BENCHMARK(BM_FieldFrameWithKeptLayerAt2x)->Arg(60000)->Unit(benchmark::kMillisecond);

void BM_FieldLensMoveAt2x(benchmark::State& state) { fieldFrames(state, true); }
BENCHMARK(BM_FieldLensMoveAt2x)->Arg(60000)->Unit(benchmark::kMillisecond);

// The field drawn afresh: every sprite stamped, as when the field itself changes.
void BM_FieldRepaintAt2x(benchmark::State& state) {
  LongDrawing d;
  HostOptions o = d.options();
  o.size = kFieldWindow;
  const auto plants = fieldSprites(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    ViewHost host(FieldScreen{plants}, o);
    host.update();
    backends::CairoRenderer fresh(
        d.fonts, platform::Logger(std::make_shared<platform::MemorySink>(), "bench", "field"));
    auto image = fresh.render(host.displayList(), {.size = kFieldWindow, .scale = 2});
    benchmark::DoNotOptimize(image.width());
  }
}
BENCHMARK(BM_FieldRepaintAt2x)->Arg(60000)->Unit(benchmark::kMillisecond);

// Today's form, at a tenth of the plants (the full field would take gigabytes): its list
// bytes per plant do not depend on the count.
void BM_EagerFieldFrameAt2x(benchmark::State& state) {
  LongDrawing d;
  HostOptions o = d.options();
  o.size = kFieldWindow;
  ViewHost host(EagerFieldScreen{static_cast<std::size_t>(state.range(0))}, o);
  for (auto _ : state) {
    host.setSize(kFieldWindow);
    host.update();
    auto image = d.renderer.render(host.displayList(), {.size = kFieldWindow, .scale = 2});
    benchmark::DoNotOptimize(image.width());
  }
  state.counters["list_bytes_per_plant"] =
      static_cast<double>(listBytes(host.displayList())) / static_cast<double>(state.range(0));
}
BENCHMARK(BM_EagerFieldFrameAt2x)->Arg(6000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
