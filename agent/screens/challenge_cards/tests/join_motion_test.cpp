// The join key's curves and its phase clock.

#include "agent/screens/challenge_cards/join_motion.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace MarvaneChallengeCards {
namespace {

namespace JoinCurve = MVJoinMotion;
using JoinPhase = MVJoinPhase;

// Checks the join key's animation in two halves: pure curves that turn elapsed milliseconds into
// opacity, offset, scale or tint, and the clock that supplies those milliseconds. Recording a
// phase yields a clock with its start in seconds and a memory of the phase before; settling marks
// that run as finished; joinElapsedMs then reduces clock, shown phase and current time to the one
// number the curves take. The end times must agree across both halves, because a settled clock
// reports a fixed end time and the curves have to be at rest there.
TEST(JoinMotionTest, PopShakeTickAndWordsFollowTheirCurves) {
  struct Case {
    double e;
    double pop, shake, tick, tickScale, words;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The tick starts at 200 ms and eases out over 260, so at 300 it is 100/260 of the way. Its
  // scale starts with it but takes 300, which is why it is still moving at 460 when the tick is
  // whole. The words start at 270 and take 220, giving 30/220 and 190/220. The shake swings up to
  // 9 either way and dies out by 460. A NaN time draws the first picture.
  const Case cases[] = {
      {0, 1, 0, 0, 0.5, 0},
      {300, 1 + 0.825 * 0.08, (1 - 300.0 / 460) * std::sin(7 * std::numbers::pi * 300 / 460) * 9,
       1 - std::pow(1 - 100.0 / 260, 3),
       0.5 + 0.5 * (1 + 2.7 * std::pow(-2.0 / 3, 3) + 1.7 * std::pow(-2.0 / 3, 2)),
       1 - std::pow(1 - 30.0 / 220, 3)},
      {460, 1, 0, 1, 0.5 + 0.5 * (1 + 2.7 * std::pow(-2.0 / 15, 3) + 1.7 * std::pow(2.0 / 15, 2)),
       1 - std::pow(1 - 190.0 / 220, 3)},
      {1300, 1, 0, 1, 1, 1},
      {nan, 1, 0, 0, 0.5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(JoinCurve::pop(c.e), c.pop, 1e-12) << c.e;
    EXPECT_NEAR(JoinCurve::shake(c.e), c.shake, 1e-12) << c.e;
    EXPECT_NEAR(JoinCurve::tick(c.e), c.tick, 1e-12) << c.e;
    EXPECT_NEAR(JoinCurve::tickScale(c.e), c.tickScale, 1e-12) << c.e;
    EXPECT_NEAR(JoinCurve::words(false, c.e).opacity, c.words, 1e-12) << c.e;
    EXPECT_NEAR(JoinCurve::words(false, c.e).offset, (1 - c.words) * 8, 1e-12) << c.e;
  }
  EXPECT_EQ(JoinCurve::words(true, 0).opacity, 1);
  // At 430 ms the scale is 230/300 through its run, which works out at about 1.03.
  EXPECT_GT(JoinCurve::tickScale(430), 1);  // overshoots before it settles
}

TEST(JoinMotionTest, TheFaceTintFlashesRedOrTurnsGreen) {
  struct Case {
    JoinPhase phase;
    bool reduce;
    double e;
    double tint;
  };
  // A failure rises to 0.85, holds, and fades to nothing by 640 ms, so 0.425 is half way on either
  // side. A join stays green: at 250 ms it is at 1 − 0.5³ = 0.875. With reduced motion the red
  // flash is left out altogether, but the green is there from the first moment, since it is a
  // lasting state.
  const Case cases[] = {
      {JoinPhase::failed, false, 40, 0.425},  {JoinPhase::failed, false, 200, 0.85},
      {JoinPhase::failed, false, 450, 0.425}, {JoinPhase::failed, false, 640, 0},
      {JoinPhase::failed, true, 200, 0},      {JoinPhase::joined, false, 150, 0},
      {JoinPhase::joined, false, 250, 0.875}, {JoinPhase::joined, false, 1300, 1},
      {JoinPhase::joined, true, 0, 1},        {JoinPhase::joining, false, 500, 0},
      {JoinPhase::idle, true, 500, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(JoinCurve::tint(c.phase, c.reduce, c.e), c.tint, 1e-12)
        << static_cast<int>(c.phase) << " " << c.reduce << " " << c.e;
}

TEST(JoinMotionTest, TheTitleSlidesAwayWhileJoiningAndBackOnlyAfterAFailedJoin) {
  struct Case {
    JoinPhase phase;
    bool reduce;
    std::optional<JoinPhase> before;
    double e;
    double opacity, offset;
  };
  const double gone = std::pow(1 - 0.5, 3);  // joining at 70 ms
  // Offset follows opacity as −10 × (1 − opacity), so 0.875 gives −1.25. The way back waits 60 ms
  // and then takes 180, which puts 150 ms at its middle. It plays only when the phase before was
  // joining; after idle the title had never left, and hiding it first would make it blink.
  const Case cases[] = {
      {JoinPhase::idle, false, std::nullopt, 0, 1, 0},
      {JoinPhase::joining, false, JoinPhase::idle, 70, gone, -10 * (1 - gone)},
      {JoinPhase::joining, false, JoinPhase::idle, 140, 0, -10},
      {JoinPhase::joining, true, JoinPhase::idle, 0, 0, -10},
      {JoinPhase::joined, false, JoinPhase::joining, 0, 0, -10},
      {JoinPhase::failed, false, JoinPhase::joining, 60, 0, -10},
      {JoinPhase::failed, false, JoinPhase::joining, 150, 1 - 0.125, -1.25},
      {JoinPhase::failed, false, JoinPhase::joining, 240, 1, 0},
      {JoinPhase::failed, false, JoinPhase::idle, 60, 1, 0},
      {JoinPhase::failed, true, JoinPhase::joining, 60, 1, 0},
  };
  for (const Case& c : cases) {
    const auto s = JoinCurve::title(c.phase, c.reduce, c.before, c.e);
    EXPECT_NEAR(s.opacity, c.opacity, 1e-12) << static_cast<int>(c.phase) << " " << c.e;
    EXPECT_NEAR(s.offset, c.offset, 1e-12) << static_cast<int>(c.phase) << " " << c.e;
  }
}

TEST(JoinClockTest, RecordingKeepsThePhaseBeforeAndHowLongItLasted) {
  MVJoinClock clock;
  clock = MVJoinClock::recorded(clock, JoinPhase::joining, 10);
  EXPECT_EQ(clock.before, JoinPhase::idle);
  EXPECT_EQ(clock.beforeMs, 0);  // idle had never been recorded
  EXPECT_FALSE(clock.settled);
  clock = MVJoinClock::recorded(clock, JoinPhase::joined, 12.5);
  EXPECT_EQ(clock.before, JoinPhase::joining);
  // Starts are in seconds and durations in milliseconds: 12.5 − 10 becomes 2500.
  EXPECT_NEAR(clock.beforeMs, 2500, 1e-9);
  EXPECT_EQ(clock.start, 12.5);
  // The same phase again restarts the clock and keeps what came before.
  clock = MVJoinClock::recorded(clock, JoinPhase::joined, 13);
  EXPECT_EQ(clock.before, JoinPhase::joining);
  EXPECT_NEAR(clock.beforeMs, 2500, 1e-9);
  EXPECT_EQ(clock.start, 13);
  // Idle has nothing to play, so it is settled as soon as it is recorded.
  EXPECT_TRUE(MVJoinClock::recorded(clock, JoinPhase::idle, 14).settled);
}

TEST(JoinClockTest, AStaleSettleTaskLeavesANewerPhaseRunning) {
  MVJoinClock first = MVJoinClock::recorded({}, JoinPhase::joined, 1);
  MVJoinClock failed = MVJoinClock::recorded(first, JoinPhase::failed, 1.2);
  MVJoinClock again = MVJoinClock::recorded(failed, JoinPhase::joined, 1.4);
  // The phase alone can't tell the two joins apart, so a settle must also name the start it was
  // made for. Here the phase matches but 1 is not 1.4, and the running animation is left alone.
  EXPECT_FALSE(again.settling(JoinPhase::joined, 1).settled);
  EXPECT_FALSE(again.settling(JoinPhase::failed, 1.2).settled);
  EXPECT_TRUE(again.settling(JoinPhase::joined, 1.4).settled);
}

TEST(JoinClockTest, AFrameDrawsTheFrozenMomentTheEndStateOrTheTimeSinceTheStart) {
  MVJoinClock joined = MVJoinClock::recorded({}, JoinPhase::joined, 100);
  MVJoinClock settledJoin = joined.settling(JoinPhase::joined, 100);
  MVJoinClock failed =
      MVJoinClock::recorded({}, JoinPhase::failed, 100).settling(JoinPhase::failed, 100);
  struct Case {
    const char* what;
    MVJoinClock clock;
    JoinPhase shown;
    double now;
    MVJoinFrameTime time;
    double e;
  };
  // A frozen moment wins over the running clock, and reduced motion goes straight to the end. If
  // the clock holds another phase than the one shown, its time says nothing about this picture, so
  // the phase starts from 0. A time before the start also gives 0 and not −1000. The end is 1300
  // ms for a join and 640 for a failure.
  const Case cases[] = {
      {"running", joined, JoinPhase::joined, 100.25, {}, 250},
      {"frozen", joined, JoinPhase::joined, 100.25, {.frozenMs = 300}, 300},
      {"reduce motion", joined, JoinPhase::joined, 100.25, {.reduceMotion = true}, 1300},
      {"not caught up", joined, JoinPhase::failed, 100.25, {}, 0},
      {"before its start", joined, JoinPhase::joined, 99, {}, 0},
      // Settled with no frame drawn since the start: the end state, not the first picture.
      {"settled joined", settledJoin, JoinPhase::joined, 100, {}, 1300},
      {"settled failed", failed, JoinPhase::failed, 100, {}, 640},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(joinElapsedMs(c.clock, c.shown, c.now, c.time), c.e, 1e-9) << c.what;
  // The end state of a join is the green face with the whole tick and words.
  const double end = joinElapsedMs(settledJoin, JoinPhase::joined, 100, {});
  EXPECT_EQ(JoinCurve::tint(JoinPhase::joined, false, end), 1);
  EXPECT_EQ(JoinCurve::tick(end), 1);
  EXPECT_EQ(JoinCurve::words(false, end).opacity, 1);
}

}  // namespace
}  // namespace MarvaneChallengeCards
