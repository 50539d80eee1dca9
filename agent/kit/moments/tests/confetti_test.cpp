/*
 * Pins the confetti generator and its motion law to known numbers. Pieces depend only on the seed
 * and throw settings, so exact values can be compared. The tests go from raw pieces to their
 * ranges, their places over time, the window in which they are visible, and finally what gets
 * drawn.
 */
#include "agent/kit/moments/confetti.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

TEST(Confetti, FirstPiecesOfTheBurst) {
  const auto& b = MVConfetti::burst();
  ASSERT_EQ(b.size(), 100U);
  const auto& a = b[0];
  EXPECT_TRUE(a.round);
  EXPECT_EQ(a.tone, 0);
  EXPECT_NEAR(a.vx, 593.29, 0.01);
  EXPECT_NEAR(a.vy, -1351.10, 0.01);
  EXPECT_NEAR(a.sway, 13.848, 0.001);
  EXPECT_NEAR(a.phase, 1.6497, 0.0001);
  EXPECT_NEAR(a.spin, 491.24, 0.01);
  EXPECT_NEAR(a.flutter, 13.868, 0.001);
  EXPECT_NEAR(a.w, 7.796, 0.001);
  // A round piece has equal sides, while the next one is a strip with its own height.
  EXPECT_EQ(a.h, a.w);
  EXPECT_NEAR(a.delay, 13.142, 0.001);
  EXPECT_NEAR(a.life, 2494.58, 0.01);
  const auto& c = b[1];
  EXPECT_FALSE(c.round);
  EXPECT_EQ(c.tone, 1);
  EXPECT_NEAR(c.vx, 200.85, 0.01);
  EXPECT_NEAR(c.vy, -972.78, 0.01);
  EXPECT_NEAR(c.w, 11.929, 0.001);
  EXPECT_NEAR(c.h, 5.821, 0.001);
  EXPECT_NEAR(c.spin, -457.42, 0.01);
}

TEST(Confetti, SeedsGiveTheSamePiecesAndKeepTheirRanges) {
  // The first argument is the seed and the second the count: another seed changes the pieces, and
  // a count of 0 gives an empty list.
  EXPECT_EQ(MVConfetti::bits(9, 100, -90, 65, 800, 900), MVConfetti::burst());
  EXPECT_NE(MVConfetti::bits(10, 100, -90, 65, 800, 900), MVConfetti::burst());
  EXPECT_TRUE(MVConfetti::bits(9, 0, -90, 65, 800, 900).empty());
  int round = 0;
  for (std::size_t i = 0; i < MVConfetti::burst().size(); ++i) {
    const auto& b = MVConfetti::burst()[i];
    round += b.round;
    // Tones are dealt by index, not drawn at random: piece 9 has tone 1.
    EXPECT_EQ(b.tone, static_cast<int>(i % 8));
    EXPECT_TRUE(b.sway >= 6 && b.sway < 16);
    EXPECT_TRUE(b.flutter >= 6 && b.flutter < 14);
    EXPECT_TRUE(b.delay >= 0 && b.delay < 60);
    EXPECT_TRUE(b.life >= 2100 && b.life < 2600);
    // Spin goes either way but has a least magnitude of 220, so every piece visibly turns.
    EXPECT_TRUE(std::abs(b.spin) >= 220 && std::abs(b.spin) < 640);
    if (b.round) {
      EXPECT_EQ(b.h, b.w);
    }
  }
  // An exact count is possible only because the seed is fixed.
  EXPECT_EQ(round, 25);
}

// Where a few pieces of a few seeds stand at a few times, thrown as generated and mirrored:
// the table a change of the generator's draw order or of the motion law would break.
TEST(Confetti, SeededPlacesAtTimes) {
  // Both x columns are stored because mirroring does not just negate x: in the first row they add
  // up to -22.405, twice the sway.
  struct Row {
    std::uint64_t seed;
    bool cannon;  // the cannon's throw, else the burst's
    std::size_t piece;
    double t;
    double x, mirroredX, y, alpha;
  };
  const Row rows[] = {
      {9, false, 0, 500, 111.778, -134.183, -261.265, 1},
      {9, false, 1, 1000, 45.734, -48.208, -91.456, 1},
      {9, false, 7, 2300, 323.015, -313.746, 366.09, 0.1306},
      {21, true, 3, 800, 111.218, -120.138, -123.553, 1},
      {21, true, 39, 150, 34.829, -32.172, -85.745, 1},
      {42, false, 5, 300, -60.485, 43.657, -108.904, 1},
  };
  for (const auto& r : rows) {
    const auto bits = r.cannon ? MVConfetti::bits(r.seed, 40, -62, 18, 950, 700)
                               : MVConfetti::bits(r.seed, 40, -90, 65, 800, 900);
    const auto p = MVConfetti::place(bits[r.piece], r.t, 1);
    const auto m = MVConfetti::place(bits[r.piece], r.t, -1);
    // Stops before an empty place is dereferenced.
    ASSERT_TRUE(p && m) << r.seed << "/" << r.piece;
    EXPECT_NEAR(p->x, r.x, 0.001) << r.seed << "/" << r.piece;
    EXPECT_NEAR(m->x, r.mirroredX, 0.001) << r.seed << "/" << r.piece;
    EXPECT_NEAR(p->y, r.y, 0.001) << r.seed << "/" << r.piece;
    EXPECT_NEAR(p->alpha, r.alpha, 0.0001) << r.seed << "/" << r.piece;
  }
  // Ties the cannon rows with seed 21 to the pieces the page really throws.
  EXPECT_EQ(MVConfetti::bits(21, 40, -62, 18, 950, 700), MVConfetti::cannon());
}

TEST(Confetti, VisibilityAndMirror) {
  const auto& b = MVConfetti::burst()[0];
  // At exactly its delay a piece is already visible, still at the origin and unturned.
  const auto start = MVConfetti::place(b, b.delay, 1);
  ASSERT_TRUE(start);
  EXPECT_EQ(start->x, 0);
  EXPECT_EQ(start->y, 0);
  EXPECT_EQ(start->angle, 0);
  EXPECT_NEAR(start->squeeze, std::cos(b.phase), 1e-12);
  EXPECT_EQ(start->alpha, 1);
  // The end is inclusive as well: the piece is still returned, fully faded, and 1 ms later there
  // is none.
  const auto end = MVConfetti::place(b, b.delay + b.life, 1);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->alpha, 0);
  EXPECT_FALSE(MVConfetti::place(b, b.delay + b.life + 1, 1));
  EXPECT_FALSE(MVConfetti::place(b, b.delay - 1, 1));
  EXPECT_FALSE(MVConfetti::place(b, NAN, 1));
  // Mirrored, only the throw changes side: the sway is the same.
  const auto right = *MVConfetti::place(b, b.delay + 200, 1);
  const auto left = *MVConfetti::place(b, b.delay + 200, -1);
  // At 0.2 s the sway has ramped up to half of its full strength, which it reaches at 0.4 s.
  // Adding the two x values cancels the opposite throws and leaves twice the sway.
  const double sway = std::min(0.2 / 0.4, 1.0) * std::sin(5 * 0.2 + b.phase) * b.sway;
  EXPECT_NEAR(right.x + left.x, 2 * sway, 1e-9);
  EXPECT_EQ(right.y, left.y);
}

TEST(Confetti, DrawsOnlyVisiblePieces) {
  auto count = [](double t) {
    ui::testkit::Fixture f;
    ui::Harness h(ui::Canvas([t](ui::GraphicsContext& g, ui::Size) {
                    MVConfetti::draw(MVConfetti::burst(), t, {100, 100}, 1, g);
                  }),
                  f.options({200, 200}));
    return h.displayList().size();
  };
  EXPECT_EQ(count(-1), 0U);
  // Delays stay below 60 and lives below 2600, so no piece can last to 2660.
  EXPECT_EQ(count(2661), 0U);
  // By 1000 every piece has started and, with lives of at least 2100, none has ended.
  EXPECT_EQ(count(1000), 100U);
  // At 5 ms only the pieces with the shortest delays have started.
  EXPECT_LT(count(5), 100U);
}

}  // namespace
}  // namespace MarvaneDesign
