// The full-size confetti: a burst from a point and two mirrored cannons, drawn from the time
// since they began and nothing before.

#include <gtest/gtest.h>

#include <cmath>

#include "agent/kit/moments/confetti.hpp"
#include "agent/screens/challenge_cards/confetti_burst.hpp"
#include "agent/screens/challenge_cards/confetti_cannons.hpp"
#include "agent/screens/challenge_cards/tests/drawn_items.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using MarvaneDesign::MVConfetti::burst;
using MarvaneDesign::MVConfetti::cannon;

std::size_t visibleAt(const std::vector<MarvaneDesign::MVConfettiBit>& bits, double ms) {
  std::size_t n = 0;
  for (const auto& b : bits) n += MarvaneDesign::MVConfetti::place(b, ms, 1).has_value();
  return n;
}

TEST(ConfettiViewsTest, ABurstDrawsItsVisiblePiecesFromItsOriginAndNothingBefore) {
  for (const double t : {-0.5, std::nan(""), 0.0, 0.6}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVConfettiBurst{.t = t, .origin = {0.5, 0.25}}, {.size = {400, 400}});
    const auto fills = testing::drawnFills(h);
    const std::size_t expected = t >= 0 ? visibleAt(burst(), t * 1000) : 0;
    EXPECT_EQ(fills.size(), expected) << t;
    if (t == 0)
      for (const auto& d : fills) {
        EXPECT_NEAR(d.bounds.midX(), 200, 20);
        EXPECT_NEAR(d.bounds.midY(), 100, 20);
      }
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
}

TEST(ConfettiViewsTest, TheCannonsFireTheSameSetFromBothEdgesMirrored) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVConfettiCannons{.t = 0.5}, {.size = {400, 400}});
  const auto fills = testing::drawnFills(h);
  const std::size_t one = visibleAt(cannon(), 500);
  ASSERT_EQ(fills.size(), 2 * one);
  // Each piece stands where the kit places it, from the left edge as thrown and from the
  // right edge with its speed across mirrored, both 0.42 of the way down.
  std::size_t k = 0;
  for (const double dir : {1.0, -1.0})
    for (const auto& bit : cannon())
      if (const auto p = MarvaneDesign::MVConfetti::place(bit, 500, dir)) {
        EXPECT_NEAR(fills[k].bounds.midX(), (dir > 0 ? 0 : 400) + p->x, 1e-6) << k;
        EXPECT_NEAR(fills[k].bounds.midY(), 0.42 * 400 + p->y, 1e-6) << k;
        ++k;
      }
  ui::Harness before = f.show(MVConfettiCannons{.t = -1}, {.size = {400, 400}});
  EXPECT_TRUE(testing::drawnFills(before).empty());
}

// Laid over a control as the layer asks of a view that lets taps through (its own frame would
// take them otherwise), the burst leaves the control pressable.
TEST(ConfettiViewsTest, OverAControlTheBurstLetsItsTapsThrough) {
  ui::testkit::ViewFixture f;
  int taps = 0;
  ui::Harness h =
      f.show(ui::ZStack({ui::Button(ui::View(ui::Color::white()).frame(200, 200), [&] { ++taps; }),
                         ui::View(MVConfettiBurst{.t = 0.5}).allowsHitTesting(false)}),
             {.size = {200, 200}});
  h.input().pointerDown({100, 150}, 0);
  h.input().pointerUp({100, 150}, 0.05);
  h.update();
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace MarvaneChallengeCards
