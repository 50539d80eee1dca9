// The live surfaces' palette: one value in both appearances, and the accent of each kind.

#include "agent/kit/design/tokens/live_art.hpp"

#include <gtest/gtest.h>

namespace MarvaneDesign {
namespace {

// Resolves every colour under the light and the dark scheme against a single expected row, so a
// palette entry given a separate dark value fails here.
TEST(LiveArtTest, EachColourIsTheSameInBothAppearances) {
  struct Case {
    const char* name;
    const ui::Color& color;
    double red, green, blue, alpha;
  };
  // Channels are written as a byte over 255, so 138 becomes about 0.541; the decimal point keeps
  // the division from being an integer one that yields 0.
  const Case cases[] = {{"text", MVLiveArt::text, 1, 1, 1, 1},
                        {"text2", MVLiveArt::text2, 1, 1, 1, 0.72},
                        {"coral", MVLiveArt::coral, 255 / 255.0, 138 / 255.0, 143 / 255.0, 1},
                        {"gold", MVLiveArt::gold, 255 / 255.0, 215 / 255.0, 106 / 255.0, 1}};
  for (const Case& c : cases) {
    for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      const ui::RGBA v = c.color.resolve(scheme);
      EXPECT_NEAR(v.red, c.red, 1e-9) << c.name;
      EXPECT_NEAR(v.green, c.green, 1e-9) << c.name;
      EXPECT_NEAR(v.blue, c.blue, 1e-9) << c.name;
      EXPECT_NEAR(v.alpha, c.alpha, 1e-9) << c.name;
    }
  }
  // These compare addresses, not channels: accent must return a reference to the palette's own
  // object, and an equal copy would fail.
  EXPECT_EQ(&MVLiveArt::accent(MarvaneCore::LiveSurface::sleep), &MVLiveArt::gold);
  EXPECT_EQ(&MVLiveArt::accent(MarvaneCore::LiveSurface::sos), &MVLiveArt::coral);
}

}  // namespace
}  // namespace MarvaneDesign
