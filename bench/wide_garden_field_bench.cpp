// The everyone field of the wide garden.
//
// - The layout of nine beds totalling 1,000,000 members at 1200 x 600 (about 60,000 plants
//   drawn, the spacing search's cell passes included), against 30 ms.
// - The card with those 60,000 plants at 1200 x 800: the bytes of display list a plant costs
//   (against 200), a frame built and drawn at 2x with the plant layer cached (against 8 ms), and
//   a lens move, the frame built again with the pointer elsewhere and drawn as a window draws
//   it, over its last frame where the list changed (against 4 ms; and drawn whole, beside it).
//
//   build/bench/bench/wide_garden_field_bench --benchmark_min_time=2
//   MARVANE_BENCH_PNG=/tmp/field.png ...   keeps the last frame as a picture
//   MARVANE_BENCH_PNG_WHOLE=/tmp/whole.png ...   and the lens move's last frame drawn whole
//                                                 beside it (the two must be the same)

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "agent/kit/garden/plant_stage.hpp"
#include "agent/screens/wide_garden/everyone_field.hpp"
#include "agent/screens/wide_garden/everyone_field_layout.hpp"
#include "agent/ui/backends/cairo_frames.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace {

using MarvaneWideGarden::MVWideEveryoneField;
using MarvaneWideGarden::MVWideEveryoneFieldLayout;

// A million members over the nine stages, most in the middle ones.
const std::vector<std::int64_t> kMillionOverNineBeds = {40'000,  90'000,  140'000, 180'000, 200'000,
                                                        150'000, 110'000, 60'000,  30'000};
constexpr ui::Size kFieldScreen{1200, 800};

void BM_FieldLayoutMillion(benchmark::State& state) {
  const ui::Size size{static_cast<double>(state.range(0)), static_cast<double>(state.range(1))};
  std::size_t plants = 0;
  for (auto _ : state) {
    const MVWideEveryoneFieldLayout layout(kMillionOverNineBeds, 4, size);
    plants = layout.plants.size();
    benchmark::DoNotOptimize(layout.plants.data());
  }
  state.counters["plants"] = static_cast<double>(plants);
}
BENCHMARK(BM_FieldLayoutMillion)
    ->Args({1200, 600})
    ->Args({900, 500})
    ->Unit(benchmark::kMillisecond);

ui::View millionField() {
  std::vector<MVWideEveryoneField::Bed> beds;
  for (std::size_t i = 0; i < kMillionOverNineBeds.size(); ++i) {
    const std::string count = std::to_string(kMillionOverNineBeds[i]);
    beds.push_back({.stage = MarvaneDesign::kPlantStages[i],
                    .count = kMillionOverNineBeds[i],
                    .name = "Stage " + std::to_string(i + 1),
                    .countText = count,
                    .description = count + " members",
                    .mine = i == 4});
  }
  return ui::View(MVWideEveryoneField{.words = MVWideEveryoneField::Words{.eyebrow = "Everyone",
                                                                          .total = "1,000,000",
                                                                          .unit = "plants",
                                                                          .line = "growing",
                                                                          .trailing = "Nine stages",
                                                                          .hint = "Point to look",
                                                                          .you = "You",
                                                                          .description = "All"},
                                      .beds = std::move(beds)});
}

// Splits a frame's time between building it (views, layout, display list) and drawing it, as
// counters beside the benchmark's own time.
struct FrameSplit {
  using Clock = std::chrono::steady_clock;
  double build = 0, draw = 0;
  std::size_t frames = 0;
  template <class Build, class Draw>
  void frame(Build b, Draw d) {
    const auto t0 = Clock::now();
    b();
    const auto t1 = Clock::now();
    d();
    build += std::chrono::duration<double, std::milli>(t1 - t0).count();
    draw += std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
    ++frames;
  }
  void report(benchmark::State& state) const {
    if (frames == 0) return;
    state.counters["build_ms"] = build / static_cast<double>(frames);
    state.counters["draw_ms"] = draw / static_cast<double>(frames);
  }
};

struct FieldDrawing {
  ui::backends::FontLibrary fonts;
  ui::backends::PangoTextMeasurer text{fonts};
  ui::backends::CairoRenderer renderer{
      fonts, platform::Logger(std::make_shared<platform::MemorySink>(), "bench", "render")};
  ui::testkit::Fixture f;
  std::unique_ptr<ui::ViewHost> host;
  FieldDrawing() {
    ui::HostOptions options = f.options(kFieldScreen);
    options.environment.reduceMotion = true;  // the plants shown from the first frame
    options.text = &text;
    host = std::make_unique<ui::ViewHost>(millionField(), options);
    host->update();
  }
  ui::backends::CairoFrames frames{renderer};
  void draw() {
    auto image = renderer.render(host->displayList(), {.size = kFieldScreen, .scale = 2});
    benchmark::DoNotOptimize(image.width());
  }
  // As the window draws it: over its last frame, where the list changed.
  void drawOver() {
    const auto& image = frames.draw(host->displayList(), {.size = kFieldScreen, .scale = 2});
    benchmark::DoNotOptimize(image.width());
  }
  std::size_t displayListBytes() const {
    std::size_t bytes = 0;
    for (const auto& item : host->displayList()) {
      bytes += sizeof item;
      if (const auto* s = std::get_if<ui::SpriteItem>(&item.content))
        bytes += s->sprites->size() * sizeof(ui::Sprite);
    }
    return bytes;
  }
};

// A frame that changes nothing the plant layer shows: built, laid out and drawn at 2x.
void BM_FieldFrameAt2x(benchmark::State& state) {
  FieldDrawing d;
  d.draw();  // the layer's pixels kept from here on
  FrameSplit split;
  for (auto _ : state) {
    split.frame(
        [&] {
          d.host->setRoot(millionField());
          d.host->update();
        },
        [&] { d.draw(); });
  }
  split.report(state);
  if (const char* png = std::getenv("MARVANE_BENCH_PNG"))
    d.renderer.render(d.host->displayList(), {.size = kFieldScreen, .scale = 2}).writePng(png);
  std::size_t plants = 0;
  for (const auto& item : d.host->displayList())
    if (const auto* s = std::get_if<ui::SpriteItem>(&item.content)) plants += s->sprites->size();
  state.counters["plants"] = static_cast<double>(plants);
  state.counters["bytes_per_plant"] =
      plants ? static_cast<double>(d.displayListBytes()) / static_cast<double>(plants) : 0;
}
BENCHMARK(BM_FieldFrameAt2x)->Unit(benchmark::kMillisecond);

// The pointer moves over the field: the lens follows, the plant layer stays. Arg 0: drawn
// as the window draws it, over its last frame; Arg 1: the whole frame drawn each time.
void BM_FieldLensMoveAt2x(benchmark::State& state) {
  FieldDrawing d;
  const bool whole = state.range(0) == 1;
  d.drawOver();
  double x = 300;
  FrameSplit split;
  for (auto _ : state) {
    x = x > 900 ? 300 : x + 7;
    split.frame(
        [&] {
          ui::InputRouter(*d.host).pointerMove({x, 420}, 0);
          d.host->update();
        },
        [&] { whole ? d.draw() : d.drawOver(); });
  }
  split.report(state);
  if (const char* png = std::getenv("MARVANE_BENCH_PNG")) {
    if (whole)
      d.renderer.render(d.host->displayList(), {.size = kFieldScreen, .scale = 2}).writePng(png);
    else
      d.frames.draw(d.host->displayList(), {.size = kFieldScreen, .scale = 2}).writePng(png);
    if (const char* w = std::getenv("MARVANE_BENCH_PNG_WHOLE"))
      d.renderer.render(d.host->displayList(), {.size = kFieldScreen, .scale = 2}).writePng(w);
  }
}
BENCHMARK(BM_FieldLensMoveAt2x)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
