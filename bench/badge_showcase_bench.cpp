// The badge showcase at 168 points while it sways: a frame is the view rebuilt at the next
// display tick, laid out, and drawn by Cairo at 2x, the two turns in depth warped by pixman,
// against half a 120 Hz frame (4 ms). The medal is some forty-five fills and strokes.
//
//   build/bench/bench/badge_showcase_bench --benchmark_min_time=2
//   MARVANE_BENCH_PNG=/tmp/showcase.png ...   keeps the last frame as a picture

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "agent/kit/challenge/badge_showcase.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace {

using MarvaneDesign::MVBadgeDays;
using MarvaneDesign::MVBadgeRarity;
using MarvaneDesign::MVBadgeShowcase;

constexpr ui::Size kShowcaseScreen{216, 264};

struct ShowcaseDrawing {
  ui::backends::FontLibrary fonts;
  ui::backends::PangoTextMeasurer text{fonts};
  ui::backends::CairoRenderer renderer{
      fonts, platform::Logger(std::make_shared<platform::MemorySink>(), "bench", "render")};
};

ui::View swayingShowcase() {
  return ui::View(MVBadgeShowcase{.face = MVBadgeDays{"90", "days"},
                                  .rarity = MVBadgeRarity::legendary,
                                  .size = 168,
                                  .description = "90 days"})
      .padding(24);
}

void BM_BadgeShowcaseFrameAt2x(benchmark::State& state) {
  ShowcaseDrawing d;
  ui::testkit::Fixture f;
  ui::HostOptions options = f.options(kShowcaseScreen);
  options.text = &d.text;
  ui::ViewHost host(swayingShowcase(), options);
  host.update();
  for (auto _ : state) {
    f.clock.advance(1.0 / 60);
    host.update();
    auto image = d.renderer.render(host.displayList(), {.size = kShowcaseScreen, .scale = 2});
    benchmark::DoNotOptimize(image.width());
  }
  if (const char* png = std::getenv("MARVANE_BENCH_PNG"))
    d.renderer.render(host.displayList(), {.size = kShowcaseScreen, .scale = 2}).writePng(png);
  state.counters["items"] = static_cast<double>(host.displayList().size());
}
BENCHMARK(BM_BadgeShowcaseFrameAt2x)->Unit(benchmark::kMillisecond);

// The frame's display list alone, without drawing it.
void BM_BadgeShowcaseDisplayList(benchmark::State& state) {
  ui::testkit::Fixture f;
  ui::ViewHost host(swayingShowcase(), f.options(kShowcaseScreen));
  host.update();
  for (auto _ : state) {
    f.clock.advance(1.0 / 60);
    host.update();
    benchmark::DoNotOptimize(host.displayList().size());
  }
}
BENCHMARK(BM_BadgeShowcaseDisplayList)->Unit(benchmark::kMillisecond);

}  // namespace
