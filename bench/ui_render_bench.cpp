// Drawing with the real faces: a screen of about a thousand views rendered to an image at
// 2x, and frames of an animating screen in a GTK window. The window benchmark needs a
// display: run it under `xvfb-run -a`.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/gtk_window_host.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/view_host.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace {

using namespace ui;

View row(int i) {
  return HStack(
             {.alignment = VerticalAlignment::center(), .spacing = 12},
             {Symbol("star.fill").font(Font::system(17, FontWeight::semibold)),
              VStack(
                  {.alignment = HorizontalAlignment::leading(), .spacing = 2},
                  {Text("Row title " + std::to_string(i)).font(Font::custom("Nunito-Black", 15)),
                   Text("A subtitle that may wrap onto a second line when narrow").lineLimit(2)}),
              Spacer(), Text(std::to_string(i * 7)), Symbol("chevron.right")})
      .padding(EdgeInsets::symmetric(14, 10))
      .background(fill(RoundedRectangle(16), Color::hex(0xFCFCFE))
                      .shadow(Color::black().opacity(0.1), 4, 0, 2));
}

// Rows under each other in a scroll view, shifted sideways by `shift` (what the
// animation moves).
struct RowsScreen {
  int rows;
  std::shared_ptr<double> shift;
  View body(Context&) const {
    std::vector<View> items;
    for (int i = 0; i < rows; ++i) items.push_back(row(i));
    return ScrollView(
        VStack({.alignment = HorizontalAlignment::center(), .spacing = 8}, std::move(items))
            .padding(16)
            .offset(*shift, 0));
  }
};

struct Drawing {
  backends::FontLibrary fonts;
  backends::PangoTextMeasurer text{fonts};
  backends::CairoRenderer renderer{
      fonts, platform::Logger(std::make_shared<platform::MemorySink>(), "bench", "render")};
};

void renderScreen(benchmark::State& state, std::optional<RGBA> background) {
  Drawing d;
  testkit::Fixture f;
  HostOptions options = f.options({480, 800});
  options.text = &d.text;
  ViewHost host(RowsScreen{static_cast<int>(state.range(0)), std::make_shared<double>(0)}, options);
  host.update();
  for (auto _ : state) {
    auto image = d.renderer.render(host.displayList(),
                                   {.size = {480, 800}, .scale = 2, .background = background});
    benchmark::DoNotOptimize(image.width());
  }
  state.counters["nodes"] = static_cast<double>(host.nodeCount());
  state.counters["items"] = static_cast<double>(host.displayList().size());
}

void BM_RenderScreenAt2x(benchmark::State& state) { renderScreen(state, std::nullopt); }
// 83 rows make about a thousand views; a window's worth of them is on screen.
BENCHMARK(BM_RenderScreenAt2x)->Arg(83)->Unit(benchmark::kMillisecond);

// The same on an opaque background, as a window draws it.
void BM_RenderScreenOnBackgroundAt2x(benchmark::State& state) {
  renderScreen(state, RGBA{0.95, 0.95, 0.97, 1});
}
BENCHMARK(BM_RenderScreenOnBackgroundAt2x)->Arg(83)->Unit(benchmark::kMillisecond);

// One frame of a window whose screen is sliding: events, rebuild where needed, the
// animator's frame, the render and the copy to the window. The window's frame clock paces
// the frames, so the wall time of an iteration is the frame interval while the work keeps
// up (16.7 ms at 60 frames a second); the CPU time is the work of one frame.
void BM_AnimatingWindowFrame(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no display: run under xvfb-run -a");
    return;
  }
  Drawing d;
  auto shift = std::make_shared<double>(0);
  backends::GtkWindowHost windows("", {.text = &d.text}, d.renderer);
  const WindowId id =
      windows.open(RowsScreen{static_cast<int>(state.range(0)), shift}, {.size = {480, 800}});
  windows.runFor(0.2);
  const auto slide = [&] {
    windows.views(id)->withAnimation(Animation::spring(0.5, 0.8), [&] {
      *shift = *shift == 0 ? 40 : 0;
      windows.views(id)->setSize({480, 800});
    });
  };
  const std::uint64_t before = windows.framesDrawn();
  for (auto _ : state) {
    const std::uint64_t drawn = windows.framesDrawn();
    for (int i = 0; i < 10 && windows.framesDrawn() == drawn; ++i) {
      // Nothing drawn for a while: the last slide has settled, start the next.
      if (i == 2) slide();
      windows.pump(1.0 / 60);
    }
  }
  state.counters["frames"] = static_cast<double>(windows.framesDrawn() - before);
}
BENCHMARK(BM_AnimatingWindowFrame)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace
