// Building, laying out and drawing a screen of about a thousand views: a scrolling list
// of rows, each with symbols, two lines of text, a value and a card behind it.

#include <benchmark/benchmark.h>

#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"

namespace {

using namespace ui;

View row(int i) {
  return HStack(
             {.spacing = 12},
             {Symbol("star.fill").font(Font::system(17, FontWeight::semibold)),
              VStack(
                  {.alignment = HorizontalAlignment::leading(), .spacing = 2},
                  {Text("Row title " + std::to_string(i)).font(Font::custom("Nunito-Black", 15)),
                   Text("A subtitle that may wrap onto a second line when narrow").lineLimit(2)}),
              Spacer(), Text(std::to_string(i * 7)), Symbol("chevron.right")})
      .padding(EdgeInsets::symmetric(14, 10))
      .background(fill(RoundedRectangle(16), Color::hex(0xFCFCFE)))
      .accessibilityElement(AccessibilityChildBehavior::combine);
}

struct Screen {
  int rows;
  View body(Context&) const {
    std::vector<View> items;
    for (int i = 0; i < rows; ++i) items.push_back(row(i));
    return ScrollView(VStack({.spacing = 8}, std::move(items)).padding(16));
  }
};

// A full frame: rebuild from the root, lay out, draw, read the accessibility tree.
void BM_ScreenFrame(benchmark::State& state) {
  testkit::Fixture f;
  ViewHost host(Screen{static_cast<int>(state.range(0))}, f.options({480, 800}));
  host.update();
  for (auto _ : state) {
    host.setSize({480, 800});
    host.update();
    benchmark::DoNotOptimize(host.displayList().data());
  }
  state.counters["nodes"] = static_cast<double>(host.nodeCount());
  state.counters["items"] = static_cast<double>(host.displayList().size());
}
BENCHMARK(BM_ScreenFrame)->Arg(42)->Arg(84)->Unit(benchmark::kMicrosecond);

// A resize: the same tree laid out at alternating widths, so text wraps differently.
void BM_ScreenResize(benchmark::State& state) {
  testkit::Fixture f;
  ViewHost host(Screen{84}, f.options({480, 800}));
  host.update();
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    host.setSize({wide ? 640.0 : 360.0, 800});
    host.update();
    benchmark::DoNotOptimize(host.displayList().data());
  }
  state.counters["nodes"] = static_cast<double>(host.nodeCount());
}
BENCHMARK(BM_ScreenResize)->Unit(benchmark::kMicrosecond);

}  // namespace
