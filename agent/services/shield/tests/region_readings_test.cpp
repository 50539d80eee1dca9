#include "agent/services/shield/region_readings.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "agent/services/shield/tests/shield_fixtures.hpp"

namespace MacAIShield {
namespace {

using testing::paintRed;
using testing::solid;

const ShieldRegion kWindowRegion{
    ShieldRegion::Kind::window, {100, 80, 300, 240}, ShieldTarget::window(42), true};
const Reading kClean{{"neutral", 0.9f}, {"porn", 0.1f}};

TEST(RegionReadingsTest, AReadingStandsForItsRegionWhileItsPixelsStayTheSame) {
  RegionReadings readings;
  auto image = solid(640, 480, 120, 120, 120);
  const auto print = RegionReadings::printOf(image, kWindowRegion.rect);
  ASSERT_EQ(print.grey.size(), 256u);

  readings.beginLook("1", 0);
  EXPECT_FALSE(readings.reuse(7, kWindowRegion, print)) << "nothing read yet";
  readings.keep(7, kWindowRegion, print, kClean);
  readings.endLook({7});

  // Used again twice in a row, then read afresh whatever the print says.
  for (int look = 0; look < RegionReadings::mostReuses; ++look) {
    readings.beginLook("1", 0);
    EXPECT_EQ(readings.reuse(7, kWindowRegion, print), kClean) << look;
    readings.endLook({7});
  }
  readings.beginLook("1", 0);
  EXPECT_FALSE(readings.reuse(7, kWindowRegion, print));
  readings.keep(7, kWindowRegion, print, kClean);
  readings.endLook({7});

  // Another display, kind, target or place is another region.
  readings.beginLook("1", 0);
  EXPECT_FALSE(readings.reuse(8, kWindowRegion, print));
  auto moved = kWindowRegion;
  moved.rect.x += 1;
  EXPECT_FALSE(readings.reuse(7, moved, print));
  auto tile = kWindowRegion;
  tile.kind = ShieldRegion::Kind::tile;
  EXPECT_FALSE(readings.reuse(7, tile, print));

  // Red in one corner of the window changes its print: read again.
  paintRed(image, 100, 80, 30, 30);
  EXPECT_FALSE(
      readings.reuse(7, kWindowRegion, RegionReadings::printOf(image, kWindowRegion.rect)));
  readings.endLook({7});
}

TEST(RegionReadingsTest, AnotherModelOrPrintEpochOrALookWithoutTheRegionForgetsIt) {
  const auto image = solid(640, 480, 120, 120, 120);
  const auto print = RegionReadings::printOf(image, kWindowRegion.rect);
  const auto keptUnder = [&](const char* model, std::uint64_t epoch) {
    RegionReadings readings;
    readings.beginLook("1", 0);
    readings.keep(7, kWindowRegion, print, kClean);
    readings.endLook({7});
    readings.beginLook(model, epoch);
    return readings.reuse(7, kWindowRegion, print).has_value();
  };
  EXPECT_TRUE(keptUnder("1", 0));
  EXPECT_FALSE(keptUnder("2", 0));
  EXPECT_FALSE(keptUnder("1", 1));

  RegionReadings readings;
  readings.beginLook("1", 0);
  readings.keep(7, kWindowRegion, print, kClean);
  readings.endLook({7});
  readings.beginLook("1", 0);  // a look that passes its display over keeps it
  readings.endLook({});
  EXPECT_EQ(readings.size(), 1u);
  readings.beginLook("1", 0);  // one that reads the display and does not ask about it does not
  readings.endLook({7});
  EXPECT_EQ(readings.size(), 0u);
}

TEST(RegionReadingsTest, RegionsWithoutAPrintAreNeverKept) {
  const auto image = solid(64, 48, 120, 120, 120);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const ShieldRect rect : {ShieldRect{nan, 0, 10, 10}, ShieldRect{0, 0, 1e300, 10},
                                ShieldRect{100, 100, 10, 10}, ShieldRect{0, 0, 0, 0}}) {
    EXPECT_TRUE(RegionReadings::printOf(image, rect).grey.empty());
    RegionReadings readings;
    ShieldRegion region = kWindowRegion;
    region.rect = rect;
    readings.beginLook("1", 0);
    readings.keep(7, region, RegionReadings::printOf(image, rect), kClean);
    EXPECT_EQ(readings.size(), 0u);
  }
}

}  // namespace
}  // namespace MacAIShield
