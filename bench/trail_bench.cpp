// The journey trail: the rows' geometry of a long trail, and a year of trail rows in a lazy stack
// with pinned chapter headers, scrolled a band at a time as the trail screen redraws it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "agent/screens/trail/band_header.hpp"
#include "agent/screens/trail/chapter_band.hpp"
#include "agent/screens/trail/trail_bubble.hpp"
#include "agent/screens/trail/trail_gap.hpp"
#include "agent/screens/trail/trail_layout.hpp"
#include "agent/screens/trail/trail_row.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/internal/node.hpp"
#include "agent/ui/lazy_stacks.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"

namespace {

using namespace MarvaneTrail;

constexpr double kTrailWidth = 390;
constexpr int kTrailChapter = 30;  // stops between bands

// A trail of `stops` stops with a band before every 30th, today in the middle.
std::vector<MVTrailEntry> trailOf(int stops) {
  std::vector<MVTrailEntry> out;
  for (int i = 0; i < stops; ++i) {
    if (i > 0 && i % kTrailChapter == 0) out.push_back(MVTrailBand{.gap = 24});
    const MVTrailKind kind = i == stops / 2 ? MVTrailKind::today
                             : i < stops / 2
                                 ? (i % 7 == 0 ? MVTrailKind::golden : MVTrailKind::past)
                                 : (i % 10 == 0 ? MVTrailKind::chest : MVTrailKind::future);
    out.push_back(MVTrailStop{.kind = kind, .first = i == 0, .last = i == stops - 1});
  }
  return out;
}

void BM_TrailRows(benchmark::State& state) {
  const std::vector<MVTrailEntry> entries = trailOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto geos = MVTrailLayout::rows(entries, false);
    benchmark::DoNotOptimize(geos.data());
  }
  state.counters["rows"] = static_cast<double>(entries.size());
}
BENCHMARK(BM_TrailRows)->Arg(365)->Arg(10000)->Unit(benchmark::kMillisecond);

// The trail screen's column: a section per chapter, its band pinned as the header.
struct TrailScreen {
  std::shared_ptr<const std::vector<MVTrailEntry>> entries;
  std::shared_ptr<const std::vector<MVTrailRowGeo>> geos;

  ui::View rowAt(std::size_t j) const {
    const auto& stop = std::get<MVTrailStop>((*entries)[j]);
    const int day = static_cast<int>(j);
    MVTrailNode node{.day = day,
                     .kind = stop.kind,
                     .number = std::to_string(day),
                     .description = "Day " + std::to_string(day)};
    if (day % 9 == 0) node.caption = "Day " + std::to_string(day);
    if (day % 13 == 0)
      node.read = MVTrailRead{.label = "READ", .title = "A short read", .description = "Reading"};
    return MVTrailRow{.node = node, .geo = (*geos)[j], .onStop = [] {}, .onRead = [] {}};
  }

  ui::View body(ui::Context&) const {
    std::vector<ui::LazySection> sections;
    std::size_t start = 0;
    std::optional<std::size_t> band;
    const auto close = [&](std::size_t end) {
      if (end <= start) return;
      std::optional<ui::View> header;
      if (band)
        header = ui::View(MVTrailBandHeader{
            .geo = (*geos)[*band],
            .band = MVChapterBand{
                .chapter = "Chapter", .title = "Glow", .progress = 0.5, .goal = "9 of 30"}});
      sections.push_back({.cells = {.count = end - start,
                                    .cell = [screen = *this, start](
                                                std::size_t i) { return screen.rowAt(start + i); }},
                          .header = std::move(header)});
    };
    for (std::size_t j = 0; j < entries->size(); ++j) {
      if (!std::holds_alternative<MVTrailBand>((*entries)[j])) continue;
      close(j);
      band = j;
      start = j + 1;
    }
    close(entries->size());
    return ui::ScrollView(ui::LazyVStack({.spacing = 0, .pinnedHeaders = true}, std::move(sections))
                              .modifier(mvTrailBubbleLayer()))
        .modifier(ui::coordinateSpace(std::string(MVTrailBandHeader::scrollSpace)));
  }
};

const ui::Node& firstLeaf(const ui::Node& n) {
  return n.children().empty() ? n : firstLeaf(*n.children().front());
}

void BM_TrailScrollFrame(benchmark::State& state) {
  auto entries =
      std::make_shared<const std::vector<MVTrailEntry>>(trailOf(static_cast<int>(state.range(0))));
  auto geos =
      std::make_shared<const std::vector<MVTrailRowGeo>>(MVTrailLayout::rows(*entries, false));
  const double length =
      std::accumulate(geos->begin(), geos->end(), 0.0,
                      [](double s, const MVTrailRowGeo& g) { return s + g.height; });
  ui::testkit::Fixture f;
  ui::ViewHost host(TrailScreen{entries, geos}, f.options({kTrailWidth, 844}));
  host.update();
  std::size_t k = 0, scrolled = 0;
  for (auto _ : state) {
    // Back and forth around the middle of the trail: a new band of rows each frame.
    const double offset = std::max(0.0, length / 2 + static_cast<double>(k++ % 8) * 97 - 400);
    if (host.scroll(firstLeaf(host.root()), offset)) ++scrolled;
    host.update();
    benchmark::DoNotOptimize(host.displayList().data());
  }
  state.counters["nodes"] = static_cast<double>(host.nodeCount());
  state.counters["items"] = static_cast<double>(host.displayList().size());
  state.counters["scrolled"] = static_cast<double>(scrolled) / static_cast<double>(k);
}
BENCHMARK(BM_TrailScrollFrame)->Arg(365)->Unit(benchmark::kMillisecond);

}  // namespace
