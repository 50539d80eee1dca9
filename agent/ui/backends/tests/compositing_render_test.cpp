// Pixel probes of groups that blend, mask, blur and adjust their colours, and of the
// gradients a canvas paints with.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/compositing.hpp"
#include "agent/ui/testing/fixed_text_measurer.hpp"
#include "agent/ui/view_host.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace ui::backends::compositing_probes {
namespace {

const RGBA kRed{1, 0, 0, 1};
const RGBA kBlue{0, 0, 1, 1};
const RGBA kWhite{1, 1, 1, 1};
const RGBA kBlack{0, 0, 0, 1};

DisplayItem at(decltype(DisplayItem::content) content) { return {std::move(content), {}, nullptr}; }

Path box(double x, double y, double w, double h) {
  Path p;
  p.addRect({x, y, w, h});
  return p;
}

StrokeStyle lineOf(double width) {
  StrokeStyle s;
  s.lineWidth = width;
  return s;
}

BeginGroup blending(BlendMode mode) {
  BeginGroup g;
  g.blendMode = mode;
  return g;
}

class CompositingRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fonts_ = std::make_unique<FontLibrary>(); }
  static void TearDownTestSuite() { fonts_.reset(); }

  // On white, one pixel a point.
  RenderedImage render(const DisplayList& list, Size size = {100, 100}) {
    return renderer_.render(list, {.size = size, .scale = 1, .background = kWhite});
  }
  RenderedImage renderView(View view, Size size = {100, 100}) {
    ViewHost host(std::move(view), {.size = size, .text = &measurer_});
    host.update();
    return render(host.displayList(), size);
  }

  static std::unique_ptr<FontLibrary> fonts_;
  testkit::FixedTextMeasurer measurer_;
  CairoRenderer renderer_{
      *fonts_, platform::Logger(std::make_shared<platform::MemorySink>(), "test", "render")};
};
std::unique_ptr<FontLibrary> CompositingRenderTest::fonts_;

TEST_F(CompositingRenderTest, AnErasingCutHolesItsLayerOnlyAndTheBackgroundShows) {
  // A red square in a layer, a band erased across it; the blue beside the layer stays.
  const auto image = render({
      at(FillItem{box(60, 0, 40, 100), kBlue}),
      at(BeginGroup{}),
      at(FillItem{box(0, 0, 80, 80), kRed}),
      at(blending(BlendMode::destinationOut)),
      at(FillItem{box(0, 30, 100, 10), kBlack}),
      at(EndGroup{}),
      at(EndGroup{}),
  });
  EXPECT_EQ(image.pixel(20, 10).hex(), "#FF0000");
  EXPECT_EQ(image.pixel(20, 35).hex(), "#FFFFFF");  // the page through the cut
  EXPECT_EQ(image.pixel(70, 35).hex(), "#0000FF");  // what is under the layer, untouched
  EXPECT_EQ(image.pixel(70, 10).hex(), "#FF0000");
}

TEST_F(CompositingRenderTest, AMaskKeepsOnlyWhereItHasInkEvenFarFromIt) {
  // The content reaches far past the mask's small square: all of that must go.
  const auto image = render({
      at(BeginGroup{}),
      at(FillItem{box(0, 0, 100, 100), kRed}),
      at(blending(BlendMode::destinationIn)),
      at(FillItem{box(40, 40, 20, 20), RGBA{0, 0, 0, 0.5}}),
      at(EndGroup{}),
      at(EndGroup{}),
  });
  EXPECT_EQ(image.pixel(5, 5).hex(), "#FFFFFF");
  EXPECT_EQ(image.pixel(95, 95).hex(), "#FFFFFF");
  const RGBA inside = image.pixel(50, 50);  // half the red over the white page
  EXPECT_NEAR(inside.green, 0.5, 0.01);
  EXPECT_NEAR(inside.red, 1, 0.01);
  // A mask with nothing on the canvas keeps nothing.
  const auto empty = render({
      at(BeginGroup{}),
      at(FillItem{box(0, 0, 100, 100), kRed}),
      at(blending(BlendMode::destinationIn)),
      at(FillItem{box(300, 300, 10, 10), kBlack}),
      at(EndGroup{}),
      at(EndGroup{}),
  });
  EXPECT_EQ(empty.pixel(50, 50).hex(), "#FFFFFF");
}

TEST_F(CompositingRenderTest, TheMaskModifierShowsTheViewThroughItsMask) {
  const auto image = renderView(ZStack(
      Alignment::topLeading(), {View(Color::hex(0xFF0000))
                                    .frame(100.0, 100.0)
                                    .modifier(mask(fill(Circle(), Color::black()).frame(50.0, 50.0),
                                                   Alignment::topLeading()))}));
  EXPECT_EQ(image.pixel(25, 25).hex(), "#FF0000");
  EXPECT_EQ(image.pixel(2, 2).hex(), "#FFFFFF");  // outside the circle, inside its frame
  EXPECT_EQ(image.pixel(75, 75).hex(), "#FFFFFF");
}

TEST_F(CompositingRenderTest, MultiplyMixesWithWhatIsBelow) {
  const auto image = render({
      at(FillItem{box(0, 0, 100, 100), RGBA{1, 1, 0, 1}}),
      at(blending(BlendMode::multiply)),
      at(FillItem{box(0, 0, 50, 100), RGBA{0, 1, 1, 1}}),
      at(EndGroup{}),
  });
  EXPECT_EQ(image.pixel(25, 50).hex(), "#00FF00");
  EXPECT_EQ(image.pixel(75, 50).hex(), "#FFFF00");
}

TEST_F(CompositingRenderTest, EllipticalGradientsStretchWithTheFrame) {
  // 100 × 50: fraction 0.5 reaches 50 across and 25 down from the centre.
  const Paint paint = resolve(EllipticalGradient{{{Color::black(), 0}, {Color::white(), 1}}},
                              ColorScheme::light, {0, 0, 100, 50});
  const auto image = render({at(FillItem{box(0, 0, 100, 50), paint})}, {100, 50});
  EXPECT_LT(image.pixel(50, 25).red, 0.05);
  // Halfway out along either axis is the same grey.
  EXPECT_NEAR(image.pixel(75, 25).red, 0.5, 0.04);
  EXPECT_NEAR(image.pixel(50, 37).red, image.pixel(75, 25).red, 0.05);
  EXPECT_GT(image.pixel(99, 25).red, 0.95);
  EXPECT_EQ(image.pixel(1, 1).hex(), "#FFFFFF");  // past the ellipse: the last colour
}

TEST_F(CompositingRenderTest, AngularGradientsSweepClockwiseFromTheTrailingSide) {
  const Paint paint =
      resolve(AngularGradient{{{Color::hex(0xFF0000), 0}, {Color::hex(0x0000FF), 1}}},
              ColorScheme::light, {0, 0, 100, 100});
  const auto image = render({at(FillItem{box(0, 0, 100, 100), paint})});
  const RGBA right = image.pixel(95, 52), below = image.pixel(50, 95), left = image.pixel(5, 50),
             above = image.pixel(50, 5);
  EXPECT_GT(right.red, 0.9);  // just past the start
  EXPECT_NEAR(below.red, 0.75, 0.05);
  EXPECT_NEAR(left.red, 0.5, 0.05);
  EXPECT_NEAR(above.blue, 0.75, 0.05);
}

TEST_F(CompositingRenderTest, SaturationAndBrightnessWorkOnTheLayersPixels) {
  struct Case {
    const char* name;
    ColorAdjust adjust;
    RGBA fill;
    const char* want;
  };
  const Case cases[] = {
      {"grey", {.saturation = 0}, kRed, "#363636"},  // red's Rec. 709 luminance
      {"unchanged", {}, RGBA{0.2, 0.4, 0.6, 1}, "#336699"},
      {"darker", {.brightness = -0.2}, kWhite, "#CCCCCC"},
      {"half grey", {.saturation = 0.5}, kBlue, "#090989"},
  };
  for (const auto& c : cases) {
    BeginGroup g;
    g.adjust = c.adjust;
    const auto image = render({at(g), at(FillItem{box(0, 0, 50, 50), c.fill}), at(EndGroup{})});
    EXPECT_EQ(image.pixel(25, 25).hex(), c.want) << c.name;
    EXPECT_EQ(image.pixel(75, 75).hex(), "#FFFFFF") << c.name;  // no ink: nothing changes
  }
}

TEST_F(CompositingRenderTest, AdjustedPixelsAreKeptOnlyWhileTheGroupDrawsTheSame) {
  BeginGroup g;
  g.adjust = ColorAdjust{.saturation = 0};
  const DisplayList red{at(g), at(FillItem{box(0, 0, 50, 50), kRed}), at(EndGroup{})};
  const DisplayList blue{at(g), at(FillItem{box(0, 0, 50, 50), kBlue}), at(EndGroup{})};
  EXPECT_EQ(render(red).pixel(25, 25).hex(), "#363636");
  EXPECT_EQ(render(red).pixel(25, 25).hex(), "#363636");  // from the kept pixels
  EXPECT_EQ(render(blue).pixel(25, 25).hex(), "#121212");
  EXPECT_EQ(render(red).pixel(25, 25).hex(), "#363636");
}

// A layer's shadow is blurred once and kept while the layer's ink stays the same, wherever it
// is drawn; a layer of other ink, of the same size and in the same place, casts its own.
TEST_F(CompositingRenderTest, AKeptShadowIsTheOneItsLayerCastsDrawnAnew) {
  const auto card = [](double x, double y, double notch) {
    BeginGroup g;
    g.shadow = Shadow{.color = {0, 0, 0, 0.5}, .radius = 8, .x = 2, .y = 4};
    return DisplayList{at(g), at(FillItem{box(x, y, 30, 20), kRed}),
                       at(FillItem{box(x + notch, y + 20, 6, 6), kBlue}), at(EndGroup{})};
  };
  const struct {
    const char* name;
    DisplayList list;
    int shadowX, shadowY;  // a pixel below the card, in its shadow
  } frames[] = {{"first", card(10, 10, 0), 25, 38},
                {"again", card(10, 10, 0), 25, 38},
                {"moved", card(45, 50, 0), 60, 78},
                {"other ink, same box", card(10, 10, 24), 25, 38},
                {"back", card(10, 10, 0), 25, 38}};
  for (const auto& frame : frames) {
    SCOPED_TRACE(frame.name);
    const auto kept = render(frame.list);
    CairoRenderer fresh{
        *fonts_, platform::Logger(std::make_shared<platform::MemorySink>(), "test", "fresh")};
    const auto drawnAnew =
        fresh.render(frame.list, {.size = {100, 100}, .scale = 1, .background = kWhite});
    int differing = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) differing += kept.pixel(x, y) == drawnAnew.pixel(x, y) ? 0 : 1;
    EXPECT_EQ(differing, 0);
    EXPECT_NE(kept.pixel(frame.shadowX, frame.shadowY).hex(), "#FFFFFF");
  }
}

// A long card's shadow is blurred with most of its equal rows and columns left out and filled
// in again: a card in the middle of the canvas casts a shadow as even as itself, mirrored
// left to right and top to bottom, whether it is one fill or a layer of two.
TEST_F(CompositingRenderTest, ALongCardsShadowIsEvenAllRound) {
  const Rect card{20, 30, 160, 40};
  BeginGroup shadowed;
  shadowed.shadow = Shadow{.color = {0, 0, 0, 0.6}, .radius = 10, .x = 0, .y = 0};
  const Path outline = roundedRectPath(card, CornerRadii::all(8), RoundedCornerStyle::circular);
  Path upper, lower;
  upper.addRect({card.x, card.y, card.width, card.height / 2});
  lower.addRect({card.x, card.y + card.height / 2, card.width, card.height / 2});
  const struct {
    const char* name;
    DisplayList list;
  } cards[] = {
      {"one fill", {at(shadowed), at(FillItem{outline, kRed}), at(EndGroup{})}},
      {"a layer of two",
       {at(shadowed), at(FillItem{upper, kRed}), at(FillItem{lower, kBlue}), at(EndGroup{})}},
  };
  for (const auto& c : cards) {
    SCOPED_TRACE(c.name);
    const auto image = render(c.list, {200, 100});
    int uneven = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) {
        if (card.insetBy(-1, -1).contains({x + 0.5, y + 0.5})) continue;  // the card's own ink
        // Within a step or two of 255: the corners' own edges are mirrored only so closely.
        const double a = image.pixel(x, y).red;
        const double most = std::max(std::abs(a - image.pixel(199 - x, y).red),
                                     std::abs(a - image.pixel(x, 99 - y).red));
        uneven += most * 255 < 2.5 ? 0 : 1;
      }
    EXPECT_EQ(uneven, 0);
    EXPECT_LT(image.pixel(100, 25).red, 0.9);  // the shadow shows above the card's middle
    EXPECT_LT(image.pixel(15, 50).red, 0.9);   // and beside it
  }
}

TEST_F(CompositingRenderTest, ABlurSoftensEdgesAndSpreadsPastThem) {
  BeginGroup g;
  g.blur = 8;
  const auto image = render({at(g), at(FillItem{box(30, 30, 40, 40), kBlack}), at(EndGroup{})});
  EXPECT_EQ(image.pixel(50, 50).hex(), "#000000");  // far from the edges
  const RGBA edge = image.pixel(30, 50), outside = image.pixel(25, 50);
  EXPECT_NEAR(edge.red, 0.5, 0.1);
  EXPECT_GT(outside.red, edge.red);
  EXPECT_LT(outside.red, 0.99);  // the blur reaches past the square
  EXPECT_EQ(image.pixel(5, 50).hex(), "#FFFFFF");
}

TEST_F(CompositingRenderTest, AnAliasedClipCutsWholePixels) {
  const auto partialPixels = [&](bool antialiased) {
    BeginGroup g;
    g.clip = Circle().path({10, 10, 80, 80});
    g.clipAntialiased = antialiased;
    const auto image = render({at(g), at(FillItem{box(0, 0, 100, 100), kBlack}), at(EndGroup{})});
    int partial = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        const double v = image.pixel(x, y).red;
        if (v > 0.02 && v < 0.98) ++partial;
      }
    return partial;
  };
  EXPECT_GT(partialPixels(true), 50);
  EXPECT_EQ(partialPixels(false), 0);
}

TEST_F(CompositingRenderTest, ACanvasErasesInsideItsLayer) {
  const auto image = renderView(Canvas([](GraphicsContext& ctx, Size size) {
    ctx.drawLayer([&](GraphicsContext& layer) {
      layer.fill(box(0, 0, size.width, size.height), Color::hex(0x2CA6F4));
      layer.setBlendMode(BlendMode::destinationOut);
      Path ring;
      ring.addEllipse({30, 30, 40, 40});
      layer.stroke(ring, Color::black(), lineOf(6));
    });
  }));
  EXPECT_EQ(image.pixel(10, 10).hex(), "#2CA6F4");
  EXPECT_EQ(image.pixel(50, 50).hex(), "#2CA6F4");  // inside the ring
  EXPECT_EQ(image.pixel(50, 30).hex(), "#FFFFFF");  // on it: the page shows
}

TEST_F(CompositingRenderTest, ACanvasClipHoldsItsDrawingsUntilRestored) {
  const auto image = renderView(Canvas([](GraphicsContext& ctx, Size) {
    ctx.save();
    Path disc;
    disc.addEllipse({0, 0, 50, 50});
    ctx.clip(disc);
    ctx.fill(box(0, 0, 100, 100), Color::hex(0xFF0000));
    ctx.restore();
    ctx.fill(box(60, 60, 40, 40), Color::hex(0x0000FF));
  }));
  EXPECT_EQ(image.pixel(25, 25).hex(), "#FF0000");
  EXPECT_EQ(image.pixel(2, 2).hex(), "#FFFFFF");    // outside the disc
  EXPECT_EQ(image.pixel(55, 55).hex(), "#FFFFFF");  // the red stopped at the clip
  EXPECT_EQ(image.pixel(80, 80).hex(), "#0000FF");  // drawn after the restore
}

}  // namespace
}  // namespace ui::backends::compositing_probes
