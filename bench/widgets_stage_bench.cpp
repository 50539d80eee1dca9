// The widgets page: the stage's layout rule for each kind, a frame of the whole page board
// while its widget squeezes and swaps its look (built and laid out, display list and
// accessibility tree), the same frame drawn by Cairo at 2x with its layers apart (wallpaper,
// stage, panel), and the painted scenes the faces stand on (a scene card for each sky and the
// world scene with its garden), each per paint. Against half a 120 Hz frame (4 ms) for the
// page's build, a fraction of it for a scene.
//
//   build/bench/bench/widgets_stage_bench --benchmark_min_time=2
//   MARVANE_BENCH_PNG=/tmp/widgets.png ...   keeps the last page frame as a picture

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "agent/screens/ember/ember_bundle.hpp"
#include "agent/screens/ember/ember_environment.hpp"
#include "agent/screens/widgets/scene_card.hpp"
#include "agent/screens/widgets/widgets_page_sample.hpp"
#include "agent/screens/widgets/widgets_stage.hpp"
#include "agent/screens/widgets/widgets_wallpaper.hpp"
#include "agent/screens/widgets/world_scene.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace {

using namespace MarvaneCore;
using MarvaneWidgets::MVWidgetsPageSample;
using MarvaneWidgets::MVWidgetsStage;

constexpr ui::Size kWidgetsPage{390, MVWidgetsPageSample::kHeight};
const platform::Date kWidgetsNoon{1774778400};  // 2026-03-29, noon in Berlin

struct WidgetsDrawing {
  ui::backends::FontLibrary fonts;
  ui::backends::PangoTextMeasurer text{fonts};
  ui::backends::CairoRenderer renderer{
      fonts, platform::Logger(std::make_shared<platform::MemorySink>(), "bench", "render")};
};

ui::View pageBoard(MVWidgetsPageSample::Board board) {
  static const MarvaneEmber::EmberBundle kBenchBundle{MARVANE_EMBER_BUNDLE};
  return ui::View(MVWidgetsPageSample{.board = board,
                                      .now = kWidgetsNoon,
                                      .calendar = platform::Calendar("Europe/Berlin"),
                                      .locale = "en_US"})
      .environment<MarvaneEmber::emberPictures>(MarvaneEmber::picturesIn(kBenchBundle.folder));
}

// The stage's layout of one pass, for each kind with the gap open.
void BM_StageLayout(benchmark::State& state) {
  for (auto _ : state)
    for (WidgetKind kind : platform::allCases<WidgetKind>())
      benchmark::DoNotOptimize(
          MVWidgetsStage::layout(kind, MVWidgetsStage::Gap::open, {390, 460}).icons);
}
BENCHMARK(BM_StageLayout);

// Frames of the page at 60 a second; every half second the board switches between the
// scene and the private look, so the widget squeezes and its face swaps.
void BM_PageFrame(benchmark::State& state) {
  ui::testkit::Fixture f;
  bool discreet = false;
  ui::ViewHost host(pageBoard(MVWidgetsPageSample::Board::ember), f.options(kWidgetsPage));
  host.update();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 30 == 0) {
      discreet = !discreet;
      host.setRoot(pageBoard(discreet ? MVWidgetsPageSample::Board::emberPrivate
                                      : MVWidgetsPageSample::Board::ember));
    }
    f.clock.advance(1.0 / 60);
    host.update();
    benchmark::DoNotOptimize(host.displayList().size());
  }
  state.counters["items"] = static_cast<double>(host.displayList().size());
}
BENCHMARK(BM_PageFrame)->Unit(benchmark::kMicrosecond);

// The page drawn at 2x by Cairo, board by board (Arg: the board's place in the list).
void BM_PageRenderAt2x(benchmark::State& state) {
  WidgetsDrawing d;
  ui::testkit::Fixture f;
  ui::HostOptions options = f.options(kWidgetsPage);
  options.text = &d.text;
  const auto board =
      platform::allCases<MVWidgetsPageSample::Board>()[static_cast<std::size_t>(state.range(0))];
  ui::ViewHost host(pageBoard(board), options);
  host.update();
  for (auto _ : state) {
    auto image = d.renderer.render(host.displayList(), {.size = kWidgetsPage, .scale = 2});
    benchmark::DoNotOptimize(image.width());
  }
  if (const char* png = std::getenv("MARVANE_BENCH_PNG"))
    d.renderer.render(host.displayList(), {.size = kWidgetsPage, .scale = 2}).writePng(png);
}
BENCHMARK(BM_PageRenderAt2x)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// A view drawn at 2x, over and over: as it is (the page's layers apart: the wallpaper under it,
// Arg 0 home and 1 lock screen; the stage; the panel), or built again before each drawing (a
// scene, per paint).
enum class WidgetsPass : bool { drawOnly, buildAndDraw };
void drawRepeatedly(benchmark::State& state, const ui::View& view, ui::Size size,
                    WidgetsPass pass) {
  WidgetsDrawing d;
  ui::testkit::Fixture f;
  ui::HostOptions options = f.options(size);
  options.text = &d.text;
  ui::ViewHost host(view, options);
  host.update();
  for (auto _ : state) {
    if (pass == WidgetsPass::buildAndDraw) {
      host.setRoot(view);
      host.update();
    }
    auto image = d.renderer.render(host.displayList(), {.size = size, .scale = 2});
    benchmark::DoNotOptimize(image.width());
  }
  state.counters["items"] = static_cast<double>(host.displayList().size());
}

void renderLayer(benchmark::State& state, const ui::View& layer, ui::Size size) {
  drawRepeatedly(state, layer, size, WidgetsPass::drawOnly);
}

void BM_WallpaperRenderAt2x(benchmark::State& state) {
  renderLayer(state, MarvaneWidgets::MVWidgetsWallpaper{.lockScreen = state.range(0) == 1},
              kWidgetsPage);
}
BENCHMARK(BM_WallpaperRenderAt2x)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PanelRenderAt2x(benchmark::State& state) {
  using Board = MVWidgetsPageSample::Board;
  renderLayer(state,
              ui::View(MarvaneWidgets::MVWidgetsPanel{
                           .tiles = MVWidgetsPageSample::tiles(Board::ember),
                           .caption = "Duvaz. Your days, and an Duvaz who follows your day.",
                           .captionName = "Duvaz",
                           .action = MVWidgetsPageSample::action(Board::ember),
                           .foot = MVWidgetsPageSample::foot(Board::ember)})
                  .padding(12),
              {390, 320});
}
BENCHMARK(BM_PanelRenderAt2x)->Unit(benchmark::kMillisecond);

// The stage alone, its gap open (Arg 0) or the plain page of icons before the widget comes
// (Arg 1).
void BM_StageRenderAt2x(benchmark::State& state) {
  static const MarvaneEmber::EmberBundle kStageBundle{MARVANE_EMBER_BUNDLE};
  const MarvaneWidgets::MVWidgetsStage stage{
      .kind = WidgetKind::ember,
      .looks = {{WidgetLook::scene, "Scene"}, {WidgetLook::discreet, "Private"}},
      .opened = state.range(0) == 0,
      .words = MarvaneWidgets::MVWidgetWords{{}}};
  renderLayer(state,
              ui::View(stage).environment<MarvaneEmber::emberPictures>(
                  MarvaneEmber::picturesIn(kStageBundle.folder)),
              {390, 460});
}
BENCHMARK(BM_StageRenderAt2x)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void paintScene(benchmark::State& state, const ui::View& scene, ui::Size size) {
  drawRepeatedly(state, scene, size, WidgetsPass::buildAndDraw);
}

// The scene card of each sky (Arg) at the small widget's 170 points, grown to blaze.
void BM_SceneCardPaint(benchmark::State& state) {
  const auto sky = platform::allCases<SkySlot>()[static_cast<std::size_t>(state.range(0))];
  paintScene(state, MarvaneWidgets::MVSceneCard{.sky = sky, .grown = EmberStage::blaze},
             {170, 170});
}
BENCHMARK(BM_SceneCardPaint)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The world scene in the large widget's 364 by 382 points with its tree and garden.
void BM_WorldScenePaint(benchmark::State& state) {
  const auto sky = platform::allCases<SkySlot>()[static_cast<std::size_t>(state.range(0))];
  paintScene(state,
             MarvaneWidgets::MVWorldScene{
                 .sky = sky,
                 .grown = EmberStage::beacon,
                 .garden = {EmberStage::glow, EmberStage::spark, EmberStage::blaze}},
             {364, 382});
}
BENCHMARK(BM_WorldScenePaint)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
