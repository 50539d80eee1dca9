#include "lib/health/app_presence.hpp"

#include <gtest/gtest.h>

namespace MacHealth {
namespace {

using Step = AppPresence::Step;

TEST(AppPresenceTest, APresentBundleOfAFreshTrackerIsNothing) {
  AppPresence presence;
  EXPECT_EQ(presence.step(true, false, 1000), Step::nothing());
  EXPECT_EQ(presence, AppPresence{});
}

TEST(AppPresenceTest, DeletionIsReportedOnceAfterTheGraceAndTheReturnOnce) {
  AppPresence presence;
  EXPECT_EQ(presence.step(false, false, 1000), Step::lookAgain(1061));
  EXPECT_EQ(presence.step(false, false, 1061), Step::deleted());
  EXPECT_EQ(presence.step(false, false, 1120), Step::nothing());
  EXPECT_EQ(presence.step(false, true, 1150), Step::nothing());
  EXPECT_EQ(presence.step(true, false, 1200), Step::back());
  EXPECT_EQ(presence.step(true, false, 1201), Step::nothing());
  EXPECT_EQ(presence, AppPresence{});
}

TEST(AppPresenceTest, AnEarlyLookWaitsForTheRestOfTheGrace) {
  AppPresence presence;
  presence.step(false, false, 1000);
  EXPECT_EQ(presence.step(false, false, 1030), Step::lookAgain(1061));
  EXPECT_EQ(presence.step(false, false, 1059.9), Step::lookAgain(1061));
  // Exactly the grace after the first sighting counts as deleted.
  EXPECT_EQ(presence.step(false, false, 1060), Step::deleted());
}

TEST(AppPresenceTest, AnUpdateHoldsTheReportButTheAbsenceKeepsCounting) {
  AppPresence presence;
  presence.step(false, false, 1000);
  EXPECT_EQ(presence.step(false, true, 1061), Step::lookAgain(1121));
  EXPECT_EQ(presence.goneSince, 1000.0);
  EXPECT_EQ(presence.step(false, true, 1121), Step::lookAgain(1181));
  EXPECT_EQ(presence.step(false, false, 1121), Step::deleted());
}

TEST(AppPresenceTest, AShortAbsenceIsNeverReported) {
  AppPresence presence;
  presence.step(false, false, 1000);
  EXPECT_EQ(presence.step(true, false, 1030), Step::nothing());
  // A later absence starts its own count.
  EXPECT_EQ(presence.step(false, false, 1100), Step::lookAgain(1161));
  EXPECT_EQ(presence.step(false, false, 1150), Step::lookAgain(1161));
}

TEST(AppPresenceTest, StepCases) {
  EXPECT_EQ(Step::lookAgain(5).lookAgainAt(), 5.0);
  EXPECT_FALSE(Step::deleted().lookAgainAt());
  EXPECT_NE(Step::lookAgain(5), Step::lookAgain(6));
  EXPECT_TRUE(Step::back().is<Step::Back>());
  EXPECT_EQ(AppPresence::grace, 60.0);
}

}  // namespace
}  // namespace MacHealth
