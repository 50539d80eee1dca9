#include "lib/health/accessibility_renewal.hpp"

#include <gtest/gtest.h>

namespace MacHealth {
namespace {

using platform::Date;

const Date kNow(1'700'000'000.0);

std::vector<Date> ago(std::initializer_list<double> seconds) {
  std::vector<Date> out;
  for (double s : seconds) out.push_back(kNow.adding(-s));
  return out;
}

TEST(AccessibilityRenewalTest, OnlyANotWorkingGrantIsRenewed) {
  for (const PermissionState state : {PermissionState::on, PermissionState::off}) {
    EXPECT_FALSE(AccessibilityRenewal::shouldRestart(state, {}, kNow));
    EXPECT_FALSE(AccessibilityRenewal::shouldRestart(state, ago({700}), kNow));
  }
}

TEST(AccessibilityRenewalTest, BudgetAndGap) {
  struct Case {
    const char* name;
    std::vector<Date> restarts;
    bool restart;
  };
  const Case cases[] = {
      {"no history", {}, true},
      {"latest 20 seconds ago", ago({100, 20}), false},
      {"latest exactly 30 seconds ago", ago({30}), true},
      {"latest 29.9 seconds ago", ago({29.9}), false},
      {"latest is not last in the list", ago({10, 300}), false},
      {"three within the window", ago({500, 300, 100}), false},
      {"two within the window", ago({500, 300}), true},
      {"one 700 seconds ago", ago({700}), true},
      {"oldest exactly a window old", ago({600, 300, 100}), true},
      {"restarts after now do not count", ago({-100, -200, -300}), true},
      {"a restart after now does not block by gap", ago({-5}), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AccessibilityRenewal::shouldRestart(PermissionState::notWorking, c.restarts, kNow),
              c.restart);
  }
}

}  // namespace
}  // namespace MacHealth
