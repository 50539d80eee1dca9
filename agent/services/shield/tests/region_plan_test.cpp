#include "agent/services/shield/region_plan.hpp"

#include <gtest/gtest.h>

#include <set>

namespace MacAIShield {
namespace {

using Kind = ShieldRegion::Kind;

ShieldRegion region(Kind kind, ShieldRect rect, ShieldTarget target, bool votes) {
  return {kind, rect, target, votes};
}

TEST(RegionPlanTest, AWindowFillingALargeCaptureIsPlannedWithItsNineTiles) {
  const RegionPlan plan{};
  const auto regions = plan.plan(1, {{7, {0, 0, 2880, 1800}}}, {}, {0, 0, 2880, 1800}, 224);
  ASSERT_EQ(regions.size(), 10u);
  EXPECT_EQ(regions[0], region(Kind::window, {0, 0, 2880, 1800}, ShieldTarget::window(7), false));
  const double xs[] = {0, 864, 1728}, ys[] = {0, 540, 1080};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(regions[1 + i],
              region(Kind::tile, {xs[i % 3], ys[i / 3], 1152, 720}, ShieldTarget::window(7), true))
        << i;
  }
}

TEST(RegionPlanTest, TilesSpreadFromEdgeToEdge) {
  RegionPlan plan{};
  const auto tiles = plan.tiles({0, 0, 1000, 600});
  ASSERT_EQ(tiles.size(), 9u);
  EXPECT_EQ(tiles[1], (ShieldRect{300, 0, 400, 240}));
  EXPECT_EQ(tiles[8], (ShieldRect{600, 360, 400, 240}));
  plan.rules.grid = 1;
  EXPECT_EQ(plan.tiles({0, 0, 1000, 600}).size(), 4u);
}

TEST(RegionPlanTest, WithNothingOnScreenTheDisplayAloneOrWithItsTiles) {
  const RegionPlan plan{};
  const auto small = plan.plan(3, {}, {}, {0, 0, 500, 400}, 224);
  ASSERT_EQ(small.size(), 1u);
  EXPECT_EQ(small[0], region(Kind::display, {0, 0, 500, 400}, ShieldTarget::display(3), true));

  const auto large = plan.plan(3, {}, {}, {0, 0, 1920, 1080}, 224);
  ASSERT_EQ(large.size(), 10u);
  EXPECT_FALSE(large[0].votes);
  for (std::size_t i = 1; i < large.size(); ++i) {
    EXPECT_EQ(large[i].kind, Kind::tile);
    EXPECT_EQ(large[i].target, ShieldTarget::display(3));
  }
}

TEST(RegionPlanTest, PersonsAreGrownClippedAndGivenToTheFrontmostWindowHoldingThem) {
  const RegionPlan plan{};
  // Two overlapping small windows (199 high: not big) and a person in both.
  const std::vector<ShieldWindow> windows = {{1, {50, 50, 300, 199}}, {2, {0, 0, 400, 300}}};
  const auto regions =
      plan.plan(9, windows, {{100, 100, 48, 48}, {10, 10, 47, 300}}, {0, 0, 1000, 800}, 400);
  // Window 2 is big and front among the big: its region, then the display, then window 1's
  // person, then window 1 whole.
  ASSERT_EQ(regions.size(), 4u);
  EXPECT_EQ(regions[0].target, ShieldTarget::window(2));
  EXPECT_EQ(regions[1].kind, Kind::display);
  EXPECT_EQ(regions[2], region(Kind::person, {92, 92, 64, 64}, ShieldTarget::window(1), true));
  EXPECT_EQ(regions[3], region(Kind::window, {50, 50, 300, 199}, ShieldTarget::window(1), true));
}

// A window too small to be big is read whole once the rest is planned; one too small to show
// anything is not.
TEST(RegionPlanTest, ASmallWindowGetsARegionOfItsOwn) {
  const RegionPlan plan{};
  const auto regions =
      plan.plan(1, {{3, {600, 500, 60, 30}}, {4, {10, 10, 20, 20}}}, {}, {0, 0, 1000, 800}, 400);
  ASSERT_EQ(regions.size(), 2u);
  EXPECT_EQ(regions[0].kind, Kind::display);
  EXPECT_EQ(regions[1], region(Kind::window, {600, 500, 60, 30}, ShieldTarget::window(3), true));
}

// With more windows than the budget holds, the windows behind the front one go least lately
// read first, so each is read within a few looks.
TEST(RegionPlanTest, WindowsBeyondTheBudgetTakeTurns) {
  RegionPlan plan{};
  plan.rules.budget = 4;
  std::vector<ShieldWindow> windows;
  for (std::uint32_t i = 0; i < 8; ++i)
    windows.push_back({10 + i, {double(10 * i), double(10 * i), 300, 300}});
  RegionPlan::LastRead lastRead;
  std::set<std::uint32_t> read;
  for (std::uint64_t look = 1; look <= 4; ++look) {
    // A capture too small to be tiled: the front window, the display, two more.
    const auto regions = plan.plan(1, windows, {}, {0, 0, 1000, 1000}, 500, lastRead);
    ASSERT_EQ(regions.size(), 4u);
    EXPECT_EQ(regions[0].target, ShieldTarget::window(10)) << "the front window comes first";
    for (const auto& r : regions) {
      if (r.target.isDisplay()) continue;
      read.insert(r.target.number);
      lastRead[r.target.number] = look;
    }
  }
  EXPECT_EQ(read.size(), 8u);
}

TEST(RegionPlanTest, AFrontWindowFillingTheDisplayLeavesItAndItsPeopleOut) {
  const RegionPlan plan{};
  const auto regions =
      plan.plan(1, {{5, {0, 0, 950, 950}}}, {{940, 940, 60, 60}}, {0, 0, 1000, 1000}, 400);
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0].kind, Kind::window);
}

TEST(RegionPlanTest, AClippedWindowKeepsItsUnclippedFrameForAttribution) {
  const RegionPlan plan{};
  const auto regions =
      plan.plan(1, {{4, {-300, 0, 700, 500}}}, {{-80, 100, 100, 100}}, {0, 0, 1000, 1000}, 224);
  ASSERT_GE(regions.size(), 2u);
  EXPECT_EQ(regions[0].rect, (ShieldRect{0, 0, 400, 500}));
  // The person's centre lies off the capture but inside the window's whole frame.
  EXPECT_EQ(regions[1].kind, Kind::person);
  EXPECT_EQ(regions[1].target, ShieldTarget::window(4));
}

TEST(RegionPlanTest, TheBudgetCapsThePlan) {
  RegionPlan plan{};
  plan.rules.budget = 0;
  EXPECT_TRUE(plan.plan(1, {{5, {0, 0, 800, 800}}}, {}, {0, 0, 1000, 1000}, 224).empty());
  plan.rules.budget = 1;
  const auto one = plan.plan(1, {{5, {0, 0, 800, 800}}}, {}, {0, 0, 1000, 1000}, 224);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].target, ShieldTarget::window(5));
}

TEST(RegionPlanTest, ANearDuplicateIsDroppedAtTheOverlapBound) {
  RegionPlan plan{};
  std::vector<ShieldRegion> regions = {
      region(Kind::person, {0, 0, 100, 100}, ShieldTarget::display(1), true)};
  // Overlap 90/100 = 0.9 and 89/100.
  plan.addPersons(ShieldTarget::display(1), {{{0, 0, 90, 100}, ShieldTarget::display(1)}}, regions);
  EXPECT_EQ(regions.size(), 1u);
  plan.addPersons(ShieldTarget::display(1), {{{0, 0, 89, 100}, ShieldTarget::display(1)}}, regions);
  EXPECT_EQ(regions.size(), 2u);
}

}  // namespace
}  // namespace MacAIShield
