/*
 * Cuts a square out of a picture, turned and scaled, by letting Cairo draw it. drawnSquare checks
 * its input, copies the picture into a Cairo surface, and paints it through one transform onto a
 * black square. That square is then copied back into a bitmap. Both copies translate between the
 * bitmap's byte order and Cairo's native 32-bit words, and each side keeps its own row stride.
 */
#include "agent/media/square_draw.hpp"

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

namespace MarvaneMedia {

namespace {

struct CairoSurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoContextRelease {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using SquareSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceRelease>;
using SquareContext = std::unique_ptr<cairo_t, CairoContextRelease>;

bool isFraction(double value) { return std::isfinite(value) && value >= 0 && value <= 1; }

// Positive sizes are tested before the casts, which would make a negative one huge. A crop width
// of 0 is refused because the scale is divided by it.
bool drawable(const Bitmap& picture, const SquareDraw& draw) {
  return picture.width > 0 && picture.height > 0 &&
         picture.pixels.size() >= picture.bytesPerRow * static_cast<std::size_t>(picture.height) &&
         picture.bytesPerRow >= static_cast<std::size_t>(picture.width) * 4 &&
         std::isfinite(draw.side) && draw.side >= 1 && draw.side <= kLargestSquareSide &&
         isFraction(draw.left) && isFraction(draw.top) && isFraction(draw.width) && draw.width > 0;
}

// Cairo's premultiplied ARGB in native words, from the bitmap's bytes in the order red, green,
// blue, alpha (opaque when the bitmap has no alpha).
SquareSurface cairoPicture(const Bitmap& picture) {
  SquareSurface surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height));
  // Cairo reports a failed creation through an error surface, not a null pointer, so the status
  // has to be asked.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    return nullptr;
  }
  cairo_surface_flush(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get()));
  const bool opaque = !picture.hasAlpha();
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* in =
        picture.pixels.data() + picture.bytesPerRow * static_cast<std::size_t>(y);
    auto* out = reinterpret_cast<std::uint32_t*>(data + stride * static_cast<std::size_t>(y));
    for (int x = 0; x < picture.width; ++x, in += 4) {
      const std::uint32_t alpha = opaque ? 255U : in[3];
      // Shifts build the word by value, so byte order does not matter: red 0x11, green 0x22, blue
      // 0x33 and alpha 0xFF give 0xFF112233. Colours are not multiplied by alpha here; Cairo
      // expects that already done.
      out[x] = (alpha << 24) | (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
    }
  }
  // Cairo has to be told of pixels written behind its back, just as the flush above had to come
  // before touching them.
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

SharedBitmap bitmapOf(cairo_surface_t* square, int side) {
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->width = side;
  bitmap->height = side;
  bitmap->bytesPerRow = static_cast<std::size_t>(side) * 4;
  bitmap->alpha = BitmapAlpha::noneSkipLast;
  bitmap->pixels.resize(bitmap->bytesPerRow * static_cast<std::size_t>(side));
  cairo_surface_flush(square);
  const unsigned char* data = cairo_image_surface_get_data(square);
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(square));
  for (int y = 0; y < side; ++y) {
    const auto* in =
        reinterpret_cast<const std::uint32_t*>(data + stride * static_cast<std::size_t>(y));
    std::uint8_t* out = bitmap->pixels.data() + bitmap->bytesPerRow * static_cast<std::size_t>(y);
    for (int x = 0; x < side; ++x, out += 4) {
      out[0] = static_cast<std::uint8_t>(in[x] >> 16);
      out[1] = static_cast<std::uint8_t>(in[x] >> 8);
      out[2] = static_cast<std::uint8_t>(in[x]);
      // An RGB24 surface leaves the top byte of its words undefined, so the fourth byte is set,
      // not copied.
      out[3] = 255;
    }
  }
  return bitmap;
}

}  // namespace

SharedBitmap drawnSquare(const Bitmap& picture, const SquareDraw& draw) {
  if (!drawable(picture, draw)) {
    return nullptr;
  }
  const int side = static_cast<int>(draw.side);
  // Negative turns wrap as well: -1 & 3 is 3, one turn counterclockwise.
  const int turns = draw.turns & 3;
  const double w = picture.width;
  const double h = picture.height;
  const double turnedWidth = (turns & 1) != 0 ? h : w;
  const double turnedHeight = (turns & 1) != 0 ? w : h;

  SquareSurface source = cairoPicture(picture);
  SquareSurface square(cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side));
  if (!source || cairo_surface_status(square.get()) != CAIRO_STATUS_SUCCESS) {
    return nullptr;
  }
  SquareContext cairo(cairo_create(square.get()));
  cairo_set_source_rgb(cairo.get(), 0, 0, 0);
  cairo_paint(cairo.get());
  // Cairo's space already has its origin top-left with y growing downwards; the side, not its
  // whole number of pixels, sets the scale.
  const double k = draw.side / (draw.width * turnedWidth);
  // Calls made later act on the picture first: it is centred on the origin, turned, moved back and
  // shifted by the crop, then scaled. For 4000×3000 with one turn, left 0.25, width 0.5 and side
  // 512, the turned width is 3000, so columns 750 to 2250 fill the 512 pixels.
  cairo_scale(cairo.get(), k, k);
  cairo_translate(cairo.get(), -draw.left * turnedWidth, -draw.top * turnedHeight);
  cairo_translate(cairo.get(), turnedWidth / 2, turnedHeight / 2);
  cairo_rotate(cairo.get(), turns * std::numbers::pi / 2);
  // The source is fixed in the coordinates current at this call, so it follows the transforms.
  // Filter and extend belong to the pattern made here and have to come after it.
  cairo_set_source_surface(cairo.get(), source.get(), -w / 2, -h / 2);
  cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_BEST);
  // Past the edge the filter reads the nearest edge pixel instead of transparency, which would
  // darken the border.
  cairo_pattern_set_extend(cairo_get_source(cairo.get()), CAIRO_EXTEND_PAD);
  // Filling just the picture's own rectangle keeps the padding from spreading; a crop that runs
  // past the picture stays black there.
  cairo_rectangle(cairo.get(), -w / 2, -h / 2, w, h);
  cairo_fill(cairo.get());
  // Errors stick to the context, so this one check covers the drawing calls above.
  if (cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS) {
    return nullptr;
  }
  return bitmapOf(square.get(), side);
}

}  // namespace MarvaneMedia
