/*
 * Pins a sliding limit of five spends within 600 seconds: an accepted spend is recorded in times,
 * and a place becomes free when the oldest one leaves the window. Dates are offsets from a fixed
 * start, so no real clock is involved.
 */
#include "lib/health/relaunch_budget.hpp"

#include <gtest/gtest.h>

namespace MacHealth {
namespace {

using platform::Date;

const Date kStart(1'700'000'000.0);

Date at(double seconds) { return kStart.adding(seconds); }

TEST(RelaunchBudgetTest, FiveWithinTheWindowThenRefusedUntilTheOldestLeaves) {
  RelaunchBudget budget;
  for (double t : {0.0, 10.0, 20.0, 30.0, 40.0}) EXPECT_TRUE(budget.spend(at(t))) << t;
  EXPECT_FALSE(budget.spend(at(50)));
  // A refused spend records nothing, so it does not extend the wait.
  EXPECT_EQ(budget.times.size(), 5u);
  // At 599.9 the spend made at 0 still counts; at exactly 600 it has left. At 605 the one made at
  // 10 still fills the fifth place, until 610.
  EXPECT_FALSE(budget.spend(at(599.9)));
  EXPECT_TRUE(budget.spend(at(600)));
  EXPECT_FALSE(budget.spend(at(605)));
  EXPECT_TRUE(budget.spend(at(610)));
  EXPECT_EQ(budget.times, (std::vector<Date>{at(20), at(30), at(40), at(600), at(610)}));
}

TEST(RelaunchBudgetTest, TimesAfterNowAreDroppedForGood) {
  RelaunchBudget budget;
  // Five times ahead of now would fill the budget if they counted. They are removed, not just
  // ignored, so the list ends with the new time alone.
  budget.times = {at(1000), at(1001), at(1002), at(1003), at(1004)};
  EXPECT_TRUE(budget.spend(at(0)));
  EXPECT_EQ(budget.times, std::vector<Date>{at(0)});
}

TEST(RelaunchBudgetTest, Json) {
  RelaunchBudget budget;
  budget.spend(Date(1.5));
  budget.spend(Date(2));
  const auto json = platform::json::toJson(budget);
  // Dates are written in milliseconds, so 1.5 s becomes 1500.
  EXPECT_EQ(platform::json::dump(json), R"({"times":[1500,2000]})");
  EXPECT_EQ(platform::json::get<RelaunchBudget>(json), budget);
  EXPECT_EQ(platform::json::dump(platform::json::toJson(RelaunchBudget{})), R"({"times":[]})");
  // A missing list is an error and is not read as an unused budget.
  EXPECT_FALSE(platform::json::decode<RelaunchBudget>(platform::toBytes("{}")));
  EXPECT_FALSE(platform::json::decode<RelaunchBudget>(platform::toBytes(R"({"times":["x"]})")));
}

}  // namespace
}  // namespace MacHealth
