// The keep-it and try-it motion tables: poses, faces, rings and tracks; the spark and passed
// frames; the try-it set-up frames, stagger windows, roll and bumps; and the clock's text.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "agent/kit/onboarding/keep_it_motion.hpp"
#include "agent/kit/onboarding/motion_kit.hpp"
#include "agent/kit/onboarding/try_it_motion.hpp"

namespace MarvaneDesign {
namespace {

using P = MVKeepItMotion::Phase;
using Face = stories::MVFace;
using Gesture = stories::MVGesture;

// Compares with a tolerance because the poses come out of easing arithmetic. The label tells which
// call failed, since a failure is reported at these shared lines.
void expectPose(MVKeepItPose got, MVKeepItPose want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-9) << what;
  EXPECT_NEAR(got.y, want.y, 1e-9) << what;
  EXPECT_NEAR(got.sx, want.sx, 1e-9) << what;
  EXPECT_NEAR(got.sy, want.sy, 1e-9) << what;
}

// Each phase is sampled at its start, its end or on both sides of a switch. Saved, busy and
// released idle share one pose at time 0 when the flag is true, lifted by 2 and scaled to 1.025,
// so moving from one phase to the next causes no jump.
TEST(KeepItMotion, PosesFacesAndRings) {
  expectPose(MVKeepItMotion::pose(P::saved, true, 450), {0, -28, 1, 1}, "saved at the top");
  expectPose(MVKeepItMotion::pose(P::saved, true, 0), {0, -2, 1.025, 1.025}, "saved at 0");
  expectPose(MVKeepItMotion::pose(P::busy, true, 0), {0, -2, 1.025, 1.025}, "busy, was busy");
  expectPose(MVKeepItMotion::pose(P::busy, false, 0), {0, 0, 1, 1}, "busy from rest");
  // Idle that was not busy before has nothing to let go of, so it is at rest at the start and long
  // afterwards.
  for (double t : {0.0, 100.0, 5000.0})
    expectPose(MVKeepItMotion::pose(P::idle, false, t), {0, 0, 1, 1}, "idle");
  expectPose(MVKeepItMotion::pose(P::idle, true, 0), {0, -2, 1.025, 1.025}, "idle released");
  expectPose(MVKeepItMotion::pose(P::idle, true, 260), {0, 0, 1, 1}, "idle let go");
  expectPose(MVKeepItMotion::pose(P::failed, false, 400), {0, 0, 1, 1}, "failed shake over");
  expectPose(MVKeepItMotion::pose(P::guest, false, 520), {0, 0, 1, 1}, "guest wiggle over");
  // Guards the check at 400 above, which a failed phase that never moved would also pass.
  EXPECT_NE(MVKeepItMotion::pose(P::failed, false, 100).x, 0);
  // Faces switch on an exact millisecond, and the new face already holds at the boundary itself:
  // 649 is still oops, 650 is happy.
  EXPECT_EQ(MVKeepItMotion::face(P::failed, 649), Face::oops);
  EXPECT_EQ(MVKeepItMotion::face(P::failed, 650), Face::happy);
  EXPECT_EQ(MVKeepItMotion::face(P::saved, 119), Face::determined);
  EXPECT_EQ(MVKeepItMotion::face(P::saved, 120), Face::joy);
  EXPECT_EQ(MVKeepItMotion::face(P::guest, 0), Face::love);
  // A ring that starts at 60 lasts 650 ms, so 385 is its middle: (385 - 60) / 650 = 0.5. Both end
  // points give -1, the value that stands for no ring.
  EXPECT_EQ(MVKeepItMotion::ring(60, 60), -1);
  EXPECT_NEAR(MVKeepItMotion::ring(385, 60), 0.5, 1e-12);
  EXPECT_EQ(MVKeepItMotion::ring(710, 60), -1);
  EXPECT_EQ(MVKeepItMotion::text(P::guest), "guest");
  // A track without keys yields 0 instead of reading a missing first key.
  EXPECT_EQ(MVKeepItMotion::track({}, 5), 0);
}

TEST(TryItMotion, TheSparkFallsLandsAndSettles) {
  const MVSparkFrame f0 = MVTryItMotion::spark(0);
  EXPECT_EQ(f0.face, Face::happy);
  EXPECT_EQ(f0.kipY, 10);
  EXPECT_EQ(f0.kipAlpha, 0);
  EXPECT_EQ(f0.sparkDy, -150);
  EXPECT_EQ(f0.sparkTurn, -200);
  EXPECT_EQ(f0.sparkScaleX, 1.8);
  EXPECT_EQ(f0.sparkScaleY, 1.8);
  EXPECT_EQ(f0.ripple, -1);
  EXPECT_EQ(f0.specks, -1);
  EXPECT_EQ(f0.glow + f0.line + f0.tag + f0.tagAlpha + f0.flare + f0.sparkAlpha, 0);
  const MVSparkFrame landed = MVTryItMotion::spark(700);
  // The fall shrinks the spark from 1.8 towards 1, and at 700 that easing is a third of the way
  // through. The landing squash multiplies on top, 1.25 wide and 0.8 high, which keeps the area
  // since 1.25 × 0.8 = 1.
  const double q = 1 + 0.8 * (1 - MVCurve::standard.value(1.0 / 3));
  EXPECT_EQ(landed.sparkDy, 0);
  EXPECT_NEAR(landed.sparkScaleX, q * 1.25, 1e-12);
  EXPECT_NEAR(landed.sparkScaleY, q * 0.8, 1e-12);
  EXPECT_EQ(landed.ripple, -1);
  EXPECT_EQ(landed.specks, -1);
  const MVSparkFrame end = MVTryItMotion::spark(1900);
  // Comparing whole frames shows that nothing is still moving at 1900, including fields not listed
  // below.
  EXPECT_EQ(end, MVTryItMotion::spark(MVTime::settled));
  EXPECT_EQ(end.face, Face::happy);
  EXPECT_EQ(end.kipY, 0);
  EXPECT_EQ(end.flare, 1);
  EXPECT_EQ(end.tag, 1);
  EXPECT_EQ(end.sparkAlpha, 0);
  EXPECT_EQ(end.trailAlpha, 0);
}

// Face and gesture change together at 760, before the check, which is still 0 at 799.
TEST(TryItMotion, ThePassedHeroPushesThenTurnsProud) {
  EXPECT_EQ(MVTryItMotion::passed(759).face, Face::firm);
  EXPECT_EQ(MVTryItMotion::passed(759).gesture, Gesture::stop);
  EXPECT_EQ(MVTryItMotion::passed(760).face, Face::proud);
  EXPECT_EQ(MVTryItMotion::passed(760).gesture, Gesture::idle);
  EXPECT_EQ(MVTryItMotion::passed(799).check, 0);
  EXPECT_NEAR(MVTryItMotion::passed(280).push, 6, 1e-12);
  const MVPassedFrame end = MVTryItMotion::passed(MVTime::settled);
  EXPECT_EQ(end.push, 0);
  EXPECT_EQ(end.check, 1);
  EXPECT_EQ(end.labelX, 0);
  EXPECT_EQ(end.ring1, -1);
}

TEST(TryItMotion, SetUpFramesWindowsAndBumps) {
  // The block scene runs in order: the face turns worried at 700 with the shake starting from 0,
  // and the badge is still absent at 759 but visible by 900.
  const MVShieldFrame block699 = MVTryItMotion::shieldBlock(699);
  EXPECT_EQ(block699.face, Face::thinking);
  EXPECT_EQ(block699.gesture, Gesture::think);
  EXPECT_EQ(MVTryItMotion::shieldBlock(700).face, Face::worried);
  EXPECT_EQ(MVTryItMotion::shieldBlock(700).shake, 0);
  EXPECT_EQ(MVTryItMotion::shieldBlock(759).badge, 0);
  EXPECT_GT(MVTryItMotion::shieldBlock(900).badge, 0);
  // A negative hop starts the mascot below its resting place, because MVShield subtracts hop from
  // the vertical offset.
  EXPECT_EQ(MVTryItMotion::shieldOn(0).hop, -10);
  EXPECT_EQ(MVTryItMotion::shieldOn(360).hop, 0);
  // Up to 399 the step still looks like one that waits its turn, with no ring and no trace of the
  // refusal.
  const MVStepFrame d = MVTryItMotion::stepDenied(399);
  EXPECT_EQ(d.ring, -1);
  EXPECT_EQ(d.later, 1);
  EXPECT_EQ(d.denied, 0);
  EXPECT_EQ(MVTryItMotion::stepDenied(2000).denied, 1);
  // Indexes outside the table are held to its ends: -2 behaves as 0 and 9 as 3. The times are
  // picked so that the compared items are checked at the same instant.
  EXPECT_EQ(MVTryItMotion::staggerWide(-2, 500), MVTryItMotion::staggerWide(0, 500));
  EXPECT_EQ(MVTryItMotion::staggerWide(9, 1300), MVTryItMotion::staggerWide(3, 1300));
  EXPECT_EQ(MVTryItMotion::staggerWide(3, 1450), 1);
  EXPECT_EQ(MVTryItMotion::staggerNarrow(3, 400), 0);
  EXPECT_EQ(MVTryItMotion::staggerRows(1, 295), 0);
  EXPECT_EQ(MVTryItMotion::staggerRows(7, 800), 1);
  EXPECT_EQ(MVTryItMotion::enterAfter(true, 500), 0);
  EXPECT_EQ(MVTryItMotion::enterAfter(false, 720), 1);
  EXPECT_EQ(MVTryItMotion::roll(-900), MVTryItMotion::roll(100));
  EXPECT_EQ(MVTryItMotion::roll(1280), 1);
  EXPECT_EQ(MVTryItMotion::roll(5999), 1);
  EXPECT_NEAR(MVTryItMotion::bump(640), 8, 1e-12);
  EXPECT_EQ(MVTryItMotion::bump(450), 0);
  EXPECT_NEAR(MVTryItMotion::jolt(190), 12, 1e-12);
  // The buzz belongs to the landing frame, where spark(700) has just reached a fall distance of 0.
  // The two times have to move together.
  EXPECT_EQ(MVTryItMotion::landRumble().buzzes.front().at, 700);
  EXPECT_EQ(MVTryItMotion::passRumble().buzzes.back().at, 800);
  EXPECT_EQ(MVTryItMotion::blockRumble().buzzes.size(), 2u);
}

// Parts of a second are dropped, not rounded, so 999 ms still reads zero. 3,723,000 ms is 3723 s,
// or 3600 + 120 + 3. Hours have at least two digits and neither wrap at a day nor stop at 99; 25
// years is 25 × 365 × 24 = 219000 hours. Negative input and NaN read as zero.
TEST(TryItMotion, ClockTextCountsWholeSecondsIn64Bits) {
  const struct {
    double ms;
    const char* text;
  } cases[] = {
      {0, "00:00:00"},
      {999, "00:00:00"},
      {-5000, "00:00:00"},
      {3'723'000, "01:02:03"},
      {3'599'999, "00:59:59"},
      {360'000'000, "100:00:00"},
      // 25 years: more seconds than a 32-bit int holds.
      {25.0 * 365 * 86400 * 1000, "219000:00:00"},
      {std::nan(""), "00:00:00"},
      {-std::numeric_limits<double>::infinity(), "00:00:00"},
  };
  // The cases have no names, so the input is printed to identify a failing one.
  for (const auto& c : cases) EXPECT_EQ(MVTryItMotion::clockText(c.ms), c.text) << c.ms;
  // For input too large to show as a time, the test asks just for some text and leaves the digits
  // open.
  EXPECT_FALSE(MVTryItMotion::clockText(std::numeric_limits<double>::infinity()).empty());
  EXPECT_FALSE(MVTryItMotion::clockText(1e300).empty());
}

}  // namespace
}  // namespace MarvaneDesign
