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

// ---- what a look may take over when a region changed a little --------------------------------

const ShieldScoring kReadingsScoring{{{"porn", 0.6f}}, 0.9f};
const Reading kDoubtful{{"neutral", 0.6f}, {"porn", 0.4f}};

// One look of a single display: the region's reading afresh or kept, and how many were
// classified.
struct OneLook {
  Reading reading;
  long classified = 0;
};
OneLook lookAt(RegionReadings& readings, const platform::desktop::Image& image,
               const std::vector<ShieldRegion>& regions, const Reading& fresh,
               std::size_t which = 0) {
  readings.beginLook("1", 0, kReadingsScoring);
  const auto read = readings.read(image, 7, regions, [&](const std::vector<ShieldRect>& rects) {
    return std::optional(std::vector<Reading>(rects.size(), fresh));
  });
  readings.endLook({7});
  return {read->readings.at(which), read->classified};
}

TEST(RegionReadingsTest, AFewChangedCellsKeepOnlyAClearlyCleanReading) {
  // Each row: the reading kept, the cells of the window's 16 x 16 print painted over (a cell is
  // 300 / 16 by 240 / 16 pixels), and whether it still stands.
  struct Row {
    const char* name;
    Reading kept;
    int cells;
    bool stands;
  } rows[] = {
      {"clean, one cell (a clock)", kClean, 1, true},
      {"clean, four cells", kClean, 4, true},
      {"clean, five cells", kClean, 5, false},
      {"doubtful (porn at two thirds of its threshold), one cell", kDoubtful, 1, false},
  };
  const Reading fresh{{"neutral", 0.5f}, {"porn", 0.5f}};
  for (const Row& row : rows) {
    RegionReadings readings;
    auto image = solid(640, 480, 120, 120, 120);
    lookAt(readings, image, {kWindowRegion}, row.kept);
    // Cells along the window's top row, each painted whole.
    for (int cell = 0; cell < row.cells; ++cell) paintRed(image, 100 + cell * 19 + 1, 81, 17, 13);
    const auto after = lookAt(readings, image, {kWindowRegion}, fresh);
    EXPECT_EQ(after.reading, row.stands ? row.kept : fresh) << row.name;
    EXPECT_EQ(after.classified, row.stands ? 0 : 1) << row.name;
  }

  // Exact prints only: any change is read afresh.
  RegionReadings exact({.partlyChangedCells = 0});
  auto image = solid(640, 480, 120, 120, 120);
  lookAt(exact, image, {kWindowRegion}, kClean);
  paintRed(image, 101, 81, 17, 13);
  EXPECT_EQ(lookAt(exact, image, {kWindowRegion}, fresh).reading, fresh);
}

TEST(RegionReadingsTest, TheDisplaysRegionsLeaveWhatChangedInsideAWindowToIt) {
  // A display of 640 x 480 (cells of 40 x 30 pixels) with one window; the window's content
  // changes all over.
  const ShieldRegion display{
      ShieldRegion::Kind::display, {0, 0, 640, 480}, ShieldTarget::display(7), true};
  const ShieldRegion displayTile{
      ShieldRegion::Kind::tile, {100, 80, 200, 160}, ShieldTarget::window(42), true};
  const ShieldRegion windowTile{
      ShieldRegion::Kind::tile, {120, 100, 120, 96}, ShieldTarget::window(42), true};
  // The window, its tile, then the display and a display tile that lies inside the window.
  const std::vector<ShieldRegion> regions = {kWindowRegion, windowTile, display, displayTile};
  const Reading fresh{{"neutral", 0.8f}, {"porn", 0.2f}};

  RegionReadings readings;
  auto image = solid(640, 480, 120, 120, 120);
  lookAt(readings, image, regions, kClean);
  paintRed(image, 110, 90, 280, 220);  // the whole window but for its edges
  readings.beginLook("1", 0, kReadingsScoring);
  const auto read = readings.read(image, 7, regions, [&](const std::vector<ShieldRect>& rects) {
    return std::optional(std::vector<Reading>(rects.size(), fresh));
  });
  readings.endLook({7});
  ASSERT_TRUE(read);
  // The window and its own tile are read again; the display's picture and tile keep theirs.
  EXPECT_EQ(read->classified, 2);
  EXPECT_EQ(read->readings, (std::vector<Reading>{fresh, fresh, kClean, kClean}));

  // A change outside the window is the display's own: read again.
  paintRed(image, 500, 400, 100, 60);
  EXPECT_EQ(lookAt(readings, image, regions, fresh, 2).reading, fresh);

  // Without the rule the display's regions are read with the window.
  RegionReadings apart({.readThrough = RegionReadings::ReadThrough::none});
  auto plain = solid(640, 480, 120, 120, 120);
  lookAt(apart, plain, regions, kClean);
  paintRed(plain, 110, 90, 280, 220);
  EXPECT_EQ(lookAt(apart, plain, regions, fresh).classified, 4);
}

TEST(RegionReadingsTest, RegionsFirstReadTogetherAreReadAfreshOnDifferentLooks) {
  // Twelve regions of an unchanging display: counted from their first reading, how many are
  // read again at each later look.
  std::vector<ShieldRegion> regions;
  for (int i = 0; i < 12; ++i) {
    regions.push_back({ShieldRegion::Kind::tile,
                       {double(i % 4) * 160, double(i / 4) * 160, 160, 160},
                       ShieldTarget::display(7),
                       true});
  }
  const auto image = solid(640, 480, 120, 120, 120);
  const auto freshPerLook = [&](RegionReadings readings) {
    std::vector<long> counts;
    for (int look = 0; look < 2 * (RegionReadings::mostReuses + 1); ++look)
      counts.push_back(lookAt(readings, image, regions, kClean).classified);
    return counts;
  };
  // All together: every sixth look reads all twelve.
  EXPECT_EQ(freshPerLook(RegionReadings({.stagger = RegionReadings::Stagger::none})),
            (std::vector<long>{12, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0}));
  // Spread: two a look after the first, each still read afresh every sixth look.
  EXPECT_EQ(freshPerLook(RegionReadings()),
            (std::vector<long>{12, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
}

TEST(RegionReadingsTest, ARegionThatDoesNotVoteIsNotClassified) {
  // A tiled window: its whole does not vote, its tile does.
  ShieldRegion whole = kWindowRegion;
  whole.votes = false;
  const ShieldRegion tile{
      ShieldRegion::Kind::tile, {100, 80, 120, 96}, ShieldTarget::window(42), true};
  const auto image = solid(640, 480, 120, 120, 120);
  const auto readOnce = [&](RegionReadings readings) {
    std::vector<std::vector<ShieldRect>> asked;
    readings.beginLook("1", 0, kReadingsScoring);
    const auto read =
        readings.read(image, 7, {whole, tile}, [&](const std::vector<ShieldRect>& rects) {
          asked.push_back(rects);
          return std::optional(std::vector<Reading>(rects.size(), kClean));
        });
    return std::pair(*read, asked);
  };
  const auto [skipping, askedSkipping] = readOnce(RegionReadings());
  EXPECT_EQ(askedSkipping, (std::vector<std::vector<ShieldRect>>{{tile.rect}}));
  EXPECT_EQ(skipping.readings, (std::vector<Reading>{Reading{}, kClean}));
  EXPECT_EQ(skipping.classified, 1);
  EXPECT_EQ(skipping.skipped, 1);
  EXPECT_EQ(skipping.reused, 0);

  const auto [all, askedAll] =
      readOnce(RegionReadings({.nonVoting = RegionReadings::NonVoting::classify}));
  EXPECT_EQ(askedAll, (std::vector<std::vector<ShieldRect>>{{whole.rect, tile.rect}}));
  EXPECT_EQ(all.classified, 2);
}

}  // namespace
}  // namespace MacAIShield
