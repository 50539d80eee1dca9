// The join key's curves and its phase clock.

#include "agent/screens/challenge_cards/join_motion.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace MarvaneChallengeCards {
namespace {

namespace M = MVJoinMotion;
using Phase = MVJoinPhase;

TEST(JoinMotionTest, PopShakeTickAndWordsFollowTheirCurves) {
  struct Case {
    double e;
    double pop, shake, tick, tickScale, words;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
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
    EXPECT_NEAR(M::pop(c.e), c.pop, 1e-12) << c.e;
    EXPECT_NEAR(M::shake(c.e), c.shake, 1e-12) << c.e;
    EXPECT_NEAR(M::tick(c.e), c.tick, 1e-12) << c.e;
    EXPECT_NEAR(M::tickScale(c.e), c.tickScale, 1e-12) << c.e;
    EXPECT_NEAR(M::words(false, c.e).opacity, c.words, 1e-12) << c.e;
    EXPECT_NEAR(M::words(false, c.e).offset, (1 - c.words) * 8, 1e-12) << c.e;
  }
  EXPECT_EQ(M::words(true, 0).opacity, 1);
  EXPECT_GT(M::tickScale(430), 1);  // overshoots before it settles
}

TEST(JoinMotionTest, TheFaceTintFlashesRedOrTurnsGreen) {
  struct Case {
    Phase phase;
    bool reduce;
    double e;
    double tint;
  };
  const Case cases[] = {
      {Phase::failed, false, 40, 0.425},  {Phase::failed, false, 200, 0.85},
      {Phase::failed, false, 450, 0.425}, {Phase::failed, false, 640, 0},
      {Phase::failed, true, 200, 0},      {Phase::joined, false, 150, 0},
      {Phase::joined, false, 250, 0.875}, {Phase::joined, false, 1300, 1},
      {Phase::joined, true, 0, 1},        {Phase::joining, false, 500, 0},
      {Phase::idle, true, 500, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(M::tint(c.phase, c.reduce, c.e), c.tint, 1e-12)
        << static_cast<int>(c.phase) << " " << c.reduce << " " << c.e;
}

TEST(JoinMotionTest, TheTitleSlidesAwayWhileJoiningAndBackOnlyAfterAFailedJoin) {
  struct Case {
    Phase phase;
    bool reduce;
    std::optional<Phase> before;
    double e;
    double opacity, offset;
  };
  const double gone = std::pow(1 - 0.5, 3);  // joining at 70 ms
  const Case cases[] = {
      {Phase::idle, false, std::nullopt, 0, 1, 0},
      {Phase::joining, false, Phase::idle, 70, gone, -10 * (1 - gone)},
      {Phase::joining, false, Phase::idle, 140, 0, -10},
      {Phase::joining, true, Phase::idle, 0, 0, -10},
      {Phase::joined, false, Phase::joining, 0, 0, -10},
      {Phase::failed, false, Phase::joining, 60, 0, -10},
      {Phase::failed, false, Phase::joining, 150, 1 - 0.125, -1.25},
      {Phase::failed, false, Phase::joining, 240, 1, 0},
      {Phase::failed, false, Phase::idle, 60, 1, 0},
      {Phase::failed, true, Phase::joining, 60, 1, 0},
  };
  for (const Case& c : cases) {
    const auto s = M::title(c.phase, c.reduce, c.before, c.e);
    EXPECT_NEAR(s.opacity, c.opacity, 1e-12) << static_cast<int>(c.phase) << " " << c.e;
    EXPECT_NEAR(s.offset, c.offset, 1e-12) << static_cast<int>(c.phase) << " " << c.e;
  }
}

TEST(JoinClockTest, RecordingKeepsThePhaseBeforeAndHowLongItLasted) {
  MVJoinClock clock;
  clock = MVJoinClock::recorded(clock, Phase::joining, 10);
  EXPECT_EQ(clock.before, Phase::idle);
  EXPECT_EQ(clock.beforeMs, 0);  // idle had never been recorded
  EXPECT_FALSE(clock.settled);
  clock = MVJoinClock::recorded(clock, Phase::joined, 12.5);
  EXPECT_EQ(clock.before, Phase::joining);
  EXPECT_NEAR(clock.beforeMs, 2500, 1e-9);
  EXPECT_EQ(clock.start, 12.5);
  // The same phase again restarts the clock and keeps what came before.
  clock = MVJoinClock::recorded(clock, Phase::joined, 13);
  EXPECT_EQ(clock.before, Phase::joining);
  EXPECT_NEAR(clock.beforeMs, 2500, 1e-9);
  EXPECT_EQ(clock.start, 13);
  EXPECT_TRUE(MVJoinClock::recorded(clock, Phase::idle, 14).settled);
}

TEST(JoinClockTest, AStaleSettleTaskLeavesANewerPhaseRunning) {
  MVJoinClock first = MVJoinClock::recorded({}, Phase::joined, 1);
  MVJoinClock failed = MVJoinClock::recorded(first, Phase::failed, 1.2);
  MVJoinClock again = MVJoinClock::recorded(failed, Phase::joined, 1.4);
  EXPECT_FALSE(again.settling(Phase::joined, 1).settled);
  EXPECT_FALSE(again.settling(Phase::failed, 1.2).settled);
  EXPECT_TRUE(again.settling(Phase::joined, 1.4).settled);
}

TEST(JoinClockTest, AFrameDrawsTheFrozenMomentTheEndStateOrTheTimeSinceTheStart) {
  MVJoinClock joined = MVJoinClock::recorded({}, Phase::joined, 100);
  MVJoinClock settledJoin = joined.settling(Phase::joined, 100);
  MVJoinClock failed = MVJoinClock::recorded({}, Phase::failed, 100).settling(Phase::failed, 100);
  struct Case {
    const char* what;
    MVJoinClock clock;
    Phase shown;
    double now;
    MVJoinFrameTime time;
    double e;
  };
  const Case cases[] = {
      {"running", joined, Phase::joined, 100.25, {}, 250},
      {"frozen", joined, Phase::joined, 100.25, {.frozenMs = 300}, 300},
      {"reduce motion", joined, Phase::joined, 100.25, {.reduceMotion = true}, 1300},
      {"not caught up", joined, Phase::failed, 100.25, {}, 0},
      {"before its start", joined, Phase::joined, 99, {}, 0},
      // Settled with no frame drawn since the start: the end state, not the first picture.
      {"settled joined", settledJoin, Phase::joined, 100, {}, 1300},
      {"settled failed", failed, Phase::failed, 100, {}, 640},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(joinElapsedMs(c.clock, c.shown, c.now, c.time), c.e, 1e-9) << c.what;
  // The end state of a join is the green face with the whole tick and words.
  const double end = joinElapsedMs(settledJoin, Phase::joined, 100, {});
  EXPECT_EQ(M::tint(Phase::joined, false, end), 1);
  EXPECT_EQ(M::tick(end), 1);
  EXPECT_EQ(M::words(false, end).opacity, 1);
}

}  // namespace
}  // namespace MarvaneChallengeCards
