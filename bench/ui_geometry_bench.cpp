// What geometry after layout costs a frame of about a thousand views: the screen of
// bench/ui_layout_bench.cpp as it is, and with every row reporting its frame in the list's
// named space and publishing an anchor that one layer over the list reads. The two figures
// are meant to stay within 10 % of each other.

#include <benchmark/benchmark.h>

#include <optional>

#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/preferences.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"

namespace {

using namespace ui;

struct FirstRowKey {
  using Value = std::optional<RectAnchor>;
  static Value defaultValue() { return std::nullopt; }
  static void reduce(Value& value, Value next) {
    if (!value) value = next;
  }
};

// What a row carries besides its views: nothing, the geometry report and anchor, or two
// modifiers that do nothing (what two more nodes a row cost by themselves).
enum class RowExtras { none, geometry, idleNodes };

View benchRow(int i, RowExtras extras) {
  View row =
      HStack(
          {.spacing = 12},
          {Symbol("star.fill").font(Font::system(17, FontWeight::semibold)),
           VStack({.alignment = HorizontalAlignment::leading(), .spacing = 2},
                  {Text("Row title " + std::to_string(i)).font(Font::custom("Nunito-Black", 15)),
                   Text("A subtitle that may wrap onto a second line when narrow").lineLimit(2)}),
           Spacer(), Text(std::to_string(i * 7)), Symbol("chevron.right")})
          .padding(EdgeInsets::symmetric(14, 10))
          .background(fill(RoundedRectangle(16), Color::hex(0xFCFCFE)))
          .accessibilityElement(AccessibilityChildBehavior::combine);
  if (extras == RowExtras::none) return row;
  if (extras == RowExtras::idleNodes)
    return row.modifier(coordinateSpace("row")).modifier(coordinateSpace("cell"));
  return row
      .modifier(onGeometryChange<double>([](const GeometryProxy& g) { return g.frame("list").y; },
                                         [](const double&) {}))
      .modifier(anchorPreference<FirstRowKey>([](RectAnchor a) { return FirstRowKey::Value(a); }));
}

struct GeometryScreen {
  int rows;
  RowExtras extras;
  View body(Context&) const {
    std::vector<View> items;
    for (int i = 0; i < rows; ++i) items.push_back(benchRow(i, extras));
    View list = VStack({.spacing = 8}, std::move(items)).padding(16);
    if (extras == RowExtras::geometry)
      list = list.modifier(overlayPreferenceValue<FirstRowKey>([](const FirstRowKey::Value& v) {
        return GeometryReader([v](const GeometryProxy& g) {
          return v ? View(Color::hex(0x6B63E0)).frame(4, g[*v].height) : EmptyView();
        });
      }));
    return ScrollView(list).modifier(coordinateSpace("list"));
  }
};

// A full frame (rebuild from the root, lay out, draw, read the accessibility tree), without
// (0) and with (1) the geometry reports and preferences, and (2) with two idle modifiers a row
// in their place.
void BM_GeometryFrame(benchmark::State& state) {
  testkit::Fixture f;
  ViewHost host(GeometryScreen{84, static_cast<RowExtras>(state.range(0))}, f.options({480, 800}));
  host.update();
  for (auto _ : state) {
    host.setSize({480, 800});
    host.update();
    benchmark::DoNotOptimize(host.displayList().data());
  }
  state.counters["nodes"] = static_cast<double>(host.nodeCount());
}
BENCHMARK(BM_GeometryFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
