/*
 * These tests pin the geometry of the field: how the width is shared among beds, how members
 * become plant rectangles from the far rows to the front, and which plant is you. Bed ranges
 * depend only on the counts and the width, and the plants are then seated inside them, so a layout
 * can have beds and yet no plants. Odd input such as negative counts, sizes that are not finite,
 * overflowing totals and a bed number out of range must give a smaller or empty result. The last
 * test fixes the result to the bit.
 */
#include "agent/screens/wide_garden/everyone_field_layout.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace MarvaneWideGarden {
namespace {

using Layout = MVWideEveryoneFieldLayout;
using Counts = std::vector<std::int64_t>;
constexpr std::int64_t kLayoutMaxCount = std::numeric_limits<std::int64_t>::max();

// The counts add up to 8,100, well under the 60,000 plants a field draws at most, so tests with
// these beds can expect one plant for each member.
const Counts kNineBeds = {120, 340, 800, 1500, 2200, 1700, 900, 400, 140};

// Starts from the number of beds, so an empty bed shows up as 0 and the result can be compared
// directly with the counts.
std::vector<std::int64_t> plantsPerBed(const Layout& layout) {
  std::vector<std::int64_t> per(layout.beds.size(), 0);
  for (const auto& p : layout.plants) per[static_cast<std::size_t>(p.bed)] += 1;
  return per;
}

TEST(EveryoneFieldBeds, ShareTheSpareWidthInProportionAndScaleToTheWidth) {
  struct Case {
    const char* name;
    Counts counts;
    double width;
    std::vector<MVFieldRange> beds;
  };
  const double third = 600.0 * 56 / 180;  // 56 of 180 raw points (three beds, two gaps)
  // In the proportional case three beds of 56 and two gaps of 6 take 180 of the 600 points. The
  // spare 420 is split 5 to 2, so the first bed gets 56 + 300 = 356 and the last 56 + 120 = 176,
  // while the empty one stays at 56. With no members at all there is no proportion to follow, and
  // beds and gaps are stretched alike by 600 / 180, which makes each gap 20.
  const Case cases[] = {
      {"proportional", {5, 0, 2}, 600, {{0, 356}, {362, 418}, {424, 600}}},
      {"all empty stretch",
       {0, 0, 0},
       600,
       {{0, third}, {third + 20, 2 * third + 20}, {2 * third + 40, 600}}},
      {"negative as empty",
       {-4, 0, -1},
       600,
       {{0, third}, {third + 20, 2 * third + 20}, {2 * third + 40, 600}}},
      {"no counts", {}, 600, {}},
      {"no width", {1, 2}, 0, {}},
      {"negative width", {1, 2}, -10, {}},
      {"not finite", {1, 2}, std::numeric_limits<double>::infinity(), {}},
  };
  for (const Case& c : cases) {
    const auto beds = Layout::everyoneBedRanges(c.counts, c.width);
    ASSERT_EQ(beds.size(), c.beds.size()) << c.name;
    for (std::size_t i = 0; i < beds.size(); ++i) {
      EXPECT_NEAR(beds[i].lower, c.beds[i].lower, 1e-9) << c.name << " bed " << i;
      EXPECT_NEAR(beds[i].upper, c.beds[i].upper, 1e-9) << c.name << " bed " << i;
    }
  }
}

TEST(EveryoneFieldBeds, TooNarrowForTheMinimumsShrinksEveryBedAlike) {
  // Twelve beds need 12 × 56 + 11 × 6 = 738 points, so at 400 everything is scaled by 400 / 738
  // and a bed is about 30 points wide.
  const auto beds = Layout::everyoneBedRanges(Counts(12, 7), 400);
  ASSERT_EQ(beds.size(), 12U);
  const double width = beds[0].upper - beds[0].lower;
  EXPECT_LT(width, 56);
  for (const auto& b : beds) EXPECT_NEAR(b.upper - b.lower, width, 1e-9);
  EXPECT_NEAR(beds[1].lower - beds[0].upper, 6 * width / 56, 1e-9);  // the gaps shrink too
  // Exact on purpose: the last bed must end on the field's edge with no rounding left over.
  EXPECT_EQ(beds.back().upper, 400);
}

TEST(EveryoneFieldJitter, MatchesTheReferenceValuesExactly) {
  struct Case {
    std::int64_t bed, row, col;
    double j1, j2;
  };
  const Case cases[] = {
      {0, 0, 0, 0.70841310182670536, 0.3693665209318725},
      {1, 2, 3, 0.095871605378988867, 0.56288627443895245},
      {3, 10, 41, 0.71914000605821915, 0.84313805283536813},
  };
  for (const Case& c : cases) {
    const MVFieldJitter j = everyoneFieldJitter(c.bed, c.row, c.col);
    // Compared without a tolerance, because the jitter moves the plants and any change in its last
    // bits would also change the digest at the end of this file.
    EXPECT_EQ(j.j1, c.j1) << c.bed << "," << c.row << "," << c.col;
    EXPECT_EQ(j.j2, c.j2) << c.bed << "," << c.row << "," << c.col;
  }
}

TEST(EveryoneFieldLayout, PlantsNothingWhereThereIsNoRoomOrNoOne) {
  struct Case {
    const char* name;
    Counts counts;
    ui::Size size;
    std::size_t beds;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The last column shows what still exists without plants. An infinite width leaves no beds, but
  // a bad height leaves both, since the ranges never look at it.
  const Case cases[] = {
      {"no counts", {}, {600, 300}, 0},
      {"all empty", {0, 0, 0}, {600, 300}, 3},
      {"all negative", {-3, -1}, {600, 300}, 2},
      {"width 40", {5, 5}, {40, 300}, 2},
      {"height 40", {5, 5}, {600, 40}, 2},
      {"infinite width", {5, 5}, {inf, 300}, 0},
      {"height not a number", {5, 5}, {600, nan}, 2},
      {"infinite height", {5, 5}, {600, inf}, 2},
  };
  for (const Case& c : cases) {
    const Layout layout(c.counts, 0, c.size);
    EXPECT_EQ(layout.beds.size(), c.beds) << c.name;
    EXPECT_TRUE(layout.plants.empty()) << c.name;
    EXPECT_FALSE(layout.you) << c.name;
  }
}

TEST(EveryoneFieldLayout, OneMemberStandsAtTheFirstSpotOfTheTopRowAndIsYou) {
  const Layout layout({1}, 0, {600, 300});
  ASSERT_EQ(layout.plants.size(), 1U);
  const auto& plant = layout.plants[0];
  EXPECT_EQ(plant.bed, 0);
  // The size for a row 2 points down a field 300 high, about 4.74 points. The test compares it
  // exactly, so the order of the operations here matters as well as the numbers.
  const double topSize = (std::pow(2.0 / 300, 1.25) * 0.0523 + 0.0157) * 300;
  EXPECT_EQ(plant.rect.width, topSize);
  EXPECT_EQ(plant.rect.height, topSize * 132 / 124);
  // The leftmost spot, shifted by at most 0.35 of a step (a step is at most 3 × 0.56 sizes).
  EXPECT_LT(std::abs(plant.rect.midX() - 3 * 0.56 * topSize * 0.5), 0.35 * 3 * 0.56 * topSize);
  EXPECT_LT(std::abs(plant.rect.maxY() - 2), 0.09 * 3 * topSize);
  ASSERT_TRUE(layout.you);  // outside the front band, but the bed's only plant
  EXPECT_EQ(*layout.you, plant.rect);
}

TEST(EveryoneFieldLayout, SeatsEveryMemberBackToFrontInTheirBeds) {
  const Layout layout(kNineBeds, 4, {900, 500});
  EXPECT_EQ(plantsPerBed(layout), kNineBeds);
  // The order of the list is the order of drawing, so growing widths mean that nearer plants cover
  // those behind them.
  for (std::size_t i = 1; i < layout.plants.size(); ++i)  // far rows (small plants) first
    EXPECT_LE(layout.plants[i - 1].rect.width, layout.plants[i].rect.width) << i;
  for (const auto& p : layout.plants) {
    EXPECT_NEAR(p.rect.height * 124, p.rect.width * 132, 1e-9);
    const auto& bed = layout.beds[static_cast<std::size_t>(p.bed)];
    // Jitter may carry a plant over the edge of its bed, but its middle stays within one plant's
    // width of it.
    EXPECT_GE(p.rect.midX(), bed.lower - p.rect.width) << p.bed;
    EXPECT_LE(p.rect.midX(), bed.upper + p.rect.width) << p.bed;
  }
}

TEST(EveryoneFieldLayout, YouIsTheFrontPlantNearestTheMiddleOfYourBed) {
  const Layout layout(kNineBeds, 4, {900, 500});
  ASSERT_TRUE(layout.you);
  const double H = 500;
  const double mid = (layout.beds[4].lower + layout.beds[4].upper) / 2;
  const auto inFront = [&](const ui::Rect& r) {
    // For a field 500 high the front band runs from 390 to 460, measured at the plant's foot.
    return r.maxY() > 0.78 * H && r.maxY() < 0.92 * H;
  };
  ASSERT_TRUE(inFront(*layout.you));
  // Makes sure that you is one of the bed's real plants and not merely a rectangle in a good
  // place.
  bool found = false;
  for (const auto& p : layout.plants) {
    if (p.bed != 4 || !inFront(p.rect)) continue;
    found = found || p.rect == *layout.you;
    EXPECT_GE(std::abs(p.rect.midX() - mid), std::abs(layout.you->midX() - mid));
  }
  EXPECT_TRUE(found);
}

TEST(EveryoneFieldLayout, YouOutsideTheBedsOrOnAnEmptyOneIsAbsentAndChangesNothingElse) {
  const Counts counts = {40, 0, 25};
  const Layout base(counts, std::nullopt, {600, 300});
  // Bed 1 exists but is empty, -1 and 3 are just outside the three beds, and the largest count
  // must not wrap into a valid index.
  for (std::optional<std::int64_t> you :
       {std::optional<std::int64_t>(1), std::optional<std::int64_t>(-1),
        std::optional<std::int64_t>(3), std::optional<std::int64_t>(kLayoutMaxCount)}) {
    const Layout layout(counts, you, {600, 300});
    EXPECT_FALSE(layout.you) << *you;
    EXPECT_EQ(layout, base) << *you;
  }
  Layout mine(counts, 2, {600, 300});
  ASSERT_TRUE(mine.you);
  EXPECT_EQ(mine.plants, base.plants);
  // With you cleared the two layouts must be equal, so marking a member may not move a plant or a
  // bed.
  mine.you.reset();
  EXPECT_EQ(mine, base);
}

TEST(EveryoneFieldLayout, MoreThanTheCapDrawsInProportionAndKeepsTinyBeds) {
  // The total is 1,000,000, so each count is scaled by 0.06. The two large beds come to 30,000 and
  // 29,999.94, which rounds to 30,000. The single member would come to 0.06 but keeps one plant,
  // so the field draws 60,001, one more than the cap.
  const Counts counts = {1, 500'000, 0, 499'999};
  const Layout layout(counts, std::nullopt, {1200, 600});
  const auto per = plantsPerBed(layout);
  EXPECT_EQ(per, (std::vector<std::int64_t>{1, 30'000, 0, 30'000}));
}

TEST(EveryoneFieldLayout, TotalsBeyondTheLargestCountSaturate) {
  // Adding these two counts plainly would overflow a signed integer, which is undefined in C++.
  // Negative counts add nothing, so 3, -2 and 4 make 7.
  EXPECT_EQ(everyoneFieldTotal({kLayoutMaxCount, kLayoutMaxCount, -5}), kLayoutMaxCount);
  EXPECT_EQ(everyoneFieldTotal({3, -2, 4}), 7);
  const Layout layout({kLayoutMaxCount, kLayoutMaxCount}, 0, {900, 500});
  EXPECT_EQ(plantsPerBed(layout), (std::vector<std::int64_t>{30'000, 30'000}));
  EXPECT_NEAR(layout.beds[0].upper, 447, 1e-9);  // two equal halves of 900 with a gap of 6
  EXPECT_TRUE(layout.you);
}

TEST(EveryoneFieldLayout, AFieldTooSmallForEveryoneDrawsTheSpotsItHas) {
  // The count is first cut to 60,000, and a strip 200 points wide has fewer spots than that, so
  // the rest are left out.
  const Layout layout({500'000}, 0, {200, 2000});
  EXPECT_FALSE(layout.plants.empty());
  EXPECT_LT(layout.plants.size(), 60'000U);
}

TEST(EveryoneFieldLayout, HugeSidesAreHeldToTheCap) {
  const Layout layout({3, 4}, 0, {1e7, 1e9});
  EXPECT_EQ(layout.size, (ui::Size{Layout::sideCap, Layout::sideCap}));
  // The beds are laid out in the capped width, not the requested one.
  EXPECT_EQ(layout.beds.back().upper, Layout::sideCap);
  EXPECT_EQ(plantsPerBed(layout), (std::vector<std::int64_t>{3, 4}));
}

// Two runs agree to the bit, and so does every machine: the digest pins this machine's result,
// so a build that fuses multiply-adds or changes the power function shows here.
TEST(EveryoneFieldLayout, IsBitIdenticalRunToRun) {
  const Layout a(kNineBeds, 4, {900, 500});
  const Layout b(kNineBeds, 4, {900, 500});
  ASSERT_EQ(a.plants.size(), b.plants.size());
  std::uint64_t digest = 1469598103934665603ULL;
  for (std::size_t i = 0; i < a.plants.size(); ++i) {
    // Copying the four numbers into arrays lets memcmp look at their bits alone. Unlike ==, it
    // also tells 0 from -0.
    const double va[4] = {a.plants[i].rect.x, a.plants[i].rect.y, a.plants[i].rect.width,
                          a.plants[i].rect.height};
    const double vb[4] = {b.plants[i].rect.x, b.plants[i].rect.y, b.plants[i].rect.width,
                          b.plants[i].rect.height};
    ASSERT_EQ(std::memcmp(va, vb, sizeof va), 0) << i;
    for (double v : va) {
      std::uint64_t bits = 0;
      std::memcpy(&bits, &v, sizeof bits);
      // The multiplication wraps, which is well defined for unsigned numbers, and it makes the
      // digest depend on the order of the plants too.
      digest = (digest ^ bits) * 1099511628211ULL;
    }
  }
  // A deliberate change to the geometry needs a new constant here; a failure prints the new digest
  // in hex.
  EXPECT_EQ(digest, 0x97cff9a3f458f29ULL) << std::hex << digest;
}

}  // namespace
}  // namespace MarvaneWideGarden
