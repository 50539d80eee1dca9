// Draws the mascot's still pictures from its animation, at build time:
//
//   make_ember_pictures BUNDLE_FOLDER
//
// Writes into the bundle "EmberStage0.png" to "EmberStage8.png" (Duvaz at each stage, happy
// and idle, cut to what he covers) and "EmberSplash.png" (his frame, 26 : 27, at the flame
// stage), each at two pixels per point, written beside its final name and renamed over it.

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "agent/screens/ember/ember_runtime.hpp"

namespace {

using MarvaneEmber::EmberBundle;
using MarvaneEmber::EmberRuntime;

constexpr int kScale = 2;

// Writes the part [x0, x1) × [y0, y1) of an RGBA bitmap as a PNG.
bool writePng(const MarvaneMedia::Bitmap& b, int x0, int y0, int x1, int y1,
              const std::filesystem::path& path) {
  const int w = x1 - x0, h = y1 - y0;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    const std::uint8_t* in = b.pixels.data() + (y0 + y) * b.bytesPerRow + x0 * 4;
    for (int x = 0; x < w; ++x, in += 4)
      row[x] = (std::uint32_t{in[3]} << 24) | (std::uint32_t{in[0]} << 16) |
               (std::uint32_t{in[1]} << 8) | std::uint32_t{in[2]};
  }
  cairo_surface_mark_dirty(surface);
  const auto temp = path.string() + ".part";
  const bool ok = cairo_surface_write_to_png(surface, temp.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!ok) return false;
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

// The smallest box holding every pixel that is not fully transparent.
void inkBox(const MarvaneMedia::Bitmap& b, int& x0, int& y0, int& x1, int& y1) {
  x0 = b.width, y0 = b.height, x1 = 0, y1 = 0;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      if (b.pixels[y * b.bytesPerRow + x * 4 + 3] != 0) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1),
        y1 = std::max(y1, y + 1);
      }
  if (x1 <= x0) x0 = y0 = 0, x1 = y1 = 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_ember_pictures BUNDLE_FOLDER\n";
    return 2;
  }
  const EmberBundle bundle{argv[1]};
  EmberRuntime runtime(bundle);
  for (int stage = 0; stage <= 9; ++stage) {
    auto loaded = runtime.load();
    if (!loaded) {
      std::cerr << "make_ember_pictures: the animation in " << argv[1] << " does not load\n";
      return 1;
    }
    const bool splash = stage == 9;
    loaded->instance.setNumber("stage", splash ? 3.0f : static_cast<float>(stage));
    const int w = 364 * kScale, h = 378 * kScale;
    auto bitmap = loaded->drawing->frame(0, true, w, h);
    if (!bitmap) return 1;
    // The splash shows the mascot's own frame: the artboard less the room above and beside
    // him that the running view lets him reach into (a fifth of the width on each side,
    // the top 2/7 of the height).
    int x0 = 52 * kScale, y0 = 108 * kScale, x1 = 312 * kScale, y1 = 378 * kScale;
    if (!splash) inkBox(*bitmap, x0, y0, x1, y1);
    const auto name = splash ? std::string("EmberSplash") : "EmberStage" + std::to_string(stage);
    if (!writePng(*bitmap, x0, y0, x1, y1, bundle.picture(name))) {
      std::cerr << "make_ember_pictures: cannot write " << name << "\n";
      return 1;
    }
  }
  return 0;
}
