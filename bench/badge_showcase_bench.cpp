// The badge showcase at 168 points while it sways: a frame is the view rebuilt at the next
// display tick, laid out, and drawn by Cairo at 2x (and 1x), its two turns in depth warped at
// once, against half a 120 Hz frame (4 ms). The medal is some forty-five fills and strokes;
// the upright medal alone and the nodding showcase say where the time goes. A swaying run is
// one whole sway (7 s of frames at 60 Hz), so that every run draws the same frames: a turn's
// cost follows its angle, and a run cut short by the time would weigh part of the sway only.
//
//   build/bench/bench/badge_showcase_bench --benchmark_min_time=2
//   MARVANE_BENCH_PNG=/tmp/showcase.png ...   keeps the last frame as a picture

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "agent/kit/challenge/badge_showcase.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/projective.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace {

using MarvaneDesign::MVBadgeDays;
using MarvaneDesign::MVBadgeRarity;
using MarvaneDesign::MVBadgeShowcase;

constexpr ui::Size kShowcaseScreen{216, 264};
constexpr int kShowcaseSwayFrames = 7 * 60;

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

// Frames of `view` drawn at `scale` pixels a point. A moving view is built again at each display
// tick first; a still one is only drawn again.
enum class Frames : bool { still, moving };
void drawnFrames(benchmark::State& state, ui::View view, double scale, Frames frames) {
  ShowcaseDrawing d;
  ui::testkit::Fixture f;
  ui::HostOptions options = f.options(kShowcaseScreen);
  options.text = &d.text;
  ui::ViewHost host(std::move(view), options);
  host.update();
  for (auto _ : state) {
    if (frames == Frames::moving) {
      f.clock.advance(1.0 / 60);
      host.update();
    }
    auto image = d.renderer.render(host.displayList(), {.size = kShowcaseScreen, .scale = scale});
    benchmark::DoNotOptimize(image.width());
  }
  if (const char* png = std::getenv("MARVANE_BENCH_PNG"))
    d.renderer.render(host.displayList(), {.size = kShowcaseScreen, .scale = scale}).writePng(png);
  state.counters["items"] = static_cast<double>(host.displayList().size());
}

void BM_BadgeShowcaseFrameAt2x(benchmark::State& state) {
  drawnFrames(state, swayingShowcase(), 2, Frames::moving);
}
BENCHMARK(BM_BadgeShowcaseFrameAt2x)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kShowcaseSwayFrames);

// On a screen of one pixel a point: a quarter of the pixels to fill and warp.
void BM_BadgeShowcaseFrameAt1x(benchmark::State& state) {
  drawnFrames(state, swayingShowcase(), 1, Frames::moving);
}
BENCHMARK(BM_BadgeShowcaseFrameAt1x)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kShowcaseSwayFrames);

// The showcase held at the start of its sway, where it only nods: a turn down, none across.
void BM_BadgeShowcaseNodAt2x(benchmark::State& state) {
  drawnFrames(state, swayingShowcase().environment<MarvaneDesign::MVChallengeFrozenKey>(0.0), 2,
              Frames::still);
}
BENCHMARK(BM_BadgeShowcaseNodAt2x)->Unit(benchmark::kMillisecond);

// The showcase's medal alone, as a still badge draws it (whole at every frame) or as a tilting
// one does.
MarvaneDesign::MVBadge showcaseMedal(
    MarvaneDesign::MVBadge::Motion motion = MarvaneDesign::MVBadge::Motion::still) {
  return {.face = MVBadgeDays{"90", "days"},
          .rarity = MVBadgeRarity::legendary,
          .size = 168,
          .description = "90 days",
          .motion = motion};
}

// The same medal standing upright as a still badge draws it, without any turn in depth.
void BM_BadgeUprightFrameAt2x(benchmark::State& state) {
  drawnFrames(state, ui::View(showcaseMedal()).padding(24), 2, Frames::still);
}
BENCHMARK(BM_BadgeUprightFrameAt2x)->Unit(benchmark::kMillisecond);

// The showcase's medal as it draws itself while it tilts (what the tilt leaves alone kept in
// layers of pixels from frame to frame), upright, without any turn in depth: what the warp
// adds to a swaying frame is the difference.
void BM_BadgeTiltingUprightFrameAt2x(benchmark::State& state) {
  drawnFrames(state, ui::View(showcaseMedal(MarvaneDesign::MVBadge::Motion::tilting)).padding(24),
              2, Frames::still);
}
BENCHMARK(BM_BadgeTiltingUprightFrameAt2x)->Unit(benchmark::kMillisecond);

// The medal turned steeply in depth (65 degrees across, in a perspective of 1), still: the warp
// where a row's samples bend most, so its runs are shortest.
void BM_BadgeSteepTurnAt2x(benchmark::State& state) {
  drawnFrames(state,
              ui::View(showcaseMedal())
                  .modifier(ui::rotation3DEffect(65 * 3.141592653589793 / 180, {0, 1, 0}))
                  .padding(24),
              2, Frames::still);
}
BENCHMARK(BM_BadgeSteepTurnAt2x)->Unit(benchmark::kMillisecond);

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
