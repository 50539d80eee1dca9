// Pictures drawn by the Cairo renderer: channel orders, interpolation, fit and fill, the
// ThumbHash placeholder, and the converted surfaces kept while their bitmaps live.

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "agent/media/thumb_hash.hpp"
#include "agent/ui/backends/bitmap_surfaces.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/image_view.hpp"
#include "agent/ui/view_host.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace ui::backends {
namespace {

using MarvaneMedia::BitmapAlpha;

// A bitmap of `width` pixels a row from four bytes a pixel, in whatever order `alpha` says.
MarvaneMedia::SharedBitmap pixelsOf(int width, std::vector<std::uint8_t> bytes,
                                    BitmapAlpha alpha = BitmapAlpha::premultipliedLast) {
  auto b = std::make_shared<MarvaneMedia::Bitmap>();
  b->width = width;
  b->bytesPerRow = static_cast<std::size_t>(width) * 4;
  b->height = static_cast<int>(bytes.size() / b->bytesPerRow);
  b->alpha = alpha;
  b->pixels = std::move(bytes);
  return b;
}

// Red, green / blue, white, premultiplied RGBA.
MarvaneMedia::SharedBitmap quadrants() {
  return pixelsOf(2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
}

class ImageRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fonts_ = std::make_unique<FontLibrary>(); }
  static void TearDownTestSuite() { fonts_.reset(); }

  RenderedImage render(View v, Size size = {100, 100}) {
    PangoTextMeasurer measurer(*fonts_);
    ViewHost host(std::move(v), {.size = size, .text = &measurer});
    host.update();
    return renderer_.render(host.displayList(), {.size = size, .scale = 1});
  }

  static std::unique_ptr<FontLibrary> fonts_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  CairoRenderer renderer_{*fonts_, platform::Logger(sink_, "test", "render")};
};
std::unique_ptr<FontLibrary> ImageRenderTest::fonts_;

TEST_F(ImageRenderTest, EveryChannelOrderDrawsTheSameColours) {
  // A red pixel at half opacity beside an opaque blue one.
  const struct {
    BitmapAlpha alpha;
    std::vector<std::uint8_t> bytes;
    double leftAlpha;
  } cases[] = {
      {BitmapAlpha::premultipliedLast, {128, 0, 0, 128, 0, 0, 255, 255}, 0.5},
      {BitmapAlpha::last, {255, 0, 0, 128, 0, 0, 255, 255}, 0.5},
      {BitmapAlpha::premultipliedFirst, {128, 128, 0, 0, 255, 0, 0, 255}, 0.5},
      {BitmapAlpha::first, {128, 255, 0, 0, 255, 0, 0, 255}, 0.5},
      {BitmapAlpha::noneSkipLast, {255, 0, 0, 7, 0, 0, 255, 0}, 1},
      {BitmapAlpha::noneSkipFirst, {7, 255, 0, 0, 0, 0, 0, 255}, 1},
  };
  for (const auto& c : cases) {
    const auto image = render(BitmapImage(
        pixelsOf(2, c.bytes, c.alpha), {.resizable = true, .interpolation = Interpolation::none}));
    const RGBA left = image.pixel(20, 50), right = image.pixel(80, 50);
    EXPECT_EQ((RGBA{left.red, left.green, left.blue, 1}.hex()), "#FF0000")
        << static_cast<int>(c.alpha);
    EXPECT_NEAR(left.alpha, c.leftAlpha, 0.01) << static_cast<int>(c.alpha);
    EXPECT_EQ(right.hex(), "#0000FF") << static_cast<int>(c.alpha);
  }
}

TEST_F(ImageRenderTest, ACanvasDrawsABitmapUnderItsTransform) {
  // The quadrants stretched to 40 x 40, moved to (50, 50) and turned a quarter clockwise:
  // red at the top left of the bitmap lands left of the turn's centre and below it.
  const auto bitmap = quadrants();
  const auto image = render(Canvas([bitmap](GraphicsContext& ctx, Size) {
    ctx.translateBy(50, 50);
    ctx.rotate(std::numbers::pi / 2);
    ctx.setOpacity(1);
    ctx.draw(bitmap, {0, 0, 40, 40}, Interpolation::none);
  }));
  EXPECT_EQ(image.pixel(40, 60).hex(), "#FF0000");
  EXPECT_EQ(image.pixel(40, 80).hex(), "#00FF00");
  EXPECT_EQ(image.pixel(20, 60).hex(), "#0000FF");
  EXPECT_EQ(image.pixel(20, 80).hex(), "#FFFFFF");
  EXPECT_EQ(image.pixel(60, 60), image.pixel(95, 5));  // nothing where it would be unturned
}

TEST_F(ImageRenderTest, InterpolationDecidesHowPixelsBlendWhenEnlarged) {
  const auto sharp =
      render(BitmapImage(quadrants(), {.resizable = true, .interpolation = Interpolation::none}));
  EXPECT_EQ(sharp.pixel(10, 10).hex(), "#FF0000");
  EXPECT_EQ(sharp.pixel(90, 10).hex(), "#00FF00");
  EXPECT_EQ(sharp.pixel(10, 90).hex(), "#0000FF");
  EXPECT_EQ(sharp.pixel(90, 90).hex(), "#FFFFFF");
  EXPECT_EQ(sharp.pixel(49, 49).hex(), "#FF0000");  // hard edges at the middle
  for (const Interpolation smooth : {Interpolation::low, Interpolation::high}) {
    const auto image =
        render(BitmapImage(quadrants(), {.resizable = true, .interpolation = smooth}));
    const RGBA middle = image.pixel(49, 49);
    EXPECT_GT(middle.green, 0.2) << static_cast<int>(smooth);  // its neighbours mixed in
    EXPECT_LT(middle.red, 0.9) << static_cast<int>(smooth);
    EXPECT_EQ(image.pixel(0, 0).hex(), "#FF0000");  // the edges stay opaque
    EXPECT_DOUBLE_EQ(image.pixel(99, 99).alpha, 1);
  }
}

TEST_F(ImageRenderTest, FitLeavesBandsAndFillCoversTheFrame) {
  // Left half red, right half blue, twice as wide as high.
  const auto halves = pixelsOf(2, {255, 0, 0, 255, 0, 0, 255, 255});
  const auto picture = [&](ContentMode mode) {
    return render(BitmapImage(halves, {.resizable = true, .interpolation = Interpolation::none})
                      .modifier(aspectRatio(std::nullopt, mode))
                      .frame(100, 100)
                      .clipped());
  };
  const auto fitted = picture(ContentMode::fit);
  EXPECT_EQ(fitted.pixel(10, 10).alpha, 0);  // the band above
  EXPECT_EQ(fitted.pixel(10, 50).hex(), "#FF0000");
  EXPECT_EQ(fitted.pixel(90, 50).hex(), "#0000FF");
  EXPECT_EQ(fitted.pixel(50, 90).alpha, 0);  // and below
  const auto filled = picture(ContentMode::fill);
  EXPECT_EQ(filled.pixel(10, 2).hex(), "#FF0000");
  EXPECT_EQ(filled.pixel(90, 97).hex(), "#0000FF");
  EXPECT_EQ(filled.pixel(48, 50).hex(), "#FF0000");  // the middle of the picture in the middle
  EXPECT_EQ(filled.pixel(52, 50).hex(), "#0000FF");
}

TEST_F(ImageRenderTest, AThumbHashPlaceholderShowsItsColoursOverTheWholeFrame) {
  // A landscape header, then a few light and colour changes.
  const platform::Bytes hash{0x9D, 0x45, 0x23, 0x5D, 0x92, 0x6A,
                             0x97, 0x97, 0x97, 0x97, 0x97, 0x97};
  // The miniature's mean colour, which scaling it up keeps.
  const auto miniature = *MarvaneMedia::ThumbHash::decode(hash);
  double average[3] = {0, 0, 0};
  for (std::size_t i = 0; i < miniature.rgba.size(); ++i)
    if (i % 4 < 3) average[i % 4] += miniature.rgba[i] / 255.0 * 4 / miniature.rgba.size();
  const auto image = render(ThumbHashImage(hash), {64, 36});
  double sums[3] = {0, 0, 0};
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < 64; ++x) {
      const RGBA p = image.pixel(x, y);
      ASSERT_DOUBLE_EQ(p.alpha, 1) << x << "," << y;
      sums[0] += p.red;
      sums[1] += p.green;
      sums[2] += p.blue;
    }
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(sums[c] / (64 * 36), average[c], 0.03) << c;
  EXPECT_TRUE(sink_->texts().empty());  // not the grey box of a missing picture
}

TEST(BitmapSurfacesTest, ABitmapIsConvertedOnceAndForgottenWhenReleased) {
  BitmapSurfaces surfaces;
  auto bitmap = quadrants();
  cairo_surface_t* first = surfaces.surfaceFor(bitmap);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(surfaces.surfaceFor(bitmap), first);
  EXPECT_EQ(surfaces.count(), 1u);
  // Rows shorter than the width says, or no pixels at all, give no surface.
  auto cut = std::make_shared<MarvaneMedia::Bitmap>(*bitmap);
  cut->pixels.resize(12);
  EXPECT_EQ(surfaces.surfaceFor(cut), nullptr);
  EXPECT_EQ(surfaces.surfaceFor(std::make_shared<MarvaneMedia::Bitmap>()), nullptr);
  bitmap.reset();
  cut.reset();
  surfaces.forgetReleased();
  EXPECT_EQ(surfaces.count(), 0u);
}

}  // namespace
}  // namespace ui::backends
