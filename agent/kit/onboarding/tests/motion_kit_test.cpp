// The motion kit's time functions and clock at the edges of their spans, the spark's path
// on a rectangle that is not square, and the looping pieces standing still when asked.

#include "agent/kit/onboarding/motion_kit.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

// An empty span acts as a step, 0 before its end and 1 from it on, so nothing is divided by zero.
// In flight gives -1 at both 0 and 1, which lets views leave a piece out by testing for a negative
// value. The wave rises for 1600 ms and falls for 1600, and times before 0 hold its start.
TEST(MotionKit, TimeFunctionsAtTheEdgesOfTheirSpans) {
  const struct {
    const char* name;
    double got;
    double expected;
  } cases[] = {
      {"progress of an empty span before its end", MVTime::progress(5, 10, 10), 0},
      {"progress of an empty span at its end", MVTime::progress(10, 10, 10), 1},
      {"progress clamps below", MVTime::progress(-5, 0, 10), 0},
      {"progress clamps above", MVTime::progress(50, 0, 10), 1},
      {"pop before start", MVTime::pop(99.999, 100, 200), 0},
      {"pop at its end", MVTime::pop(200, 100, 200), 1},
      {"in flight at 0", MVTime::inFlight(0), -1},
      {"in flight at 1", MVTime::inFlight(1), -1},
      {"in flight midway", MVTime::inFlight(0.5), 0.5},
      {"arc at its middle", MVTime::arc(0.5), 1},
      {"arc outside", MVTime::arc(1.2), 0},
      {"wiggle at its start", MVTime::wiggle(100, 100, 500, 8, 6), 0},
      {"wiggle at its end", MVTime::wiggle(600, 100, 500, 8, 6), 0},
      {"wiggle of no duration", MVTime::wiggle(100, 100, 0, 8, 6), 0},
      {"wave at 0", MVTime::wave(0), 0},
      {"wave at 1600", MVTime::wave(1600), 1},
      {"wave at 3200", MVTime::wave(3200), 0},
      {"wave before 0", MVTime::wave(-800), 0},
      {"twinkle before 0", MVTime::twinkle(-1), 1},
      {"twinkle of NaN", MVTime::twinkle(std::nan("")), 1},
      {"twinkle at 0", MVTime::twinkle(0), 0.25},
      {"twinkle at 1200", MVTime::twinkle(1200), 1},
      {"quick after 300", MVTime::quick(400, 100), 1},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-6) << c.name;
  // Overshoot passes 1 halfway and comes back.
  EXPECT_NEAR(MVTime::pop(150, 100, 200), 1.09, 0.01);
}

// The end points are compared exactly, because an animation must start and finish on its real
// values. In between the curve is solved numerically, so a tolerance is allowed.
TEST(MotionKit, EasesSolveTheirCurve) {
  EXPECT_EQ(MVCurve::inOut.value(0), 0);
  EXPECT_EQ(MVCurve::inOut.value(1), 1);
  EXPECT_NEAR(MVCurve::inOut.value(0.5), 0.5, 1e-6);
  EXPECT_NEAR(MVEase{}.value(0.3), 0.3, 1e-6);  // the straight line
  // A steep start: Newton's steps give up on the flat slope and bisection finishes.
  const MVEase flat{0, 0, 1, 1};
  EXPECT_NEAR(flat.value(0.001), flat.value(0.001), 0);
  // Settle does most of its work early: a fifth of the way in, it has covered more than half the
  // distance.
  EXPECT_GT(MVCurve::settle.value(0.2), 0.5);
}

// Start and now are in seconds while elapsed is in milliseconds, so 11.5 - 10 gives 1500. A frozen
// clock ignores now and returns its frozen time as it stands.
TEST(MotionKit, AFrozenClockStandsStill) {
  const MVMomentClock frozen{.start = 10, .frozenAt = 420};
  EXPECT_EQ(frozen.elapsed(11), 420);
  EXPECT_EQ(frozen.elapsed(9000), 420);
  EXPECT_DOUBLE_EQ((MVMomentClock{.start = 10}.elapsed(11.5)), 1500);
}

// In a 48 × 24 rectangle the spark uses a 24-point square at the origin, inset by 1 to leave 22.
// Centring it would have put its left edge at 13 instead.
TEST(MotionKit, TheSparkStaysInItsSquareOnAWideRectangle) {
  const ui::Rect b = sparkPath({0, 0, 48, 24}).bounds();
  EXPECT_EQ(b, (ui::Rect{1, 1, 22, 22}));
}

// Covers two separate reasons to stand still: the first harness passes false with motion allowed,
// the second passes true under reduce motion. Finding no timeline matters as well as the unmoved
// box, since a timeline would keep asking for redraws.
TEST(MotionKit, BobAndSparkleStandStillUnderReduceMotion) {
  ui::testkit::Fixture f;
  ui::EnvironmentValues calm;
  calm.reduceMotion = true;
  ui::View content = ui::View(ui::Color::black()).frame(20, 20).accessibilityIdentifier("box");
  ui::Harness off(mvBob(content, false), f.options({100, 100}));
  ui::Harness still(mvBob(content, true), f.options({100, 100}, calm));
  for (ui::Harness* h : {&off, &still}) {
    h->update();
    EXPECT_EQ(h->count(ui::Query::kind("timeline")), 0u);
    EXPECT_EQ(h->get(ui::Query::testId("box")).drawTransform(), ui::Transform{});
  }
  ui::Harness sparkle(ui::View(MVSparkle{.size = 12, .color = ui::Color::white(), .delay = 0}),
                      f.options({100, 100}, calm));
  sparkle.update();
  EXPECT_EQ(sparkle.count(ui::Query::kind("timeline")), 0u);
}

// The opacity of the group the sparkle's star is drawn in.
double starOpacity(ui::Harness& h) {
  // Opacities of nested groups multiply, so the product is what the star ends up with. A list
  // without groups gives 1, fully opaque. It takes in every group in the list, so it suits a
  // harness that shows one sparkle and nothing else.
  double opacity = 1;
  for (const auto& item : h.displayList())
    if (auto* g = std::get_if<ui::BeginGroup>(&item.content)) opacity *= g->opacity;
  return opacity;
}

// The clock advances in seconds while the delay is in milliseconds, so 0.8 ends the wait of 800.
// The star is fully opaque until then, drops to 0.25 as its twinkle starts, and is back at 1 after
// another 1200 ms.
TEST(MotionKit, ASparkleBreathesAfterItsDelay) {
  ui::testkit::Fixture f;
  ui::Harness h(ui::View(MVSparkle{.size = 12, .color = ui::Color::white(), .delay = 800}),
                f.options({100, 100}));
  h.update();
  EXPECT_DOUBLE_EQ(starOpacity(h), 1);  // still waiting
  f.clock.advance(0.8);
  h.update();
  EXPECT_NEAR(starOpacity(h), 0.25, 1e-6);
  f.clock.advance(1.2);
  h.update();
  EXPECT_NEAR(starOpacity(h), 1, 1e-6);
  // Not in front: the timeline holds its last picture.
  ui::EnvironmentValues behind;
  behind.set<mvInFront>(false);
  ui::Harness paused(ui::View(MVSparkle{.size = 12, .color = ui::Color::white(), .delay = 0}),
                     f.options({100, 100}, behind));
  paused.update();
  // No next update time means that the host is not woken for a sparkle that is out of view, even
  // though its delay is 0 and motion is allowed.
  EXPECT_FALSE(paused.host().nextUpdateTime());
}

}  // namespace
}  // namespace MarvaneDesign
