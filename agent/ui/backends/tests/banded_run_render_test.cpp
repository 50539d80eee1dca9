// A long run of stamps with fills and strokes among them is drawn in bands of rows, each on a
// thread of its own: the picture must be the one drawn by a single thread, to the bit, and the
// run's fills and strokes the ones Cairo draws on the frame's own context.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/tests/image_difference.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace ui::backends {
namespace {

using pixeltest::imageDifference;

constexpr Size kCanvas{300, 200};

DisplayItem at(decltype(DisplayItem::content) content, Transform t = {}) {
  return {std::move(content), t, nullptr};
}

Path ellipse(double x, double y, double w, double h) {
  Path p;
  p.addEllipse({x, y, w, h});
  return p;
}

// A plant of 20 by 40 points (a leafy head on a stem) and a soft shadow.
std::shared_ptr<const std::vector<Picture>> pictures() {
  auto plant = std::make_shared<DisplayList>();
  Path stem;
  stem.moveTo({10, 40});
  stem.quadTo({6, 24}, {10, 12});
  plant->push_back(at(StrokeItem{stem, RGBA{0.2, 0.5, 0.1, 1}, {.lineWidth = 2}}));
  plant->push_back(at(FillItem{ellipse(2, 2, 16, 14), RGBA{0.3, 0.8, 0.2, 1}}));
  plant->push_back(at(FillItem{ellipse(7, 5, 6, 5), RGBA{1, 0.8, 0.3, 0.9}}));
  auto shadow = std::make_shared<DisplayList>();
  shadow->push_back(at(FillItem{ellipse(0, 0, 24, 6), RGBA{0, 0, 0, 0.3}}));
  return std::make_shared<const std::vector<Picture>>(
      std::vector<Picture>{{plant, {20, 40}}, {shadow, {24, 6}}});
}

SpriteItem one(const std::shared_ptr<const std::vector<Picture>>& pictures, Sprite s) {
  return {pictures, std::make_shared<const std::vector<Sprite>>(1, s),
          Rect{s.x, s.y, s.width, s.height}};
}

// Draws nothing, and no run of stamps goes on past it: an angular gradient (a mesh Cairo draws
// whole, not in bands) whose every stop is clear.
DisplayItem runBreak() {
  Path dot;
  dot.addRect({1, 1, 2, 2});
  return at(FillItem{
      dot, ResolvedAngular{
               {{RGBA{0, 0, 0, 0}, 0}, {RGBA{0, 0, 0, 0}, 1}}, {2, 2}, 0, 2 * std::numbers::pi}});
}

// A hill, then 180 plants in three rows, turned, straight at whole and at part points and
// faded, their shadows, and every few plants fills and strokes of each paint among them (one
// an angular gradient, which ends a run and starts the next). With `apart`, every fill and
// stroke stands between two run breaks, so Cairo draws it on the frame's own context.
DisplayList field(bool apart, double sway = 0.1) {
  const auto art = pictures();
  DisplayList list;
  const auto shape = [&](DisplayItem item) {
    if (apart) list.push_back(runBreak());
    list.push_back(std::move(item));
    if (apart) list.push_back(runBreak());
  };
  Path hill;
  hill.moveTo({0, 120});
  hill.cubicTo({80, 60}, {220, 150}, {300, 90});
  hill.lineTo({300, 200});
  hill.lineTo({0, 200});
  hill.close();
  shape(at(FillItem{
      hill, ResolvedLinear{
                {{RGBA{0.6, 0.9, 0.5, 1}, 0}, {RGBA{0.2, 0.6, 0.2, 1}, 1}}, {0, 80}, {0, 200}}}));
  for (int i = 0; i < 180; ++i) {
    const int row = i % 3;
    const double x = 8 + (i / 3) * 4.9 + row * 1.7, ground = 110 + row * 35;
    list.push_back(at(SpriteItem(one(art, {.x = static_cast<float>(x - 12),
                                           .y = static_cast<float>(ground - 3),
                                           .width = 24,
                                           .height = 6,
                                           .picture = 1,
                                           .opacity = i % 7 == 0 ? 0.45F : 1.0F}))));
    const double angle = sway * std::sin(i * 0.7);
    const Transform place = i % 5 == 0 ? Transform::translation(std::round(x), ground)
                                       : Transform::rotation(angle).concatenating(
                                             Transform::translation(x + (i % 2) * 0.37, ground));
    list.push_back(
        at(one(art, {.x = -10, .y = -40, .width = 20, .height = 40, .picture = 0}), place));
    if (i % 9 == 4) {
      shape(at(FillItem{ellipse(-6, -30, 12, 10), RGBA{0.9, 0.3, 0.4, 0.8}}, place));
      shape(at(StrokeItem{ellipse(-8, -34, 16, 16),
                          RGBA{0.1, 0.1, 0.5, 1},
                          {.lineWidth = 1.5, .lineCap = LineCap::round, .dash = {3, 2}}},
               place));
    }
    if (i % 30 == 10) {
      shape(at(FillItem{
          ellipse(x - 14, ground - 50, 28, 28),
          ResolvedRadial{
              {{RGBA{1, 1, 0.6, 1}, 0}, {RGBA{1, 0.6, 0.2, 0}, 1}}, {x, ground - 36}, 0, 14}}));
    }
    if (i == 91) list.push_back(runBreak());
  }
  return list;
}

class BandedRunRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fonts_ = std::make_unique<FontLibrary>(); }
  static void TearDownTestSuite() { fonts_.reset(); }
  static CairoRenderer renderer(int helpers) {
    return CairoRenderer(
        *fonts_, platform::Logger(std::make_shared<platform::MemorySink>(), "test", "render"),
        helpers);
  }
  static inline std::unique_ptr<FontLibrary> fonts_;
};

TEST_F(BandedRunRenderTest, BandsOnManyThreadsDrawWhatOneThreadDraws) {
  const DisplayList list = field(false);
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    CairoRenderer alone = renderer(0);
    const RenderedImage reference = alone.render(list, {.size = kCanvas, .scale = scale});
    // The field is drawn: ink from the hill to the plants' heads.
    EXPECT_GT(reference.pixel(150, static_cast<int>(190 * scale)).alpha, 0.99);
    for (int helpers : {1, 3, 6}) {
      SCOPED_TRACE(helpers);
      CairoRenderer banded = renderer(helpers);
      // Twice: the second frame draws from the rasters kept by the first.
      for (int frame = 0; frame < 2; ++frame) {
        const RenderedImage image = banded.render(list, {.size = kCanvas, .scale = scale});
        const auto d = imageDifference(image.surface(), reference.surface());
        EXPECT_EQ(d.pixels, 0) << "by up to " << d.most;
      }
    }
  }
}

TEST_F(BandedRunRenderTest, ARunsFillsAndStrokesAreThoseCairoDrawsOnTheFrame) {
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    CairoRenderer banded = renderer(3), apart = renderer(3);
    const RenderedImage inRun = banded.render(field(false), {.size = kCanvas, .scale = scale});
    const RenderedImage onFrame = apart.render(field(true), {.size = kCanvas, .scale = scale});
    const auto d = imageDifference(inRun.surface(), onFrame.surface());
    EXPECT_EQ(d.pixels, 0) << "by up to " << d.most;
  }
}

TEST_F(BandedRunRenderTest, ARunInALayerAndInAreasDrawnAgainLandsWhereItWould) {
  // The field in a layer of its own cut to a rounded clip, away from the canvas's corner.
  const auto inLayer = [](double sway) {
    const Path card =
        roundedRectPath({12.5, 7, 270, 180}, CornerRadii::all(16), RoundedCornerStyle::circular);
    BeginGroup cut;
    cut.clip = card;
    DisplayList list{at(cut)};
    for (auto& item : field(false, sway)) list.push_back(std::move(item));
    list.push_back(at(EndGroup{}));
    return list;
  };
  const RenderOptions options{.size = kCanvas, .scale = 2};
  CairoRenderer alone = renderer(0), banded = renderer(3);
  const RenderedImage reference = alone.render(inLayer(0.1), options);
  const auto d =
      imageDifference(banded.render(inLayer(0.1), options).surface(), reference.surface());
  EXPECT_EQ(d.pixels, 0) << "by up to " << d.most;
  // An earlier frame of another sway drawn again in two areas that cover it: the areas' clip
  // is two rectangles, which the bands cut across.
  RenderedImage again = banded.render(inLayer(0.3), options);
  banded.renderAreas(again, inLayer(0.1), options, {{0, 0, 300, 93}, {0, 93, 300, 107}});
  const auto redrawn = imageDifference(again.surface(), reference.surface());
  EXPECT_EQ(redrawn.pixels, 0) << "by up to " << redrawn.most;
}

}  // namespace
}  // namespace ui::backends
