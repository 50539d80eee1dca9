// The seeded generator and the spray of bits it makes.

#include "agent/kit/challenge/small_burst.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <variant>

#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

TEST(XorWowRandomTest, KnownSeedsGiveTheirFixedSequence) {
  struct Case {
    std::int32_t seed;
    std::vector<std::int32_t> ints;
  };
  const Case cases[] = {
      {0, {-1934310868, 1409199696, -649160781, -1454478562, -1464141532}},
      {11, {1633275323, -1960636844, 1020203827, 1123485076, 1238224458}},
  };
  for (const Case& c : cases) {
    MVXorWowRandom random(c.seed);
    for (std::size_t i = 0; i < c.ints.size(); ++i)
      EXPECT_EQ(random.nextInt(), c.ints[i]) << c.seed << " #" << i;
  }
  // A float is the top 24 bits of the next integer over 2^24: for seed 11, 1633275323 >> 8 is
  // 6379981, and 6379981 / 16777216 is about 0.3802765. That fits a double exactly, so the
  // comparison needs no tolerance.
  MVXorWowRandom floats(11);
  for (const double expected : {0.38027650117874146, 0.5435036420822144, 0.23753470182418823})
    EXPECT_EQ(floats.nextFloat(), expected);
  // A boolean is the integer's top bit, so it is true just where the sequence for seed 11 is
  // negative: its second value, −1960636844, gives the first true.
  MVXorWowRandom booleans(11);
  for (const bool expected : {false, true, false, false, false, false, true, false})
    EXPECT_EQ(booleans.nextBoolean(), expected);
}

TEST(XorWowRandomTest, ExtremeSeedsWrapWithoutOverflowAndStayInRange) {
  // The sanitizer run catches a signed wrap; the range holds whatever the seed.
  for (const std::int32_t seed :
       {std::numeric_limits<std::int32_t>::min(), -1, std::numeric_limits<std::int32_t>::max()}) {
    MVXorWowRandom random(seed);
    for (int i = 0; i < 1000; ++i) {
      const double f = random.nextFloat();
      ASSERT_TRUE(f >= 0 && f < 1) << seed;
    }
  }
  // The seed's sign must count: a generator that dropped it would give −1 and 1 the same sequence.
  EXPECT_NE(MVXorWowRandom(-1).nextInt(), MVXorWowRandom(1).nextInt());
}

TEST(SmallBurstTest, BitsFromSeedElevenAreTheKnownSpray) {
  const auto bits = MVSmallBurst::makeBits(3, 11, 75, 430);
  ASSERT_EQ(bits.size(), 3u);
  struct Expected {
    bool round;
    double w, h;
    int tone;
    double vx, vy, spin, phase;
  };
  // Negative vy throws a bit upwards, since y grows downwards. The tolerances below are half a
  // unit of the last decimal written here.
  const Expected expected[] = {{true, 6, 6, 0, -129.99, -401.05, -378.47, 1.8105},
                               {false, 7.6087, 4, 1, -424.35, -228.92, 445.89, 5.6474},
                               {false, 7.1974, 4, 2, -453.08, -280.85, -343.33, 1.3803}};
  for (std::size_t i = 0; i < 3; ++i) {
    const MVBurstBit& b = bits[i];
    const Expected& e = expected[i];
    EXPECT_EQ(b.round, e.round) << i;
    EXPECT_NEAR(b.w, e.w, 5e-5) << i;
    EXPECT_EQ(b.h, e.h) << i;
    EXPECT_EQ(b.tone, e.tone) << i;
    EXPECT_NEAR(b.vx, e.vx, 0.005) << i;
    EXPECT_NEAR(b.vy, e.vy, 0.005) << i;
    EXPECT_NEAR(b.spin, e.spin, 0.005) << i;
    EXPECT_NEAR(b.phase, e.phase, 5e-5) << i;
  }
  // The same arguments must give equal bits, so a burst can be made again without changing its
  // look.
  EXPECT_EQ(MVSmallBurst::makeBits(3, 11, 75, 430), bits);
  // A count of zero or less gives no bits rather than an error.
  EXPECT_TRUE(MVSmallBurst::makeBits(0, 11, 75, 430).empty());
  EXPECT_TRUE(MVSmallBurst::makeBits(-4, 11, 75, 430).empty());
}

TEST(SmallBurstTest, ABitDriftsFallsAndFadesOverItsLastMoments) {
  const MVBurstBit bit{.vx = 300, .vy = 0, .w = 6, .h = 6};
  struct Case {
    double elapsed;
    bool visible;
    double opacity;
  };
  // Half opacity at 750 and none at 900 fit a linear fade over the last 300 ms: (900 − 750) / 300
  // = 0.5. The end itself still counts as visible, at opacity 0; times before the start, past the
  // end or not a number give no state.
  const Case cases[] = {{-1, false, 0},    {0, true, 1},
                        {750, true, 0.5},  {900, true, 0},
                        {900.5, false, 0}, {std::numeric_limits<double>::quiet_NaN(), false, 0}};
  for (const Case& c : cases) {
    const auto at = MVSmallBurst::state(bit, c.elapsed, 900);
    // This must stop the test on a mismatch, because the opacity is read only when there is a
    // state.
    ASSERT_EQ(at.has_value(), c.visible) << c.elapsed;
    if (at) {
      EXPECT_NEAR(at->opacity, c.opacity, 1e-12) << c.elapsed;
    }
  }
  // Long after the throw it rests vx / 3 to the side and keeps falling 340 a².
  const auto late = MVSmallBurst::state(bit, 20000, 1e9);
  ASSERT_TRUE(late);
  EXPECT_NEAR(late->x, 100, 1e-9);
  // Elapsed time is in milliseconds and a in seconds, so 20000 is a = 20 and the fall is 340 × 20²
  // = 136000. The huge duration keeps the bit alive that long, and vy = 0 leaves the fall alone in
  // y.
  EXPECT_NEAR(late->y, 340 * 400, 1e-6);
}

TEST(SmallBurstTest, DrawingFillsEachVisibleBitInItsToneAroundTheOrigin) {
  const auto bits = MVSmallBurst::makeBits(6, 11, 75, 430);
  // Each call draws into a fresh fixture, so the fills returned belong to that one moment.
  const auto drawAt = [&](double elapsed) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::Canvas([&](ui::GraphicsContext& ctx, ui::Size) {
                             MVSmallBurst::draw(bits, ctx, elapsed, {100, 100}, 900);
                           }).frame(200, 200),
                           {.size = {200, 200}});
    std::vector<std::pair<std::string, ui::Rect>> fills;
    // A fill's path is in its own coordinates; the item's transform must be applied before its
    // bounds can be compared with the canvas.
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        fills.emplace_back(ui::solidColor(fill->paint)->hex(),
                           fill->path.transformed(item.transform).bounds());
    return fills;
  };
  const auto start = drawAt(0);
  // The loop below indexes six fills, so a shorter list has to end the test here.
  ASSERT_EQ(start.size(), 6u);
  const char* tones[] = {"#9C74F2", "#FFC53D", "#FF5A5F", "#7DB82F", "#2CA6F4", "#FFDC7A"};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(start[i].first, tones[i]);
    // At time 0 the bits have not left the origin, and turning a shape about its centre keeps the
    // middle of its bounds, so the check holds whatever the bit's phase.
    EXPECT_NEAR(start[i].second.midX(), 100, 1e-6);
    EXPECT_NEAR(start[i].second.midY(), 100, 1e-6);
  }
  const auto fading = drawAt(750);
  ASSERT_EQ(fading.size(), 6u);
  // The last two hex digits are alpha: 0.5 × 255 rounds to 128, which is 80. Opaque colours are
  // written without them.
  EXPECT_EQ(fading[0].first, "#9C74F280");
  EXPECT_TRUE(drawAt(901).empty());
}

}  // namespace
}  // namespace MarvaneDesign
