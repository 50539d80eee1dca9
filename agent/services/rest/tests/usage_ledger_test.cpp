#include "agent/services/rest/usage_ledger.hpp"

#include <gtest/gtest.h>

#include "agent/services/rest/tests/berlin.hpp"
#include "platform/json/json.hpp"

namespace MarvaneRest {
namespace {

using testing::at;
using testing::berlin;

TEST(UsageLedger, AddsOnlyPositiveSecondsUnderWellFormedDays) {
  UsageLedger ledger;
  const auto now = at(2026, 3, 7, 10);
  for (const double bad : {0.0, -5.0, std::nan(""), static_cast<double>(INFINITY)})
    ledger.add(bad, "org.a", "2026-03-07", now, berlin());
  ledger.add(30, "org.a", "2026-3-7", now, berlin());
  EXPECT_TRUE(ledger.days().empty());
  ledger.add(30, "org.a", "2026-03-07", now, berlin());
  ledger.add(30, "org.a", "2026-03-07", now, berlin());
  EXPECT_EQ(ledger.seconds("org.a", now, berlin()), 60);
  EXPECT_EQ(ledger.seconds("org.a", at(2026, 3, 8, 10), berlin()), 0);
  EXPECT_EQ(UsageLedger::dayKey(at(2026, 3, 5, 0, 30), berlin()), "2026-03-05");
}

TEST(UsageLedger, IntervalsSplitAtTheCalendarsMidnight) {
  UsageLedger ledger;
  ledger.addInterval("org.a", at(2026, 3, 7, 23, 55), at(2026, 3, 8, 0, 5), berlin());
  EXPECT_EQ(ledger.recorded("org.a", "2026-03-07"), 300);
  EXPECT_EQ(ledger.recorded("org.a", "2026-03-08"), 300);
  ledger.addInterval("org.b", at(2026, 3, 7, 9), at(2026, 3, 7, 9), berlin());
  ledger.addInterval("org.b", at(2026, 3, 7, 9, 1), at(2026, 3, 7, 9), berlin());
  EXPECT_FALSE(ledger.recorded("org.b", "2026-03-07"));
  // The spring day is 23 hours long: a full day's span books 23 hours on it.
  ledger.addInterval("org.c", at(2026, 3, 29), at(2026, 3, 30, 1), berlin());
  EXPECT_EQ(ledger.recorded("org.c", "2026-03-29"), 23 * 3600);
  EXPECT_EQ(ledger.recorded("org.c", "2026-03-30"), 3600);
}

TEST(UsageLedger, PrunesToTheLastEightDaysAndKeepsFutureOnes) {
  UsageLedger ledger;
  const auto now = at(2026, 3, 9, 12);
  for (int day = 1; day <= 8; ++day)
    ledger.add(1, "org.a", UsageLedger::dayKey(at(2026, 3, day, 12), berlin()), now, berlin());
  EXPECT_EQ(ledger.days().size(), 8u);
  ledger.add(1, "org.a", "2026-03-20", now, berlin());  // ahead of a clock set back
  ledger.add(1, "org.a", "2026-03-09", now, berlin());
  EXPECT_FALSE(ledger.days().contains("2026-03-01"));
  EXPECT_TRUE(ledger.days().contains("2026-03-02"));
  EXPECT_TRUE(ledger.days().contains("2026-03-20"));
}

TEST(UsageLedger, ReadsItsFileAndLeavesOutDamagedNumbers) {
  UsageLedger ledger;
  ledger.add(12.5, "org.a", "2026-03-07", at(2026, 3, 7), berlin());
  EXPECT_EQ(UsageLedger::read(ledger.encoded()), ledger);
  EXPECT_EQ(platform::json::dump(platform::json::toJson(ledger)),
            R"({"days":{"2026-03-07":{"org.a":12.5}}})");
  const std::string damaged =
      R"({"days":{"2026-03-07":{"org.a":1e300,"org.b":-4,"org.c":"x","org.d":60}}})";
  const auto read = UsageLedger::read(platform::toBytes(damaged));
  EXPECT_EQ(read.days().at("2026-03-07"), (UsageLedger::Bucket{{"org.d", 60}}));
  EXPECT_TRUE(UsageLedger::read({}).days().empty());
  EXPECT_FALSE(wholeSeconds(1e300));
  EXPECT_FALSE(wholeSeconds(std::nan("")));
  EXPECT_EQ(wholeSeconds(59.9), 59);
}

}  // namespace
}  // namespace MarvaneRest
