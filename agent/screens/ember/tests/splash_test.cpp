/*
 * Checks the Ember splash at two levels. The first tests call splashWiggle, splashFrame and
 * SplashTrack directly at chosen times and compare the results with figures worked out for an 800
 * by 600 window. The later ones mount EmberSplash in a harness through SplashRig, step a manual
 * clock in 16 ms frames, and look at when onDone fires and what the shared EmberHandoff reports. A
 * test that wants a flight puts its spot on the handoff before it runs any frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "agent/screens/ember/ember_handoff.hpp"
#include "agent/screens/ember/ember_splash.hpp"
#include "agent/screens/ember/splash_layout.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneEmber {
namespace {

using C = SplashCurve;

TEST(SplashTrack, SamplesWithTheCurveOfTheStepItReaches) {
  const SplashTrack empty{};
  EXPECT_EQ(empty.value(5), 0);
  const SplashTrack late{{{570, 0, C::straight()}, {650, 0.06, C::out()}}};
  EXPECT_EQ(late.value(0), 0);             // before the first step: its value
  EXPECT_EQ(late.value(std::nan("")), 0);  // not a number: the first value
  EXPECT_EQ(late.value(1000), 0.06);       // after the last: the last
  const SplashTrack twins{
      {{0, 1, C::straight()}, {100, 2, C::straight()}, {100, 5, C::straight()}}};
  EXPECT_EQ(twins.value(100), 2);  // the first step at that time is reached
  EXPECT_EQ(twins.value(100.5), 5);
  // The peak is looked for every 5 ms because the overshoot lies somewhere before 420, where the
  // track is back at its end value.
  const SplashTrack over{{{0, 0, C::straight()}, {420, 1, C::overshoot()}}};
  double highest = 0;
  for (double t = 0; t <= 420; t += 5) highest = std::max(highest, over.value(t));
  EXPECT_GT(highest, 1.0);  // an overshooting curve passes its end on the way
  EXPECT_NEAR(over.value(420), 1, 1e-9);
}

TEST(SplashTrack, TheWiggleSwingsBackAndForthOnce) {
  EXPECT_EQ(splashWiggle(0), 0);
  EXPECT_EQ(splashWiggle(150), 0);
  // One swing starts at 150 ms and lasts 1500 / 1.7, about 882 ms, so it is over near 1032. A
  // quarter of the way in, near 371 ms, it is at -16; at seven tenths, near 768 ms, it is at 10.
  EXPECT_NEAR(splashWiggle(150 + 0.25 * 1500 / 1.7), -16, 1e-6);
  EXPECT_NEAR(splashWiggle(150 + 0.7 * 1500 / 1.7), 10, 1e-6);
  EXPECT_EQ(splashWiggle(150 + 1500 / 1.7), 0);
  EXPECT_EQ(splashWiggle(5000), 0);
}

TEST(SplashFrame, TheEntranceFromItsFirstToItsLastFrame) {
  const ui::Size size{800, 600};
  const auto first = splashFrame({.t = 0, .size = size});
  EXPECT_EQ(first.mascot.scaleX, 1);
  EXPECT_EQ(first.mascot.scaleY, 1);
  EXPECT_EQ(first.mascot.degrees, 0);
  // The mascot is 176 wide and 548 / 3, about 182.67, high. Centred in 800 by 600 that puts it at
  // x = (800 - 176) / 2 = 312 and y of about 208.67; the word starts 34 below its bottom, near
  // 425.33.
  EXPECT_EQ(first.mascot.x, 312);
  EXPECT_NEAR(first.mascot.y, (600 - 548.0 / 3) / 2, 1e-9);
  EXPECT_TRUE(first.sparkles.empty());
  for (const auto& l : first.letters) {
    EXPECT_EQ(l.opacity, 0);
    EXPECT_EQ(l.scale, 0.86);
    EXPECT_EQ(l.drop, 20);
  }
  EXPECT_NEAR(first.wordTop, (600 - 548.0 / 3) / 2 + 548.0 / 3 + 34, 1e-9);

  const auto hop = splashFrame({.t = 300, .size = size});
  EXPECT_NEAR(hop.mascot.y, first.mascot.y - 16, 1e-9);  // the top of the hop
  ASSERT_EQ(hop.sparkles.size(), 1u);                    // only the first has begun
  EXPECT_NEAR(hop.sparkles[0].centre.x, 400 - 104, 1e-9);

  // 100000 ms is far past the entrance, so the tracks hold their last values.
  const auto last = splashFrame({.t = 100000, .size = size});
  EXPECT_TRUE(last.sparkles.empty());
  for (const auto& l : last.letters) {
    EXPECT_EQ(l.opacity, 1);
    EXPECT_EQ(l.scale, 1);
    EXPECT_EQ(l.drop, 0);
  }
  EXPECT_EQ(last.mascot.scaleX, 1);
}

TEST(SplashFrame, LeavingByFadeOrFlight) {
  const ui::Size size{800, 600};
  EXPECT_NEAR(
      splashFrame({.t = 100000, .L = 110, .leave = SplashLeave::fade, .size = size}).opacity, 0.5,
      1e-9);
  // A fly without a spot: the page and the word go, the mascot stays as it stood.
  const auto lost = splashFrame({.t = 100000, .L = 200, .leave = SplashLeave::fly, .size = size});
  EXPECT_EQ(lost.wordFade, 1);
  EXPECT_LT(lost.background, 1);
  EXPECT_EQ(lost.mascot.x, 312);
  // A spot exactly where the mascot stands, of the size that keeps its scale: only the
  // squash and the fade.
  const double ox = 312, oy = (600 - 548.0 / 3) / 2;
  // A spot's height times 1.4 * 260 / 340, divided by the mascot's 176, is the scale it lands at.
  // Solved for a scale of 1 this gives about 164.4, and the spot's bottom centre is then set on
  // the mascot's own, at x = 312 + 88 = 400.
  const double spotHeight = 176 / (1.4 * 260 / 340);
  const ui::Rect spot(ox + 88 - 50, oy + 548.0 / 3 - spotHeight, 100, spotHeight);
  const auto landed = splashFrame({.t = 100000,
                                   .L = 1000,
                                   .leave = SplashLeave::fly,
                                   .size = size,
                                   .spot = spot,
                                   .box = ui::Rect(0, 0, 800, 600)});
  EXPECT_NEAR(landed.mascot.x, ox, 1e-9);
  EXPECT_NEAR(landed.mascot.y, oy, 1e-9);
  EXPECT_NEAR(landed.mascot.scaleX, 1, 1e-9);
  EXPECT_EQ(landed.mascot.opacity, 0);
  // A spot elsewhere: the mascot's bottom centre travels to the spot's.
  const ui::Rect far(100, 50, 60, 80);
  // The spot's bottom centre is (100 + 60 / 2, 50 + 80) = (130, 130). The scale comes to about
  // 0.487, yet the checks add the unscaled 88 and 548 / 3, because x and y place the unscaled box
  // and the shrinking keeps its bottom centre fixed.
  const auto there = splashFrame({.t = 100000,
                                  .L = 1000,
                                  .leave = SplashLeave::fly,
                                  .size = size,
                                  .spot = far,
                                  .box = ui::Rect(0, 0, 800, 600)});
  const double k = 80 * 1.4 * 260 / 340 / 176;
  EXPECT_NEAR(there.mascot.scaleX, k, 1e-9);
  EXPECT_NEAR(there.mascot.x + 88, 130, 1e-9);
  EXPECT_NEAR(there.mascot.y + 548.0 / 3, 130, 1e-9);
}

// Runs the splash on the manual clock in 16 ms frames until it is done or `seconds` passed.
enum class Motion : bool { full, reduced };

// The harness is declared last so that it is destroyed first. Taking the splash down can still
// call onDone, which writes done and doneAt and reads the clock in f, so those have to be alive at
// that moment.
struct SplashRig {
  ui::testkit::Fixture f;
  std::shared_ptr<EmberHandoff> handoff = std::make_shared<EmberHandoff>();
  int done = 0;
  // The clock's seconds at the latest onDone; -1 means it has not fired.
  double doneAt = -1;
  // Gathered after each frame, because the handoff stops flying once the flight is over and a look
  // at the end would miss it.
  bool everFlying = false;
  std::unique_ptr<ui::Harness> h;

  explicit SplashRig(bool intoToday, Motion motion = Motion::full) {
    ui::EnvironmentValues env;
    env.reduceMotion = motion == Motion::reduced;
    env.set<emberHandoff>(handoff);
    // The callback keeps this, so a rig has to stay where it was constructed.
    h = std::make_unique<ui::Harness>(ui::View(EmberSplash{.intoToday = intoToday,
                                                           .onDone =
                                                               [this] {
                                                                 ++done;
                                                                 doneAt = f.clock.now();
                                                               }})
                                          .accessibilityIdentifier("splash"),
                                      f.options({800, 600}, env));
    h->update();
  }
  // Runs whole frames, so it can go slightly past the time asked for: 0.1 takes seven frames,
  // 0.112 s.
  void runFor(double seconds) {
    for (double t = 0; t < seconds; t += 0.016) {
      f.clock.advance(0.016);
      h->update();
      everFlying = everFlying || handoff->flying();
    }
  }
};

TEST(EmberSplash, WithoutTheEntranceItFadesAssoonAsTheThreadRunsSmoothly) {
  SplashRig rig(false);
  EXPECT_TRUE(rig.handoff->splashing());
  // One second is ample: three frames make 48 ms, and the 220 ms fade ends on its fourteenth
  // frame, at 224 ms, so the end comes near 0.272 s.
  rig.runFor(1.0);
  EXPECT_EQ(rig.done, 1);
  // Three smooth frames, then 220 ms of fade.
  EXPECT_NEAR(rig.doneAt, 0.048 + 0.224, 0.02);
  EXPECT_FALSE(rig.everFlying);
  EXPECT_FALSE(rig.handoff->splashing());
}

TEST(EmberSplash, FliesToASpotInsideItAndEndsOnce) {
  SplashRig rig(true);
  rig.handoff->setSpot(ui::Rect(100, 100, 60, 80));
  rig.runFor(4.0);
  EXPECT_EQ(rig.done, 1);
  EXPECT_TRUE(rig.everFlying);
  EXPECT_FALSE(rig.handoff->flying());
  // settle, 1250 ms of entrance, settle again, a 1000 ms fly.
  EXPECT_NEAR(rig.doneAt, 0.048 + 1.25 + 0.048 + 1.0, 0.05);
  rig.h->tap(ui::Query::testId("splash"));
  EXPECT_EQ(rig.done, 1);  // taps after the end change nothing
}

TEST(EmberSplash, WithoutASpotItWaitsUpTo1850MsThenFades) {
  SplashRig rig(true);
  // With no spot the wait lasts 600 ms beyond the 1250 ms entrance, which puts the end near 2.166
  // s.
  rig.runFor(4.0);
  EXPECT_EQ(rig.done, 1);
  EXPECT_NEAR(rig.doneAt, 0.048 + 1.85 + 0.048 + 0.22, 0.05);
}

TEST(EmberSplash, UnderReducedMotionItNeverFlies) {
  SplashRig rig(true, Motion::reduced);
  // The spot is there, so it is the motion setting alone that turns the flight into a fade, and
  // the end comes near 1.566 s rather than the 2.346 s of a flight.
  rig.handoff->setSpot(ui::Rect(100, 100, 60, 80));
  rig.runFor(4.0);
  EXPECT_EQ(rig.done, 1);
  EXPECT_NEAR(rig.doneAt, 0.048 + 1.25 + 0.048 + 0.22, 0.05);
}

TEST(EmberSplash, ATapWhileLeavingEndsAtOnce) {
  SplashRig rig(false);
  // The 0.112 s this runs lies between the 0.048 s of settling and the end near 0.272 s.
  rig.runFor(0.1);  // settled and fading
  ASSERT_EQ(rig.done, 0);
  rig.h->tap(ui::Query::testId("splash"));
  EXPECT_EQ(rig.done, 1);
}

TEST(EmberSplash, TakenAwayBeforeItsEndItStillEnds) {
  SplashRig rig(true);
  rig.runFor(0.5);
  ASSERT_EQ(rig.done, 0);
  // Destroys the view in the middle of its entrance, while the handoff and the counters live on in
  // the rig to be checked.
  rig.h.reset();
  EXPECT_EQ(rig.done, 1);
  EXPECT_FALSE(rig.handoff->splashing());
  EXPECT_FALSE(rig.handoff->flying());
}

}  // namespace
}  // namespace MarvaneEmber
