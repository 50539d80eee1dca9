// The bundle the build drew holds every still the widgets and the live surfaces ask for by
// name, and the mood stills show the mood they are named after.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "agent/core/live_surfaces.hpp"
#include "agent/core/widget_model.hpp"

namespace {

using MarvaneCore::EmberFace;
using MarvaneCore::EmberStage;

std::string bundlePicture(const std::string& name) {
  return std::string(MARVANE_EMBER_BUNDLE) + "/" + name + ".png";
}

// The picture's pixels, or nothing when it is no PNG or empty.
std::vector<unsigned char> pixelsOf(const std::string& name, int& width, int& height) {
  // Cairo hands back a surface object even when loading fails, so the status has to be checked
  // before the data is read, and the destroy below runs on either path.
  cairo_surface_t* png = cairo_image_surface_create_from_png(bundlePicture(name).c_str());
  std::vector<unsigned char> pixels;
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
    width = cairo_image_surface_get_width(png);
    height = cairo_image_surface_get_height(png);
    const unsigned char* data = cairo_image_surface_get_data(png);
    // The byte count is stride times height, not width times four, because the stride is the real
    // distance between rows. The bytes are copied because the data belongs to the surface and dies
    // with it.
    pixels.assign(data, data + static_cast<std::size_t>(cairo_image_surface_get_stride(png)) *
                                   static_cast<std::size_t>(height));
  }
  cairo_surface_destroy(png);
  return pixels;
}

// Every name the widgets' faces and the live surfaces' states produce.
std::set<std::string> namesAskedFor() {
  std::set<std::string> names;
  const EmberFace faces[] = {EmberFace::happy,   EmberFace::wave,  EmberFace::teary,
                             EmberFace::worried, EmberFace::proud, EmberFace::determined,
                             EmberFace::sleepy,  EmberFace::cheer};
  for (int n = 0; n <= 8; ++n) {
    // The cast runs over stages 0 to 8, the range the count of names below relies on.
    const auto stage = static_cast<EmberStage>(n);
    for (const EmberFace face : faces)
      names.insert(MarvaneCore::WidgetEmber{face, stage}.assetName());
    MarvaneCore::LiveSurfaceState state;
    state.stage = stage;
    for (const auto surface : {MarvaneCore::LiveSurface::sos, MarvaneCore::LiveSurface::sleep}) {
      names.insert(state.artName(surface, true));
      names.insert(state.artName(surface, false));
    }
  }
  return names;
}

TEST(EmberStillsTest, EveryNameAskedForIsAPictureOfTheBundle) {
  const auto names = namesAskedFor();
  // The set folds repeated names. Eight faces and four live names at each of nine stages make 108
  // insertions, of which 2 + 54 + 18 = 74 must be distinct.
  EXPECT_EQ(names.size(), 2U + 6U * 9U + 2U * 9U);  // the stages' nine and the 65 others
  for (const auto& name : names) {
    int width = 0, height = 0;
    // On a failed load both sizes keep their zeros, so the size checks fail as well. The
    // expectations are non-fatal, so one run reports each bad name.
    const auto pixels = pixelsOf(name, width, height);
    EXPECT_FALSE(pixels.empty()) << name << " is missing or no PNG";
    EXPECT_GT(width, 100) << name;
    EXPECT_GT(height, 100) << name;
  }
}

TEST(EmberStillsTest, AMoodStillShowsItsMoodNotTheHappyFace) {
  int w0 = 0, h0 = 0;
  const auto happy = pixelsOf("EmberStage3", w0, h0);
  // This must stop the test: against an empty happy picture, any loaded mood would count as
  // different.
  ASSERT_FALSE(happy.empty());
  for (const char* name : {"EmberWorried3", "EmberSleepy3", "EmberCheer3", "EmberLive3",
                           "EmberLiveSleepy3", "EmberTeary"}) {
    int w = 0, h = 0;
    const auto other = pixelsOf(name, w, h);
    ASSERT_FALSE(other.empty()) << name;
    // A different size alone is enough. Only pictures of equal width and height are told apart by
    // their bytes.
    EXPECT_TRUE(w != w0 || h != h0 || other != happy) << name << " is the happy picture";
  }
  int ws = 0, hs = 0, wb = 0, hb = 0;
  const auto spark = pixelsOf("EmberWorried0", ws, hs);
  const auto blaze = pixelsOf("EmberWorried8", wb, hb);
  EXPECT_TRUE(ws != wb || hs != hb || spark != blaze) << "the stage does not show";
}

}  // namespace
