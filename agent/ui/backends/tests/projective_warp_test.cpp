// A group turned in depth is its layer resampled bilinearly through the inverse of its map:
// checked against pixman's own projective bilinear drawing of the same layer (the flat drawing
// of the group's items), over a translucent ground, at turns from a nod to edge-on.

#include <cairo.h>
#include <gtest/gtest.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/tests/image_difference.hpp"
#include "agent/ui/projective.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace ui::backends::warp_probes {
namespace {

DisplayItem warpItem(decltype(DisplayItem::content) content) {
  return {std::move(content), {}, nullptr};
}

// A card of hard and soft edges at `at`: a red square, a blue corner and a translucent disc.
DisplayList warpCard(const Rect& at) {
  Path square, corner, disc;
  square.addRect(at);
  corner.addRect({at.x + 3, at.y + 3, at.width * 0.3, at.height * 0.3});
  disc.addEllipse(at.insetBy(at.width * 0.25, at.height * 0.2));
  return {warpItem(FillItem{square, RGBA{0.9, 0.2, 0.1, 1}}),
          warpItem(FillItem{corner, RGBA{0.1, 0.3, 1, 1}}),
          warpItem(FillItem{disc, RGBA{1, 1, 0.2, 0.6}})};
}

// `layer` (canvas pixels) warped by pixman through `toLayer` (from a canvas pixel to the layer's)
// and composited over `onto`. The layer is given a clear border first: pixman leaves out the
// pixels whose sample's centre falls off its source, where a bilinear sample still takes in the
// edge's pixels. Behind the eye (past the horizon, where pixman's samples fold back onto the
// layer) the pixel is left clear.
void pixmanWarp(cairo_surface_t* layer, const ProjectiveTransform& toLayer, cairo_surface_t* onto) {
  const int w = cairo_image_surface_get_width(onto), h = cairo_image_surface_get_height(onto);
  const int lw = cairo_image_surface_get_width(layer), lh = cairo_image_surface_get_height(layer);
  cairo_surface_t* bordered = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, lw + 2, lh + 2);
  cairo_t* pad = cairo_create(bordered);
  cairo_surface_set_device_scale(layer, 1, 1);
  cairo_set_source_surface(pad, layer, 1, 1);
  cairo_paint(pad);
  cairo_destroy(pad);
  cairo_surface_flush(bordered);
  const ProjectiveTransform toBordered =
      toLayer.concatenating(ProjectiveTransform::of(Transform::translation(1, 1)));
  cairo_surface_t* warped = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  // Unscaled where pixman's 16.16 matrix and its rows' first points hold it (then exactly: its
  // entries are in 4096ths), else as large as they allow.
  double largest = 0, reach = 0;
  for (double v : toBordered.m) largest = std::max(largest, std::abs(v));
  for (const double x : {0.0, static_cast<double>(w)})
    for (const double y : {0.0, static_cast<double>(h)})
      for (int r = 0; r < 3; ++r)
        reach = std::max(reach, std::abs(toBordered.m[r * 3] * x + toBordered.m[r * 3 + 1] * y +
                                         toBordered.m[r * 3 + 2]));
  const double factor = std::min({1.0, 16384 / largest, 16384 / reach});
  pixman_f_transform f;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) f.m[r][c] = toBordered.m[r * 3 + c] * factor;
  pixman_transform t;
  ASSERT_TRUE(pixman_transform_from_pixman_f_transform(&t, &f));
  pixman_image_t* from = pixman_image_create_bits(
      PIXMAN_a8r8g8b8, lw + 2, lh + 2,
      reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(bordered)),
      cairo_image_surface_get_stride(bordered));
  pixman_image_t* to = pixman_image_create_bits(
      PIXMAN_a8r8g8b8, w, h, reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(warped)),
      cairo_image_surface_get_stride(warped));
  pixman_image_set_transform(from, &t);
  pixman_image_set_filter(from, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, 0, 0, 0, 0, 0, 0, w, h);
  pixman_image_unref(from);
  pixman_image_unref(to);
  cairo_surface_destroy(bordered);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto sample = toLayer.apply({x + 0.5, y + 0.5});
      const bool byLayer = sample && sample->x > -0.5 && sample->x < lw + 0.5 && sample->y > -0.5 &&
                           sample->y < lh + 0.5;
      if (!byLayer)
        std::memset(cairo_image_surface_get_data(warped) +
                        y * cairo_image_surface_get_stride(warped) + x * 4,
                    0, 4);
    }
  cairo_surface_mark_dirty(warped);
  double sx = 1, sy = 1;
  cairo_surface_get_device_scale(onto, &sx, &sy);
  cairo_surface_set_device_scale(warped, sx, sy);
  cairo_t* cr = cairo_create(onto);
  cairo_set_source_surface(cr, warped, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(warped);
}

struct WarpCase {
  const char* name;
  Rect card;  // points, on a canvas of 80 by 60
  double degrees;
  Axis3 axis;
  double perspective;
  double scale;
  bool shows = true;
};

class ProjectiveWarpTest : public ::testing::TestWithParam<WarpCase> {
 protected:
  static void SetUpTestSuite() { fonts_ = std::make_unique<FontLibrary>(); }
  static void TearDownTestSuite() { fonts_.reset(); }
  static std::unique_ptr<FontLibrary> fonts_;
};
std::unique_ptr<FontLibrary> ProjectiveWarpTest::fonts_;

TEST_P(ProjectiveWarpTest, IsItsLayerWarpedAsPixmanWarpsIt) {
  const WarpCase& c = GetParam();
  const platform::Logger log(std::make_shared<platform::MemorySink>(), "test", "render");
  CairoRenderer renderer(*fonts_, log);
  const Size canvas{80, 60};
  Path whole;
  whole.addRect({0, 0, canvas.width, canvas.height});
  const DisplayItem ground = warpItem(FillItem{whole, RGBA{0.2, 0.6, 0.3, 0.7}});
  const ProjectiveTransform turn = rotation3D(
      c.degrees * std::numbers::pi / 180, c.axis,
      {c.card.x + c.card.width / 2, c.card.y + c.card.height / 2}, 0, c.perspective, c.card.size());
  // The turn made a little different, so that its inverse's entries are 4096ths: pixman holds
  // them exactly, and steps along its rows without error, so what differs is ours.
  const auto inverse = turn.inverted();
  std::optional<ProjectiveTransform> back;
  if (inverse) {
    ProjectiveTransform held;
    for (std::size_t i = 0; i < held.m.size(); ++i)
      held.m[i] = std::round(inverse->m[i] * 4096) / 4096;
    back = held;
  }
  const auto held = back ? back->inverted() : std::nullopt;
  const ProjectiveTransform map = held ? *held : turn;
  BeginGroup turned;
  turned.projection = map;
  DisplayList list{ground, warpItem(turned)};
  const DisplayList card = warpCard(c.card);
  list.insert(list.end(), card.begin(), card.end());
  list.push_back(warpItem(EndGroup{}));
  const RenderOptions options{.size = canvas, .scale = c.scale};
  // Drawn after another turn of a larger card, whose warp leaves its pixels in the memory the
  // renderer keeps for layers.
  BeginGroup other;
  other.projection = rotation3D(0.4, {1, 1, 0}, {40, 30}, 0, 1, {70, 50});
  DisplayList before{ground, warpItem(other)};
  const DisplayList wide = warpCard({5, 5, 70, 50});
  before.insert(before.end(), wide.begin(), wide.end());
  before.push_back(warpItem(EndGroup{}));
  (void)renderer.render(before, options);
  const RenderedImage drawn = renderer.render(list, options);

  const RenderedImage layer = renderer.render(card, options);
  const RenderedImage expected = renderer.render({ground}, options);
  if (held) {
    const auto pixels = [](double f) { return ProjectiveTransform::of(Transform::scale(f, f)); };
    pixmanWarp(layer.surface(),
               pixels(1 / c.scale).concatenating(*back).concatenating(pixels(c.scale)),
               expected.surface());
  }
  // The same but for a pixel here and there, where a sample's place rounds to the next 128th
  // of a pixel, by a step or two of a channel.
  const pixeltest::ImageDifference d =
      pixeltest::imageDifference(drawn.surface(), expected.surface());
  EXPECT_LE(d.most, 2);
  EXPECT_LE(d.pixels, 12);
  // And the card is there at all (but edge-on).
  const pixeltest::ImageDifference shown =
      pixeltest::imageDifference(drawn.surface(), renderer.render({ground}, options).surface());
  EXPECT_EQ(shown.pixels > 0, c.shows);
}

// Nods and turns across and about a slanted axis, a quarter turn (edge-on: nothing of the card
// shows), nearly edge-on, past it (its back), and a card over the canvas's corner.
INSTANTIATE_TEST_SUITE_P(
    Turns, ProjectiveWarpTest,
    ::testing::Values(WarpCase{"nod", {20, 15, 40, 30}, 2, {1, 0, 0}, 0.5, 2},
                      WarpCase{"sway", {20, 15, 40, 30}, 5.3, {0.3, 1, 0}, 0.5, 2},
                      WarpCase{"across", {20, 15, 40, 30}, 30, {0, 1, 0}, 1, 1},
                      WarpCase{"steep", {20, 15, 40, 30}, -60, {1, 0.4, 0}, 1, 2},
                      WarpCase{"quarter", {20, 15, 40, 30}, 90, {0, 1, 0}, 1, 1, false},
                      WarpCase{"edgeOn", {20, 15, 40, 30}, 88, {0, 1, 0}, 1, 2},
                      WarpCase{"back", {20, 15, 40, 30}, 150, {0, 1, 0}, 0.5, 1},
                      WarpCase{"corner", {-10, -8, 40, 30}, 25, {1, 1, 0}, 1, 2},
                      WarpCase{"farCorner", {55, 40, 40, 30}, -20, {0, 1, 0}, 1, 1}),
    [](const ::testing::TestParamInfo<WarpCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui::backends::warp_probes
