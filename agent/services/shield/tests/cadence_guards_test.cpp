/*
 * Pins the timing rules of three small value types, with the time passed in as numbers so that no
 * test has to wait. The cadence is asked for a gap and then told how the look went; each note can
 * change the next gap, so the order of the calls is part of the case. The breaker and the hold
 * remember times from earlier calls and judge later ones against them.
 */
#include <gtest/gtest.h>

#include "agent/services/shield/shield_cadence.hpp"
#include "agent/services/shield/shield_guards.hpp"

namespace MacAIShield {
namespace {

using Outcome = ShieldCadence::Outcome;
using Front = ShieldCadence::FrontKind;

TEST(ShieldCadenceTest, RestingGapsGrowToTheCeiling) {
  struct Row {
    Front front;
    std::vector<double> gaps;
  };
  // Each clean look multiplies the gap by 1.5 up to a ceiling of 6: from 2 come 3 and 4.5, and the
  // next, 6.75, is cut to 6.
  const Row rows[] = {
      {Front::watch, {1, 1.5, 2.25, 3.375, 5.0625, 6, 6}},
      {Front::other, {2, 3, 4.5, 6, 6}},
  };
  for (const Row& row : rows) {
    ShieldCadence cadence{};
    for (double gap : row.gaps) {
      EXPECT_DOUBLE_EQ(cadence.nextGap(row.front, false, 0), gap);
      cadence.note(false, Outcome::clean, 0);
    }
  }
  ShieldCadence rested{};
  for (int i = 0; i < 33; ++i) rested.note(false, Outcome::clean, 0);
  EXPECT_EQ(rested.restSteps, 32);
  EXPECT_DOUBLE_EQ(rested.nextGap(Front::other, true, 0), 12);
}

TEST(ShieldCadenceTest, ConfirmBurstAlertAndConstraint) {
  ShieldCadence cadence{};
  cadence.startBurst();
  cadence.note(true, Outcome::clean, 0);
  EXPECT_EQ(cadence.burstLeft, 2);
  EXPECT_DOUBLE_EQ(cadence.nextGap(Front::other, true, 0), 0.5);
  cadence.note(false, Outcome::likely, 0);
  EXPECT_DOUBLE_EQ(cadence.nextGap(Front::other, true, 0), 0.4);
  cadence.note(false, Outcome::clean, 0);
  EXPECT_EQ(cadence.burstLeft, 0);
  EXPECT_DOUBLE_EQ(cadence.nextGap(Front::other, true, 0), 6);  // one rest step, doubled

  ShieldCadence alert{};
  alert.note(false, Outcome::hit, 100);
  // Rest steps pile up during the alert too, so when it ends at 130, 30 seconds after the hit, the
  // gap goes straight from 1 to the ceiling.
  for (int i = 0; i < 10; ++i) alert.note(false, Outcome::clean, 100);
  EXPECT_DOUBLE_EQ(alert.nextGap(Front::other, false, 129.9), 1);
  EXPECT_DOUBLE_EQ(alert.nextGap(Front::other, true, 129.9), 2);
  EXPECT_DOUBLE_EQ(alert.nextGap(Front::other, false, 130), 6);

  ShieldCadence longPlain{};
  // A base gap above the ceiling of 6 is kept as it is, neither cut nor grown.
  longPlain.rules.otherGap = 8;
  longPlain.note(false, Outcome::clean, 0);
  EXPECT_DOUBLE_EQ(longPlain.nextGap(Front::other, false, 0), 8);
}

TEST(ShieldBreakerTest, TheThirteenthCoverWithinTheWindowTrips) {
  ShieldGuards::Breaker breaker{};
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(breaker.record(i));
  EXPECT_TRUE(breaker.record(100));
  EXPECT_TRUE(breaker.covers.empty());
  EXPECT_FALSE(breaker.allows(219));
  EXPECT_TRUE(breaker.allows(220));

  // A cover exactly 180 seconds after an earlier one no longer counts it.
  ShieldGuards::Breaker sliding{};
  for (int i = 0; i < 12; ++i) sliding.record(i);
  // The cover at 0 has dropped out, so those at 1 to 11 and this one make only twelve.
  EXPECT_FALSE(sliding.record(180));
}

TEST(ShieldHoldTest, AgreementsLiveTwentySeconds) {
  const ShieldTarget a = ShieldTarget::window(1), b = ShieldTarget::window(2);
  ShieldHold hold{};
  // One score at the threshold is enough: 0.9 makes an agreement, 0.89 does not.
  hold.note({{a, {0.2f, 0.9f}}, {b, {0.89f}}}, 100, 0.9f);
  EXPECT_EQ(hold.held({a, b}, 120), (std::set<ShieldTarget>{a}));
  EXPECT_TRUE(hold.held({a}, 120.5).empty());
  // A note drops only agreements older than 20 seconds, so the one from 100 outlives this call and
  // goes with the empty note half a second later.
  hold.note({{b, {0.1f}}}, 120, 0.9f);
  EXPECT_TRUE(hold.agreed.contains(a));
  hold.note({}, 120.5, 0.9f);
  EXPECT_FALSE(hold.agreed.contains(a));
}

}  // namespace
}  // namespace MacAIShield
