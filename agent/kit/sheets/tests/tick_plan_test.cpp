// The tick plan: the paced entries, ticks, failures and ends of the typical roads, and the
// entrance and pop effects.

#include "agent/kit/sheets/tick_plan.hpp"

#include <gtest/gtest.h>

namespace MarvaneDesign {
namespace {

using MVTickTimes::noSkip;
// Shortens the tables below. It converts to an empty optional both inside the lists of moments and
// for a single end time.
constexpr std::nullopt_t none = std::nullopt;

// Times are in milliseconds. Rows enter at 400 and then 900 apart, and a tick comes 750 after its
// row or when the step is done, whichever is later. The end follows the last tick by 350: 400 + 2
// × 900 + 750 + 350 = 3300.
TEST(TickPlan, TheTypicalRoads) {
  struct Case {
    const char* name;
    MVMoments doneAt, failAt;
    // The moment of the skip, or noSkip. Rows and ticks still to come are pulled forward to it,
    // and an end reached this way has no pause of 350. Reduced motion is a skip at 0.
    MVMillis skip;
    MVMoments appear, tick, fail;
    // At most one of these is set in the cases below, and neither while a step is pending or the
    // list is empty. A failure at 200 still waits for its row's turn: 1300 + 750 = 2050, then 350
    // more gives 2400, and the rows after it never enter.
    std::optional<MVMillis> end, failed;
  };
  const Case cases[] = {
      {"three done at 0",
       {0, 0, 0},
       {},
       noSkip,
       {400, 1300, 2200},
       {1150, 2050, 2950},
       {none, none, none},
       3300,
       none},
      {"a skip at 500",
       {0, 0, 0},
       {},
       500,
       {400, 500, 500},
       {500, 500, 500},
       {none, none, none},
       500,
       none},
      {"reduce motion", {0, 0, 0}, {}, 0, {0, 0, 0}, {0, 0, 0}, {none, none, none}, 0, none},
      {"a failure",
       {0, none, none},
       {none, 200},
       noSkip,
       {400, 1300, none},
       {1150, none, none},
       {none, 2050, none},
       none,
       2400},
      {"done late", {0, 5000}, {}, noSkip, {400, 1300}, {1150, 5000}, {none, none}, 5350, none},
      {"a skip before the step is done",
       {0, none},
       {},
       600,
       {400, 600},
       {600, none},
       {none, none},
       none,
       none},
      {"no steps", {}, {}, noSkip, {}, {}, {}, none, none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MVTickPlan p = MVTickPlan::make(c.doneAt, c.failAt, c.skip);
    EXPECT_EQ(p.appear, c.appear);
    EXPECT_EQ(p.tick, c.tick);
    EXPECT_EQ(p.fail, c.fail);
    EXPECT_EQ(p.end, c.end);
    EXPECT_EQ(p.failed, c.failed);
    EXPECT_EQ(p, MVTickPlan::make(c.doneAt, c.failAt, c.skip));  // stable at every redraw
  }
}

TEST(TickPlan, DerivedValuesAlongTheRoad) {
  const MVTickPlan p = MVTickPlan::make({0, 0, 0}, {}, noSkip);
  // The button comes 300 after the end, 3300 + 300, and the plan counts as settled 500 after that.
  // The boundary itself is included.
  EXPECT_EQ(p.buttonAt(), 3600);
  EXPECT_FALSE(p.settled(4099));
  EXPECT_TRUE(p.settled(4100));
  // A tick at exactly the asked time counts as passed: 1150 and 2050 give two.
  EXPECT_EQ(p.ticksPassed(2050), 2);
  EXPECT_EQ(p.rowState(2, 2199), MVTickRowState::hidden);
  EXPECT_EQ(p.rowState(2, 2200), MVTickRowState::working);
  EXPECT_EQ(p.rowState(2, 2950), MVTickRowState::ticked);
  // An index beyond the list is answered with hidden and is not an error.
  EXPECT_EQ(p.rowState(7, 9000), MVTickRowState::hidden);
  EXPECT_DOUBLE_EQ(p.workingHeadOpacity(3300 + 125), 0.5);
  EXPECT_EQ(p.buttonEffectTime(3700), 100);
  const MVTickPlan failing = MVTickPlan::make({0, none, none}, {none, 200}, noSkip);
  EXPECT_TRUE(failing.failurePassed(2050));
  EXPECT_EQ(failing.rowState(1, 2050), MVTickRowState::failed);
  // After a failure the button is timed from the failed moment: 2400 + 300.
  EXPECT_EQ(failing.buttonAt(), 2700);
  // An empty plan has no end, so it never settles, however late it is asked.
  EXPECT_FALSE(MVTickPlan::make({}, {}, noSkip).settled(1'000'000));
}

TEST(TickPlan, BobAndEffects) {
  // Negative is upwards. The bob needs the entrance to be over and motion to be allowed; otherwise
  // it stays at 0.
  EXPECT_DOUBLE_EQ(tickBob(1300, {.entered = true}), -8);
  EXPECT_DOUBLE_EQ(tickBob(1300, {.entered = true, .reduceMotion = true}), 0);
  EXPECT_DOUBLE_EQ(tickBob(1300, {}), 0);
  EXPECT_EQ(actInProgress(-1, true), 0);  // not started hides even when still
  EXPECT_EQ(actInProgress(0, true), 1);
  EXPECT_EQ(actInProgress(360, false), 1);
  // After 100 of 360, barely more than a quarter of the time, the entrance is already past half:
  // it starts fast and slows down.
  EXPECT_GT(actInProgress(100, false), 0.5);
  EXPECT_EQ(actDonePop(420, true).scale, 1);
  // The pop overshoots to 1.18 at 252, which is 60 percent of 420, then settles at 1 and stays
  // there for later times.
  EXPECT_NEAR(actDonePop(252, false).scale, 1.18, 1e-9);
  EXPECT_EQ(actDonePop(0, false).scale, 0);
  EXPECT_EQ(actDonePop(500, false).scale, 1);
}

}  // namespace
}  // namespace MarvaneDesign
