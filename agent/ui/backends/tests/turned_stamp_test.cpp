// A turned stamp is its picture's raster resampled bilinearly under the sprite's turn, as
// Cairo's bilinear filter resamples it: checked against Cairo drawing the same raster so, over
// a translucent ground (the stamp is composited over what lies below it).

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/tests/image_difference.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace ui::backends {
namespace {

DisplayItem turnedItem(decltype(DisplayItem::content) content, Transform t = {}) {
  return {std::move(content), t, nullptr};
}

// A picture of 10 points with hard and soft edges: a square `inset` in from its edges (none: its
// ink runs to the raster's edge), a corner of another colour and a translucent disc.
std::shared_ptr<const DisplayList> turnedPicture(double inset) {
  auto items = std::make_shared<DisplayList>();
  Path square, corner, disc;
  square.addRect({inset, inset, 10 - 2 * inset, 10 - 2 * inset});
  corner.addRect({1, 1, 3.3, 3.3});
  disc.addEllipse({4.2, 3.1, 5.5, 5.5});
  items->push_back(turnedItem(FillItem{square, RGBA{0.9, 0.2, 0.1, 1}}));
  items->push_back(turnedItem(FillItem{corner, RGBA{0.1, 0.3, 1, 1}}));
  items->push_back(turnedItem(FillItem{disc, RGBA{1, 1, 0.2, 0.6}}));
  return items;
}

// The stamp of `picture` turned by `degrees` about the sprite's middle and moved to (x, y)
// (points, a part of a pixel off), over a translucent ground, beside Cairo resampling the same
// raster onto the same ground.
struct TurnedStampCase {
  std::shared_ptr<const DisplayList> picture;
  double x, y;
  double degrees;
};

void expectStampLikeCairos(const TurnedStampCase& c, int insideX, int insideY) {
  const FontLibrary fonts;
  const platform::Logger log(std::make_shared<platform::MemorySink>(), "test", "render");
  const auto pictures =
      std::make_shared<const std::vector<Picture>>(std::vector<Picture>{{c.picture, {10, 10}}});
  const auto sprites = std::make_shared<const std::vector<Sprite>>(1, Sprite{20, 20, 10, 10, 0, 1});
  const Path background = [] {
    Path p;
    p.addRect({0, 0, 60, 60});
    return p;
  }();
  const RGBA ground{0.2, 0.6, 0.3, 0.7};
  const double turn = c.degrees * std::numbers::pi / 180;
  const Transform t = Transform::translation(-25, -25)
                          .concatenating(Transform::rotation(turn))
                          .concatenating(Transform::translation(c.x, c.y));
  CairoRenderer renderer(fonts, log);
  const RenderedImage drawn =
      renderer.render({turnedItem(FillItem{background, ground}),
                       turnedItem(SpriteItem{pictures, sprites, Rect{20, 20, 10, 10}}, t)},
                      {.size = {60, 60}, .scale = 2});
  // The raster a turned sprite of 10 points at 2x is stamped from: its picture drawn at 20
  // pixels, from a whole pixel; resampled by Cairo onto the same ground.
  DisplayList scaled = *c.picture;
  for (auto& item : scaled) item.transform = Transform::scale(2, 2);
  CairoRenderer other(fonts, log);
  const RenderedImage raster = other.render(scaled, {.size = {20, 20}, .scale = 1});
  const RenderedImage expected =
      other.render({turnedItem(FillItem{background, ground})}, {.size = {60, 60}, .scale = 2});
  cairo_t* cr = cairo_create(expected.surface());
  const cairo_matrix_t m{t.a, t.b, t.c, t.d, t.tx, t.ty};
  cairo_set_matrix(cr, &m);
  cairo_set_source_surface(cr, raster.surface(), 0, 0);
  cairo_matrix_t toRaster;
  cairo_matrix_init_scale(&toRaster, 2, 2);
  cairo_matrix_translate(&toRaster, -20, -20);
  cairo_pattern_set_matrix(cairo_get_source(cr), &toRaster);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_identity_matrix(cr);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_mark_dirty(expected.surface());
  // The same but for a pixel here and there, where a sample's place rounds to the next
  // 128th of a pixel, by a step or two of a channel.
  const pixeltest::ImageDifference d =
      pixeltest::imageDifference(drawn.surface(), expected.surface());
  EXPECT_LE(d.most, 2);
  EXPECT_LE(d.pixels, 8);
  EXPECT_GT(drawn.pixel(insideX, insideY).alpha, 0.9);  // the stamp is there at all
}

TEST(TurnedStampTest, IsItsRasterResampledAsCairoResamplesIt) {
  // Whole on the canvas, and over its top-left corner (a part of it off the canvas); by small
  // turns, and by ones that step a row's samples backwards or straight down the raster.
  struct Place {
    double x, y;
    int insideX, insideY;  // a pixel by the sprite's middle
  };
  for (const double inset : {1.0, 0.0})
    for (const Place place : {Place{25.37, 25.11, 50, 50}, Place{1.37, 3.11, 3, 6}})
      for (const double degrees : {0.7, -3.2, 5.0, 30.0, 90.0, 181.0, 270.0}) {
        SCOPED_TRACE(testing::Message()
                     << "inset " << inset << ", at " << place.x << ", turned " << degrees);
        expectStampLikeCairos({turnedPicture(inset), place.x, place.y, degrees}, place.insideX,
                              place.insideY);
      }
}

}  // namespace
}  // namespace ui::backends
