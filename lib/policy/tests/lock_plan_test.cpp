#include "lib/policy/lock_plan.hpp"

#include <gtest/gtest.h>

#include "lib/policy/lock_countdown.hpp"

namespace MacPolicy {
namespace {

using platform::Date;

const platform::Calendar kBerlin("Europe/Berlin");
// Thursday 2024-03-28 12:00 in Berlin (CET); summer time starts on Sunday 31 March.
const Date kBeforeSpring(1711623600.0);
// Thursday 2024-10-24 12:00 in Berlin (CEST); summer time ends on Sunday 27 October.
const Date kBeforeAutumn(1729764000.0);

TEST(LockLengthTest, WordsAndOrder) {
  const auto all = platform::allCases<LockLength>();
  ASSERT_EQ(all.size(), 5u);
  const char* words[] = {"week", "month", "threeMonths", "sixMonths", "year"};
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(platform::rawValue(all[i]), words[i]);
    EXPECT_EQ(platform::fromRawValue<LockLength>(words[i]), all[i]);
  }
  EXPECT_EQ(platform::fromRawValue<LockLength>("Week"), std::nullopt);
  EXPECT_EQ(platform::fromRawValue<LockLength>("months"), std::nullopt);
}

TEST(LockLengthTest, EndsKeepTheWallTimeInTheUsersZone) {
  struct Case {
    const char* name;
    LockLength length;
    Date from;
    Date end;
  };
  const Case cases[] = {
      // Across the spring change a week is 167 hours, across the autumn change 169.
      {"week over spring", LockLength::week, kBeforeSpring, Date(1712224800.0)},
      {"week over autumn", LockLength::week, kBeforeAutumn, Date(1730372400.0)},
      {"month", LockLength::month, kBeforeSpring, Date(1714298400.0)},
      {"three months", LockLength::threeMonths, kBeforeSpring, Date(1719568800.0)},
      {"six months", LockLength::sixMonths, kBeforeSpring, Date(1727517600.0)},
      {"year", LockLength::year, kBeforeSpring, Date(1743159600.0)},
      // 31 January 2023 10:00 plus a month: the last day of February, 10:00.
      {"month end clamp", LockLength::month, Date(1675155600.0), Date(1677574800.0)},
      // 29 February 2024 10:00 plus a year: 28 February 2025, 10:00.
      {"leap day plus a year", LockLength::year, Date(1709197200.0), Date(1740733200.0)},
  };
  for (const auto& c : cases) EXPECT_EQ(end(c.length, c.from, kBerlin), c.end) << c.name;

  EXPECT_EQ(end(LockLength::week, kBeforeSpring, platform::Calendar::utc()),
            kBeforeSpring.adding(604800.0));
}

TEST(LockLengthTest, EndFallsBackToTheStartWhenTheCalendarHasNoDate) {
  const Date edge(1e14 - 10);
  for (auto length : platform::allCases<LockLength>()) {
    EXPECT_EQ(end(length, edge, kBerlin), edge) << platform::rawValue(length);
  }
}

TEST(LockPlanTest, FloorOfNewAndExtendedLocks) {
  const Date now = kBeforeSpring;
  EXPECT_EQ(LockPlan::newLock(now, kBerlin).floor, now);
  EXPECT_EQ(LockPlan::extending(now.adding(-60), now, kBerlin).floor, now);
  EXPECT_EQ(LockPlan::extending(now, now, kBerlin).floor, now);
  EXPECT_EQ(LockPlan::extending(now.adding(86400), now, kBerlin).floor, now.adding(86400));

  // Extending measures from the running lock's end, so a week ends after it.
  const auto plan = LockPlan::extending(now.adding(86400), now, kBerlin);
  EXPECT_EQ(plan.end(LockLength::week), end(LockLength::week, now.adding(86400), kBerlin));
}

TEST(LockPlanTest, FitsTable) {
  const LockPlan plan = LockPlan::newLock(kBeforeSpring, kBerlin);
  const Date floor = plan.floor;
  struct Case {
    const char* name;
    LockChoice choice;
    bool fits;
  };
  const Case cases[] = {
      {"custom exactly the lead after", floor.adding(3600), true},
      {"custom a second short of the lead", floor.adding(3599), false},
      {"custom at the floor", floor, false},
      {"custom before the floor", floor.adding(-1), false},
      {"custom beyond the offered range", floor.adding(200 * 365.25 * 86400), true},
      {"week", LockLength::week, true},
      {"month", LockLength::month, true},
      {"three months", LockLength::threeMonths, true},
      {"six months", LockLength::sixMonths, true},
      {"year", LockLength::year, true},
  };
  for (const auto& c : cases) EXPECT_EQ(plan.fits(c.choice), c.fits) << c.name;

  // A calendar that cannot add the length leaves the end at the floor: no fit.
  const LockPlan edge = LockPlan::newLock(Date(1e14 - 10), kBerlin);
  EXPECT_FALSE(edge.fits(LockLength::week));
}

TEST(LockPlanTest, CustomRangeRunsFromTheLeadToAHundredCalendarYears) {
  const auto range = LockPlan::newLock(kBeforeSpring, kBerlin).customRange();
  ASSERT_TRUE(range.has_value());
  EXPECT_EQ(range->lower, kBeforeSpring.adding(3600));
  // 2124-03-28 12:00 in Berlin.
  EXPECT_EQ(range->upper, Date(4867293600.0));
  EXPECT_TRUE(range->contains(range->lower));
  EXPECT_TRUE(range->contains(range->upper));

  // When the calendar cannot reach 100 years the upper bound is the floor:
  // the range is empty.
  EXPECT_EQ(LockPlan::newLock(Date(1e14 - 10), kBerlin).customRange(), std::nullopt);
}

TEST(LockPlanTest, ApplyingSetsTheEndAndStartsOnlyAStoppedLock) {
  const Date now = kBeforeSpring;
  const LockPlan plan = LockPlan::newLock(now, kBerlin);
  const Date weekEnd(1712224800.0);

  PolicyDocument base;
  base.version = 7;
  base.op = "earlier";
  base.updatedAt = now.adding(-100);
  base.blocker.adult = true;

  struct Case {
    const char* name;
    std::optional<Date> until;
    std::optional<Date> startedAt;
    std::optional<Date> expectedStart;
  };
  const Date earlier = now.adding(-86400 * 10);
  const Case cases[] = {
      {"no lock", std::nullopt, std::nullopt, now},
      {"lock ended", now.adding(-1), earlier, now},
      {"lock ending right now", now, earlier, now},
      {"running lock keeps its start", now.adding(3600), earlier, earlier},
      {"start without end", std::nullopt, earlier, now},
      {"end without start", now.adding(3600), std::nullopt, now},
  };
  for (const auto& c : cases) {
    PolicyDocument document = base;
    document.locks.uninstallUntil = c.until;
    document.locks.uninstallStartedAt = c.startedAt;
    const auto applied = plan.applying(LockLength::week, document, now);
    ASSERT_TRUE(applied.has_value()) << c.name;
    EXPECT_EQ(applied->locks.uninstallUntil, weekEnd) << c.name;
    EXPECT_EQ(applied->locks.uninstallStartedAt, c.expectedStart) << c.name;

    // Nothing else changes.
    PolicyDocument rest = *applied;
    rest.locks.uninstallUntil = document.locks.uninstallUntil;
    rest.locks.uninstallStartedAt = document.locks.uninstallStartedAt;
    EXPECT_TRUE(rest == document) << c.name;
  }

  EXPECT_EQ(plan.applying(now.adding(60), base, now), std::nullopt);
  const auto custom = plan.applying(now.adding(7200), base, now);
  ASSERT_TRUE(custom.has_value());
  EXPECT_EQ(custom->locks.uninstallUntil, now.adding(7200));
}

TEST(LockCountdownTest, UnitsAndRounding) {
  const Date now(1'700'000'000.0);
  using U = LockCountdown::Unit;
  struct Case {
    double left;
    LockCountdown shown;
  };
  const Case cases[] = {
      {59, {U::minutes, 1}},         {61, {U::minutes, 2}},           {0.5, {U::minutes, 1}},
      {0, {U::minutes, 1}},          {-3600, {U::minutes, 1}},        {3599, {U::minutes, 60}},
      {3600, {U::hours, 1}},         {86399, {U::hours, 23}},         {86400, {U::days, 1}},
      {2 * 86400 - 1, {U::days, 1}}, {365 * 86400.0, {U::days, 365}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LockCountdown::until(now.adding(c.left), now), c.shown) << c.left;
  }
}

TEST(LockCountdownTest, DistancesBeyondRealDates) {
  using U = LockCountdown::Unit;
  const Date now(0);
  const LockCountdown longest{U::days, std::numeric_limits<std::int64_t>::max()};
  EXPECT_EQ(LockCountdown::until(Date(INFINITY), now), longest);
  EXPECT_EQ(LockCountdown::until(Date(1e300), now), longest);
  EXPECT_EQ(LockCountdown::until(Date(NAN), now), (LockCountdown{U::minutes, 1}));
  EXPECT_EQ(LockCountdown::until(Date(-INFINITY), now), (LockCountdown{U::minutes, 1}));
}

TEST(LockCountdownTest, AWeekLockOverTheSpringChangeShowsSixDays) {
  const Date now = kBeforeSpring;
  const Date until = LockPlan::newLock(now, kBerlin).end(LockLength::week);
  using U = LockCountdown::Unit;
  // 167 hours: six whole days and 23 hours.
  EXPECT_EQ(LockCountdown::until(until, now), (LockCountdown{U::days, 6}));
  EXPECT_EQ(LockCountdown::until(until, now.adding(6 * 86400)), (LockCountdown{U::hours, 23}));
  // Over the autumn change the same week is 169 hours: seven days.
  const Date autumnEnd = LockPlan::newLock(kBeforeAutumn, kBerlin).end(LockLength::week);
  EXPECT_EQ(LockCountdown::until(autumnEnd, kBeforeAutumn), (LockCountdown{U::days, 7}));
}

}  // namespace
}  // namespace MacPolicy
