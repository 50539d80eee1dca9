// Drawing with the real faces: a screen of about a thousand views rendered to an image at
// 2x, and frames of an animating screen in a GTK window. The window benchmark needs a
// display: run it under `xvfb-run -a`.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/gtk_window_host.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/compositing.hpp"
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
  // MARVANE_BENCH_PNG=PATH keeps the frame as a picture, to look at what is measured.
  if (const char* png = std::getenv("MARVANE_BENCH_PNG"))
    d.renderer
        .render(host.displayList(), {.size = {480, 800}, .scale = 2, .background = background})
        .writePng(png);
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

// The same screen drawn by a new renderer each time: nothing kept from a frame before (no
// shaped lines, no blurred shadow outlines), as for the first frame of a window.
void BM_RenderScreenFirstFrameAt2x(benchmark::State& state) {
  Drawing d;
  testkit::Fixture f;
  HostOptions options = f.options({480, 800});
  options.text = &d.text;
  ViewHost host(RowsScreen{static_cast<int>(state.range(0)), std::make_shared<double>(0)}, options);
  host.update();
  for (auto _ : state) {
    backends::CairoRenderer fresh(
        d.fonts, platform::Logger(std::make_shared<platform::MemorySink>(), "bench", "render"));
    auto image = fresh.render(host.displayList(), {.size = {480, 800}, .scale = 2});
    benchmark::DoNotOptimize(image.width());
  }
}
BENCHMARK(BM_RenderScreenFirstFrameAt2x)->Arg(83)->Unit(benchmark::kMillisecond);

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

// A frame of confetti: 180 turned, squeezed and faded pieces in one canvas, drawn into
// the display list and rendered at 2x over a 480 × 800 screen.
void BM_ConfettiCanvasFrame(benchmark::State& state) {
  Drawing d;
  testkit::Fixture f;
  HostOptions options = f.options({480, 800});
  options.text = &d.text;
  const Color tones[] = {Color::hex(0x9C74F2), Color::hex(0xFFC53D), Color::hex(0xFF5A5F),
                         Color::hex(0x7DB82F)};
  const auto confetti = [tones](double t) {
    return Canvas([t, tones](GraphicsContext& ctx, Size size) {
      for (int i = 0; i < 180; ++i) {
        const double a = i * 2.399963, s = t + i * 0.01;
        ctx.save();
        ctx.translateBy(size.width / 2 + 300 * s * std::cos(a),
                        size.height / 3 + 300 * s * std::sin(a) + 300 * s * s);
        ctx.rotate(s * 8 + a);
        ctx.scaleBy(std::cos(s * 10 + i), 1);
        ctx.setOpacity(std::clamp(2 - s, 0.0, 1.0));
        Path piece;
        if (i % 4 == 0)
          piece.addEllipse({-4, -4, 8, 8});
        else
          piece = roundedRectPath({-5, -3, 10, 6}, CornerRadii::all(1.5),
                                  RoundedCornerStyle::continuous);
        ctx.fill(piece, tones[i % 4]);
        ctx.restore();
      }
    });
  };
  double t = 0;
  ViewHost host(confetti(t), options);
  for (auto _ : state) {
    t = t > 1.5 ? 0 : t + 1.0 / 60;
    host.setRoot(confetti(t));
    host.update();
    auto image = d.renderer.render(host.displayList(), {.size = {480, 800}, .scale = 2});
    benchmark::DoNotOptimize(image.width());
  }
  state.counters["items"] = static_cast<double>(host.displayList().size());
}
BENCHMARK(BM_ConfettiCanvasFrame)->Unit(benchmark::kMillisecond);

// A screen whose rows are all desaturated, rendered again unchanged: the adjusted pixels
// are kept from the frame before.
void BM_RenderDesaturatedScreenAgain(benchmark::State& state) {
  Drawing d;
  testkit::Fixture f;
  HostOptions options = f.options({480, 800});
  options.text = &d.text;
  ViewHost host(View(RowsScreen{12, std::make_shared<double>(0)}).modifier(saturation(0.5)),
                options);
  host.update();
  d.renderer.render(host.displayList(), {.size = {480, 800}, .scale = 2});  // adjusts and keeps
  for (auto _ : state) {
    auto image = d.renderer.render(host.displayList(), {.size = {480, 800}, .scale = 2});
    benchmark::DoNotOptimize(image.width());
  }
}
BENCHMARK(BM_RenderDesaturatedScreenAgain)->Unit(benchmark::kMillisecond);

}  // namespace
