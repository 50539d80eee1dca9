// The urge room's slow confetti as it runs: a frame at the confetti's 30 redraws a second,
// the views' update (build, layout, display list) alone and with the Cairo drawing at 2x, for
// the confetti on its own and over the night room. The budget is a millisecond a frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "agent/screens/urge/night_page.hpp"
#include "agent/screens/urge/slow_confetti.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace {

using MarvaneUrge::MVNightPage;
using MarvaneUrge::MVSlowConfetti;
using MarvaneUrge::MVStar;

constexpr ui::Size kUrgePage{390, 844};
constexpr double kUrgeFrame = 1.0 / 30;

ui::View confettiPage(bool overNight) {
  if (!overNight) return ui::View(MVSlowConfetti{});
  return MVNightPage{.stars = MVStar::upper(), .content = ui::View(MVSlowConfetti{})};
}

struct ConfettiShow {
  ui::backends::FontLibrary fonts;
  ui::backends::PangoTextMeasurer text{fonts};
  ui::backends::CairoRenderer renderer{
      fonts, platform::Logger(std::make_shared<platform::MemorySink>(), "bench", "confetti")};
  ui::testkit::Fixture fixture;
  bool overNight;
  std::unique_ptr<ui::ViewHost> host;
  double started = 0;

  explicit ConfettiShow(bool night) : overNight(night) { restart(); }
  void restart() {
    started = fixture.clock.now();
    ui::HostOptions o = fixture.options(kUrgePage);
    o.text = &text;
    host = std::make_unique<ui::ViewHost>(confettiPage(overNight), o);
    host->update();
  }
  // One redraw of the running show; a new show once this one nears its fade.
  void frame(benchmark::State& state) {
    fixture.clock.advance(kUrgeFrame);
    host->update();
    if (fixture.clock.now() - started > 12) {
      state.PauseTiming();
      restart();
      state.ResumeTiming();
    }
  }
};

void BM_SlowConfettiUpdate(benchmark::State& state) {
  ConfettiShow show(state.range(0) != 0);
  for (auto _ : state) {
    show.frame(state);
    benchmark::DoNotOptimize(show.host->displayList().size());
  }
}
BENCHMARK(BM_SlowConfettiUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SlowConfettiDrawn(benchmark::State& state) {
  ConfettiShow show(state.range(0) != 0);
  for (auto _ : state) {
    show.frame(state);
    auto image = show.renderer.render(show.host->displayList(), {.size = kUrgePage, .scale = 2});
    benchmark::DoNotOptimize(image.width());
  }
}
BENCHMARK(BM_SlowConfettiDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The pieces of one moment alone, as the canvas asks for them.
void BM_SlowConfettiPieces(benchmark::State& state) {
  double ms = 0;
  for (auto _ : state) {
    ms = ms > 12'000 ? 0 : ms + 1000.0 / 30;
    benchmark::DoNotOptimize(MVSlowConfetti::frame(ms, kUrgePage));
  }
}
BENCHMARK(BM_SlowConfettiPieces)->Unit(benchmark::kMicrosecond);

}  // namespace
