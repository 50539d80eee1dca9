// The sleeping letters' cycle and their still form.

#include "agent/kit/design/effects/sleeping_letters.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

TEST(SleepingLetters, ALetterAcrossItsCycle) {
  const MVZzzLetter start = zzzLetterAtPhase(0);
  EXPECT_EQ(start.size, 11);
  EXPECT_EQ(start.opacity, 0);
  EXPECT_EQ(start.x, 0);
  EXPECT_EQ(start.y, 0);
  // Opacity climbs to almost 1 just below phase 0.15, then drops at once to 0.935 and fades from
  // there. The fade values checked in this test all fit 1.1 × (1 − phase): 0.935 at 0.15, 0.55 at
  // 0.5 and 0 at 1.
  EXPECT_GT(zzzLetterAtPhase(0.1499).opacity, 0.99);
  EXPECT_NEAR(zzzLetterAtPhase(0.15).opacity, 0.935, 1e-12);
  const MVZzzLetter half = zzzLetterAtPhase(0.5);
  EXPECT_DOUBLE_EQ(half.size, 15.5);
  EXPECT_NEAR(half.opacity, 0.55, 1e-12);
  EXPECT_NEAR(half.x, 13.208, 1e-3);
  EXPECT_DOUBLE_EQ(half.y, -32);
  EXPECT_EQ(zzzLetterAtPhase(1).opacity, 0);
}

TEST(SleepingLetters, LettersAreAThirdOfACycleApart) {
  EXPECT_NEAR(zzzLetter(1, 0).size, zzzLetterAtPhase(1.0 / 3).size, 1e-12);
  // Letter 0 at time 1.1 stands where letter 1 stands at time 0, so a full cycle lasts 3.3. Letter
  // 2 at 3.3 has gone round once and is back at its own starting phase, 2/3.
  EXPECT_NEAR(zzzLetter(0, 1.1).size, zzzLetterAtPhase(1.0 / 3).size, 1e-12);
  EXPECT_NEAR(zzzLetter(2, 3.3).y, zzzLetterAtPhase(2.0 / 3).y, 1e-9);
}

TEST(SleepingLetters, TheBoxStaysAndReduceMotionShowsTwoStillLetters) {
  ui::testkit::Fixture f;
  ui::EnvironmentValues env;
  env.reduceMotion = true;
  ui::Harness still(ui::View(MVZzz{.active = true}).accessibilityIdentifier("zzz"),
                    f.options({200, 200}, env));
  EXPECT_EQ(still.get(ui::Query::testId("zzz")).frame().width, 60);
  EXPECT_EQ(still.get(ui::Query::testId("zzz")).frame().height, 80);
  EXPECT_EQ(still.count(ui::Query::text("z")), 2u);
  // The still form must ask for no further frames, or reduce motion would keep the host waking for
  // nothing.
  EXPECT_EQ(still.host().nextUpdateTime(), std::nullopt);
  EXPECT_EQ(still.accessibilityTree().children.size(), 0u);

  ui::Harness moving(MVZzz{.active = true}, f.options({200, 200}));
  EXPECT_EQ(moving.count(ui::Query::text("z")), 3u);
  EXPECT_TRUE(moving.host().nextUpdateTime().has_value());

  // An inactive view shows no letters yet keeps its width of 60, so switching it on moves nothing
  // beside it.
  ui::Harness off(ui::View(MVZzz{}).accessibilityIdentifier("zzz"), f.options({200, 200}));
  EXPECT_EQ(off.count(ui::Query::text("z")), 0u);
  EXPECT_EQ(off.get(ui::Query::testId("zzz")).frame().width, 60);
}

}  // namespace
}  // namespace MarvaneDesign
