// The garden's meadow with 400 plants while its entrance plays: a frame is the screen built
// and laid out (the display list and the accessibility tree) and the display list drawn by
// Cairo at 2x, against half a 120 Hz frame (4 ms). Each plant is about twenty vector
// operations of the plant art, so a frame draws some eight thousand fills and strokes. The
// renderer draws the plants' run in bands on threads of its own beside the frame's: "Time" is
// the frame's, "CPU" the frame's own thread's (taskset limits the threads to the cores given).
//
//   build/bench/bench/garden_meadow_bench --benchmark_min_time=2
//   MARVANE_BENCH_PNG=/tmp/meadow.png ...   keeps the last frame as a picture

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "agent/kit/garden/plant_stage.hpp"
#include "agent/screens/garden/garden_meadow.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace {

using MarvaneGarden::MVGardenMeadow;
using MarvaneGarden::MVMeadowPlant;

constexpr ui::Size kMeadowScreen{390, 300};

// 400 plants over the three rows, every stage among them, in a fixed order.
std::vector<MVMeadowPlant> fourHundredPlants() {
  std::vector<MVMeadowPlant> plants;
  for (int i = 0; i < 400; ++i) {
    plants.push_back({.stage = MarvaneDesign::kPlantStages[static_cast<std::size_t>(i % 9)],
                      .x = (static_cast<float>(i % 40) + 0.5F) / 40.0F,
                      .row = i % 3,
                      .nudge = static_cast<float>((7 * i) % 5) / 5.0F - 0.4F});
  }
  return plants;
}

// At `ms` into the entrance; from 12,000 on the still picture of every plant.
ui::View meadowAt(const std::vector<MVMeadowPlant>& plants, double ms) {
  return ui::View(MVGardenMeadow{.plants = plants,
                                 .youIndex = 200,
                                 .youLabel = "You",
                                 .eyebrow = "Everyone's garden",
                                 .total = "12,480",
                                 .unit = "plants",
                                 .line = "growing together today",
                                 .description = "12,480 plants growing together today",
                                 .time = ms < 12000 ? std::optional<double>(ms) : std::nullopt})
      .frame(kMeadowScreen.width, std::nullopt);
}

struct MeadowDrawing {
  ui::backends::FontLibrary fonts;
  ui::backends::PangoTextMeasurer text{fonts};
  ui::backends::CairoRenderer renderer{
      fonts, platform::Logger(std::make_shared<platform::MemorySink>(), "bench", "render")};
};

// Frames of the entrance's last two swaying seconds (Arg 0: most plants drawn, every one of
// them turning, a few still growing), or of the still picture with all 400 (Arg 1).
double nextMeadowFrame(double ms, bool still) {
  if (still) return 20000;
  return ms < 12000 ? ms + 1000.0 / 60 : 10000;
}

// One frame of the meadow: built, laid out and drawn at 2x.
void BM_MeadowFrameAt2x(benchmark::State& state) {
  MeadowDrawing d;
  ui::testkit::Fixture f;
  ui::HostOptions options = f.options(kMeadowScreen);
  options.text = &d.text;
  const auto plants = fourHundredPlants();
  const bool still = state.range(0) == 1;
  double ms = nextMeadowFrame(10000, still);
  ui::ViewHost host(meadowAt(plants, ms), options);
  host.update();
  for (auto _ : state) {
    ms = nextMeadowFrame(ms, still);
    host.setRoot(meadowAt(plants, ms));
    host.update();
    auto image = d.renderer.render(host.displayList(), {.size = kMeadowScreen, .scale = 2});
    benchmark::DoNotOptimize(image.width());
  }
  if (const char* png = std::getenv("MARVANE_BENCH_PNG")) {
    d.renderer.render(host.displayList(), {.size = kMeadowScreen, .scale = 2}).writePng(png);
  }
  state.counters["items"] = static_cast<double>(host.displayList().size());
}
BENCHMARK(BM_MeadowFrameAt2x)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same frame's two halves apart: building its display list, and drawing it.
void BM_MeadowDisplayList(benchmark::State& state) {
  ui::testkit::Fixture f;
  const auto plants = fourHundredPlants();
  double ms = 10000;
  ui::ViewHost host(meadowAt(plants, ms), f.options(kMeadowScreen));
  host.update();
  for (auto _ : state) {
    ms = nextMeadowFrame(ms, false);
    host.setRoot(meadowAt(plants, ms));
    host.update();
    benchmark::DoNotOptimize(host.displayList().size());
  }
}
BENCHMARK(BM_MeadowDisplayList)->Unit(benchmark::kMillisecond);

void BM_MeadowRenderAt2x(benchmark::State& state) {
  MeadowDrawing d;
  ui::testkit::Fixture f;
  ui::HostOptions options = f.options(kMeadowScreen);
  options.text = &d.text;
  ui::ViewHost host(meadowAt(fourHundredPlants(), 20000), options);  // all 400, still
  host.update();
  for (auto _ : state) {
    auto image = d.renderer.render(host.displayList(), {.size = kMeadowScreen, .scale = 2});
    benchmark::DoNotOptimize(image.width());
  }
}
BENCHMARK(BM_MeadowRenderAt2x)->Unit(benchmark::kMillisecond);

}  // namespace
