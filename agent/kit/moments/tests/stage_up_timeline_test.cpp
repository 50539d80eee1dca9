/*
 * Pins the stage-up timeline by sampling its static time functions at chosen milliseconds and
 * comparing the results with fixed numbers. One test covers the pose, one the face with its flags,
 * one the smaller effects and one the geometry. No clock runs and the tests share no state, so a
 * line can be changed alone. Many samples sit on or just beside a phase boundary, where a wrong
 * comparison would show first.
 */
#include "agent/kit/moments/stage_up_timeline.hpp"

#include <gtest/gtest.h>

namespace MarvaneDesign {
namespace {

// Compares with a tolerance because the poses are computed in floating point. The time is streamed
// so that a failing row of the table names its instant.
void expectMove(const MVStageUpMove& got, const MVStageUpMove& want, double t) {
  EXPECT_NEAR(got.scaleX, want.scaleX, 1e-9) << t;
  EXPECT_NEAR(got.scaleY, want.scaleY, 1e-9) << t;
  EXPECT_NEAR(got.dx, want.dx, 1e-9) << t;
  EXPECT_NEAR(got.dy, want.dy, 1e-9) << t;
  EXPECT_NEAR(got.rotation, want.rotation, 1e-9) << t;
  EXPECT_NEAR(got.alpha, want.alpha, 1e-9) << t;
}

TEST(StageUpTimeline, MovesAtTheShowsInstants) {
  struct Row {
    double t;
    MVStageUpMove move;
  };
  // Empty braces stand for a default-constructed move. The times -30 and 9000 check that the ends
  // of the timeline are held.
  const Row rows[] = {
      {-30, {0.4, 0.4, 0, 22, 0, 0}},
      {0, {0.4, 0.4, 0, 22, 0, 0}},
      {460, {0.98, 1.03, 0, -10, 0, 1}},
      {570, {}},
      {649.99, {}},
      {1150, {1.1, 0.84, 0, 0, 0, 1}},
      {1550, {1.14, 0.86, 0, 0, 0, 1}},
      {1800, {}},
      {9000, {}},
  };
  for (const auto& r : rows) expectMove(MVStageUpMotion::move(r.t), r.move, r.t);
  EXPECT_NEAR(MVStageUpMotion::move(60).alpha, 0.5, 1e-12);
  EXPECT_NEAR(MVStageUpMotion::move(120).alpha, 1, 1e-12);
  // Half way between the 1150 and 1550 rows, which both have no offset.
  EXPECT_NEAR(MVStageUpMotion::move(1350).dy, -64, 1e-9);
  // The charge trembles on the page time: at 1000 ms, 0.4 + 2.2 × 0.7 points × sin(110).
  EXPECT_NEAR(MVStageUpMotion::move(1000).dx, 1.94 * std::sin(110.0), 1e-9);
}

TEST(StageUpTimeline, BeatsByPhase) {
  using F = MVStageUpBeat::Face;
  EXPECT_EQ(MVStageUpMotion::beat(0), (MVStageUpBeat{F::happy}));
  EXPECT_EQ(MVStageUpMotion::beat(350), (MVStageUpBeat{F::surprised}));
  // A hundredth of a millisecond before 1150 still gives the earlier face, so the new phase
  // includes its own first instant.
  EXPECT_EQ(MVStageUpMotion::beat(1149.99), (MVStageUpBeat{F::determined}));
  EXPECT_EQ(MVStageUpMotion::beat(1150), (MVStageUpBeat{F::excited, true, true, false}));
  EXPECT_EQ(MVStageUpMotion::beat(1550), (MVStageUpBeat{F::joy, true, true, false}));
  EXPECT_EQ(MVStageUpMotion::beat(2600), MVStageUpBeat::settled());
  EXPECT_EQ(MVStageUpMotion::beat(4500), MVStageUpBeat::settled());
}

TEST(StageUpTimeline, ShakeGrowSlamAndBounce) {
  EXPECT_EQ(MVStageUpMotion::shake(1100), 0);
  EXPECT_NEAR(MVStageUpMotion::shake(1150), 0, 1e-12);
  EXPECT_EQ(MVStageUpMotion::shake(1411), 0);
  EXPECT_GT(std::abs(MVStageUpMotion::shake(1170)), 1);
  EXPECT_EQ(MVStageUpMotion::grow(1000).scale, 1);
  EXPECT_NEAR(MVStageUpMotion::grow(1150).scale, 0.9, 1e-12);
  EXPECT_NEAR(MVStageUpMotion::grow(1150).tilt, -5, 1e-12);
  EXPECT_NEAR(MVStageUpMotion::grow(1580).scale, 1, 1e-12);
  EXPECT_EQ(MVStageUpMotion::slam(1700).scale, 2);
  EXPECT_EQ(MVStageUpMotion::slam(1700).opacity, 0);
  EXPECT_NEAR(MVStageUpMotion::slam(1745).opacity, 0.5, 1e-12);
  EXPECT_EQ(MVStageUpMotion::slam(2040).scale, 1);
  EXPECT_EQ(MVStageUpMotion::bounce(2300).rise, 80);
  EXPECT_NEAR(MVStageUpMotion::bounce(2300).scale, 0.9, 1e-12);
  EXPECT_EQ(MVStageUpMotion::bounce(2300).opacity, 0);
  EXPECT_EQ(MVStageUpMotion::bounce(2400).opacity, 1);
  EXPECT_NEAR(MVStageUpMotion::bounce(2520).rise, -8, 1e-12);
  // The second argument is the start: 100 ms before it gives 0, and 300 ms after it gives 1.
  EXPECT_EQ(MVStageUpMotion::arrival(1400, 1500), 0);
  EXPECT_EQ(MVStageUpMotion::arrival(1800, 1500), 1);
}

TEST(StageUpTimeline, Geometry) {
  EXPECT_EQ(MVStageUpGeometry::burstOrigin(200, 300, 1), (ui::Point{100, 60}));
  const auto p = MVStageUpGeometry::burstOrigin(200, 300, MVStageUpGeometry::confettiRise);
  EXPECT_NEAR(p.y, 98.4, 1e-9);
  EXPECT_EQ(MVStageUpGeometry::artScale(130), 0.5);
}

}  // namespace
}  // namespace MarvaneDesign
