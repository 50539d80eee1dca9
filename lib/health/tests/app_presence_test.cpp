/*
 * Steps an AppPresence tracker through looks at fixed times and checks what each look answers. A
 * look takes whether the bundle is there, whether an update is running and the time in seconds.
 * The tracker carries the start of an absence from one look to the next, so the order of the calls
 * in each test matters.
 */
#include "lib/health/app_presence.hpp"

#include <gtest/gtest.h>

namespace MacHealth {
namespace {

using AppPresenceStep = AppPresence::Step;

TEST(AppPresenceTest, APresentBundleOfAFreshTrackerIsNothing) {
  AppPresence presence;
  EXPECT_EQ(presence.step(true, false, 1000), AppPresenceStep::nothing());
  EXPECT_EQ(presence, AppPresence{});
}

TEST(AppPresenceTest, DeletionIsReportedOnceAfterTheGraceAndTheReturnOnce) {
  AppPresence presence;
  // The next look is set a second past the 60 second grace: 1000 + 60 + 1 = 1061.
  EXPECT_EQ(presence.step(false, false, 1000), AppPresenceStep::lookAgain(1061));
  EXPECT_EQ(presence.step(false, false, 1061), AppPresenceStep::deleted());
  EXPECT_EQ(presence.step(false, false, 1120), AppPresenceStep::nothing());
  EXPECT_EQ(presence.step(false, true, 1150), AppPresenceStep::nothing());
  EXPECT_EQ(presence.step(true, false, 1200), AppPresenceStep::back());
  EXPECT_EQ(presence.step(true, false, 1201), AppPresenceStep::nothing());
  // Equality with a new tracker shows that the return cleared both the absence and the fact that
  // it was reported.
  EXPECT_EQ(presence, AppPresence{});
}

TEST(AppPresenceTest, AnEarlyLookWaitsForTheRestOfTheGrace) {
  AppPresence presence;
  presence.step(false, false, 1000);
  EXPECT_EQ(presence.step(false, false, 1030), AppPresenceStep::lookAgain(1061));
  EXPECT_EQ(presence.step(false, false, 1059.9), AppPresenceStep::lookAgain(1061));
  // Exactly the grace after the first sighting counts as deleted.
  EXPECT_EQ(presence.step(false, false, 1060), AppPresenceStep::deleted());
}

TEST(AppPresenceTest, AnUpdateHoldsTheReportButTheAbsenceKeepsCounting) {
  AppPresence presence;
  presence.step(false, false, 1000);
  // At 61 seconds the grace is over, but the update holds the report back. The next look now
  // counts from this one: 1061 + 60 = 1121.
  EXPECT_EQ(presence.step(false, true, 1061), AppPresenceStep::lookAgain(1121));
  EXPECT_EQ(presence.goneSince, 1000.0);
  EXPECT_EQ(presence.step(false, true, 1121), AppPresenceStep::lookAgain(1181));
  // The absence still dates from 1000, so the first look without an update reports at once instead
  // of starting another grace.
  EXPECT_EQ(presence.step(false, false, 1121), AppPresenceStep::deleted());
}

TEST(AppPresenceTest, AShortAbsenceIsNeverReported) {
  AppPresence presence;
  presence.step(false, false, 1000);
  EXPECT_EQ(presence.step(true, false, 1030), AppPresenceStep::nothing());
  // A later absence starts its own count.
  EXPECT_EQ(presence.step(false, false, 1100), AppPresenceStep::lookAgain(1161));
  // 1150 is 150 seconds after the first absence but 50 after the second. Had the return at 1030
  // not cleared the count, this would be a deletion.
  EXPECT_EQ(presence.step(false, false, 1150), AppPresenceStep::lookAgain(1161));
}

TEST(AppPresenceTest, StepCases) {
  EXPECT_EQ(AppPresenceStep::lookAgain(5).lookAgainAt(), 5.0);
  EXPECT_FALSE(AppPresenceStep::deleted().lookAgainAt());
  EXPECT_NE(AppPresenceStep::lookAgain(5), AppPresenceStep::lookAgain(6));
  EXPECT_TRUE(AppPresenceStep::back().is<AppPresenceStep::Back>());
  EXPECT_EQ(AppPresence::grace, 60.0);
}

}  // namespace
}  // namespace MacHealth
