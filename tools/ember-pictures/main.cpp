// Draws the mascot's still pictures from its animation, at build time:
//
//   make_ember_pictures BUNDLE_FOLDER
//
// Writes into the bundle "EmberStage0.png" to "EmberStage8.png" (Duvaz at each stage, happy
// and idle, cut to what he covers), "EmberSplash.png" (his frame, 26 : 27, at the flame
// stage), and the stills the widgets and live surfaces name, drawn with the animation's own
// mood, pose and stage inputs and cut the same way: "EmberWave", "EmberTeary", the moods
// "EmberWorried0" to "EmberCheer8", "EmberLive0" to "EmberLive8" and "EmberLiveSleepy0" to
// "EmberLiveSleepy8". Each is at two pixels per point, written beside its final name and
// renamed over it.

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "agent/screens/ember/ember_runtime.hpp"
#include "agent/screens/ember/ember_vocabulary.hpp"

namespace {

using MarvaneEmber::EmberBundle;
using MarvaneEmber::EmberMood;
using MarvaneEmber::EmberPose;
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

// One still of the bundle: the animation's inputs for it, and how it is cut.
struct EmberStill {
  std::string name;
  EmberMood mood = EmberMood::happy;
  EmberPose pose = EmberPose::idle;
  int stage = 0;
  // The splash shows the mascot's own frame; every other still is cut to what he covers.
  bool mascotFrame = false;
};

// The happy stage pictures and the splash; the faces of the widgets besides the happy one,
// and the live surfaces' two families, at every stage; the wave and the teary face are one
// picture for every stage, drawn at the first.
std::vector<EmberStill> emberStills() {
  std::vector<EmberStill> stills{
      {"EmberSplash", EmberMood::happy, EmberPose::idle, 3, true},
      {"EmberWave", EmberMood::happy, EmberPose::wave, 0},
      {"EmberTeary", EmberMood::teary, EmberPose::idle, 0},
  };
  const struct {
    const char* name;
    EmberMood mood;
    EmberPose pose;
  } families[] = {
      {"EmberStage", EmberMood::happy, EmberPose::idle},
      {"EmberWorried", EmberMood::worried, EmberPose::idle},
      {"EmberProud", EmberMood::proud, EmberPose::idle},
      {"EmberDetermined", EmberMood::determined, EmberPose::idle},
      {"EmberSleepy", EmberMood::sleepy, EmberPose::breathe},
      {"EmberCheer", EmberMood::joy, EmberPose::cheer},
      // A live surface keeps the person company: calm while it runs, asleep through the night.
      {"EmberLive", EmberMood::calm, EmberPose::breathe},
      {"EmberLiveSleepy", EmberMood::sleepy, EmberPose::breathe},
  };
  for (const auto& family : families) {
    for (int stage = 0; stage <= 8; ++stage) {
      stills.push_back({family.name + std::to_string(stage), family.mood, family.pose, stage});
    }
  }
  return stills;
}

// Draws a still and writes it into the bundle; false (and says why) when it cannot.
bool drawStill(EmberRuntime& runtime, const EmberBundle& bundle, const EmberStill& still) {
  auto loaded = runtime.load();
  if (!loaded) {
    std::cerr << "make_ember_pictures: the animation in " << bundle.folder.string()
              << " does not load\n";
    return false;
  }
  loaded->instance.setNumber("mood", static_cast<float>(static_cast<int>(still.mood)));
  loaded->instance.setNumber("pose", static_cast<float>(static_cast<int>(still.pose)));
  loaded->instance.setNumber("stage", static_cast<float>(still.stage));
  auto bitmap = loaded->drawing->frame(0, true, 364 * kScale, 378 * kScale);
  if (!bitmap) {
    std::cerr << "make_ember_pictures: " << still.name << " does not draw\n";
    return false;
  }
  // The splash's frame is the artboard less the room above and beside him that the running
  // view lets him reach into (a fifth of the width on each side, the top 2/7 of the height).
  int x0 = 52 * kScale, y0 = 108 * kScale, x1 = 312 * kScale, y1 = 378 * kScale;
  if (!still.mascotFrame) inkBox(*bitmap, x0, y0, x1, y1);
  if (!writePng(*bitmap, x0, y0, x1, y1, bundle.picture(still.name))) {
    std::cerr << "make_ember_pictures: cannot write " << still.name << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_ember_pictures BUNDLE_FOLDER\n";
    return 2;
  }
  const EmberBundle bundle{argv[1]};
  EmberRuntime runtime(bundle);
  for (const EmberStill& still : emberStills()) {
    if (!drawStill(runtime, bundle, still)) return 1;
  }
  return 0;
}
