#include "platform/text/calendar.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Suites are named after the target so that `ctest -R platform_text` selects them.

using Unit = Calendar::Unit;
using C = Calendar::Components;

constexpr double kHour = 3600;
constexpr double kDay = 86400;

// A UTC date and time, computed without the calendar under test.
Date utc(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
  y -= m <= 2 ? 1 : 0;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const double days = era * 146097.0 + doe - 719468;
  return Date(days * kDay + h * kHour + mi * 60 + s);
}

std::string show(const C& c) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day,
                c.hour, c.minute, c.second);
  return buffer;
}

TEST(platform_text_calendar, LocalComponentsOfInstants) {
  const struct {
    const char* zone;
    Date date;
    C local;
    int weekday;
    int offset;
  } cases[] = {
      // Berlin springs forward at 01:00 UTC on 29 March 2026: 02:00 becomes 03:00.
      {"Europe/Berlin", utc(2026, 3, 29, 0, 59, 59), {2026, 3, 29, 1, 59, 59}, 1, 3600},
      {"Europe/Berlin", utc(2026, 3, 29, 1), {2026, 3, 29, 3, 0, 0}, 1, 7200},
      // Berlin falls back at 01:00 UTC on 25 October 2026: 02:30 happens twice.
      {"Europe/Berlin", utc(2026, 10, 25, 0, 30), {2026, 10, 25, 2, 30, 0}, 1, 7200},
      {"Europe/Berlin", utc(2026, 10, 25, 1, 30), {2026, 10, 25, 2, 30, 0}, 1, 3600},
      // New York springs forward at 07:00 UTC on 8 March 2026.
      {"America/New_York", utc(2026, 3, 8, 6, 59), {2026, 3, 8, 1, 59, 0}, 1, -18000},
      {"America/New_York", utc(2026, 3, 8, 7), {2026, 3, 8, 3, 0, 0}, 1, -14400},
      // Around midnight and the turn of the year.
      {"America/New_York", utc(2026, 1, 1, 4, 59, 59), {2025, 12, 31, 23, 59, 59}, 4, -18000},
      {"America/New_York", utc(2026, 1, 1, 5), {2026, 1, 1, 0, 0, 0}, 5, -18000},
      {"Asia/Tokyo", utc(2026, 6, 30, 15), {2026, 7, 1, 0, 0, 0}, 4, 32400},
      {"Asia/Kolkata", utc(2026, 1, 1, 18, 29), {2026, 1, 1, 23, 59, 0}, 5, 19800},
      {"UTC", utc(2024, 2, 29, 12), {2024, 2, 29, 12, 0, 0}, 5, 0},
      {"UTC", Date(0.999), {1970, 1, 1, 0, 0, 0}, 5, 0},
      {"UTC", Date(-0.5), {1969, 12, 31, 23, 59, 59}, 4, 0},
      // Before 15 October 1582 the calendar counts Julian dates.
      {"UTC", Date::distantPast(), {1, 1, 1, 0, 0, 0}, 7, 0},
      {"UTC", utc(1582, 10, 14), {1582, 10, 4, 0, 0, 0}, 5, 0},
      {"UTC", utc(1582, 10, 15), {1582, 10, 15, 0, 0, 0}, 6, 0},
  };
  for (const auto& c : cases) {
    const Calendar calendar(c.zone);
    SCOPED_TRACE(std::string(c.zone) + " " + show(c.local));
    ASSERT_EQ(calendar.components(c.date), c.local) << show(*calendar.components(c.date));
    EXPECT_EQ(calendar.day(c.date), (Calendar::Day{c.local.year, c.local.month, c.local.day}));
    EXPECT_EQ(calendar.minuteOfDay(c.date), c.local.hour * 60 + c.local.minute);
    EXPECT_EQ(calendar.weekday(c.date), c.weekday);
    EXPECT_EQ(calendar.secondsFromUtc(c.date), c.offset);
  }
}

TEST(platform_text_calendar, MinuteOfDayNearMidnight) {
  const Calendar berlin("Europe/Berlin");
  EXPECT_EQ(berlin.minuteOfDay(utc(2026, 1, 10, 22, 59, 59)), 1439);
  EXPECT_EQ(berlin.minuteOfDay(utc(2026, 1, 10, 23)), 0);
  EXPECT_EQ(berlin.minuteOfDay(utc(2026, 1, 10, 23, 0, 59)), 0);
  EXPECT_EQ(berlin.minuteOfDay(utc(2026, 1, 10, 23, 1)), 1);
  EXPECT_EQ(berlin.minuteOfDay(utc(2026, 7, 10, 21, 59)), 1439);
  EXPECT_EQ(berlin.minuteOfDay(utc(2026, 7, 10, 22)), 0);
}

// One calendar keeps the last minute it answered: asked again and again, in and out of order,
// across a daylight-saving change and in zones whose offset is not whole minutes (Amsterdam's
// old +00:19:32), it must answer as a fresh calendar does.
TEST(platform_text_calendar, MinuteOfDayAskedOverAndOverAnswersAsAFreshCalendar) {
  for (const char* zone : {"Europe/Berlin", "Asia/Kolkata", "Europe/Amsterdam", "UTC"}) {
    const Calendar kept(zone);
    const Date starts[] = {utc(2026, 3, 29, 0, 58), utc(2026, 10, 25, 0, 58),
                           utc(1930, 6, 1, 11, 59), utc(2026, 1, 1, 18, 28)};
    for (const Date start : starts) {
      for (int step : {0, 7, 59, 60, 61, 119, 3599, 3600, 3601, 13, -1, 60, 59, -61, 7200}) {
        const Date date(start.secondsSince1970() + step * 1.0 + 0.25);
        SCOPED_TRACE(std::string(zone) + " +" + std::to_string(step));
        EXPECT_EQ(kept.minuteOfDay(date), Calendar(zone).minuteOfDay(date));
      }
    }
  }
}

TEST(platform_text_calendar, StartOfDayAndNextDayAcrossDaylightSavingChanges) {
  const struct {
    const char* zone;
    Date date;
    Date start;
    double hoursInDay;
  } cases[] = {
      {"Europe/Berlin", utc(2026, 3, 29, 10), utc(2026, 3, 28, 23), 23},
      {"Europe/Berlin", utc(2026, 3, 28, 22, 59), utc(2026, 3, 27, 23), 24},
      {"Europe/Berlin", utc(2026, 10, 25, 11), utc(2026, 10, 24, 22), 25},
      {"Europe/Berlin", utc(2026, 10, 25, 1, 30), utc(2026, 10, 24, 22), 25},
      {"America/New_York", utc(2026, 3, 8, 16), utc(2026, 3, 8, 5), 23},
      {"America/New_York", utc(2026, 11, 1, 16), utc(2026, 11, 1, 4), 25},
      // São Paulo started daylight time at midnight on 4 November 2018: the
      // day began at 01:00 (-02:00).
      {"America/Sao_Paulo", utc(2018, 11, 4, 14), utc(2018, 11, 4, 3), 23},
      {"America/Sao_Paulo", utc(2018, 11, 3, 14), utc(2018, 11, 3, 3), 24},
      // Exactly at midnight the day starts there.
      {"UTC", utc(2026, 5, 5), utc(2026, 5, 5), 24},
      {"UTC", Date(utc(2026, 5, 5).secondsSince1970() - 0.001), utc(2026, 5, 4), 24},
  };
  for (const auto& c : cases) {
    const Calendar calendar(c.zone);
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.date.secondsSince1970()));
    const auto start = calendar.startOfDay(c.date);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->secondsSince1970(), c.start.secondsSince1970());
    const auto next = calendar.startOfNextDay(c.date);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->since(*start), c.hoursInDay * kHour);
    const auto day = calendar.day(c.date);
    ASSERT_TRUE(day);
    EXPECT_EQ(calendar.startOfDay(*day), start);
  }
}

TEST(platform_text_calendar, StartOfDayOfComponentsRollsOver) {
  const Calendar berlin("Europe/Berlin");
  EXPECT_EQ(berlin.startOfDay(Calendar::Day{2026, 3, 29}), utc(2026, 3, 28, 23));
  EXPECT_EQ(berlin.startOfDay(Calendar::Day{2026, 13, 1}), utc(2026, 12, 31, 23));
  EXPECT_EQ(berlin.startOfDay(Calendar::Day{2026, 3, 0}), utc(2026, 2, 27, 23));
  EXPECT_EQ(berlin.startOfDay(Calendar::Day{2024, 2, 30}), utc(2024, 2, 29, 23));
  EXPECT_EQ(berlin.startOfDay(Calendar::Day{std::numeric_limits<int>::max(), 1, 1}), std::nullopt);
}

TEST(platform_text_calendar, AddingKeepsWallTimeAndClampsMonthEnds) {
  const struct {
    const char* zone;
    Unit unit;
    std::int64_t count;
    C from;
    C to;
    std::optional<double> elapsed;  // seconds from start to result, when it matters
  } cases[] = {
      // A day across the spring change is 23 hours, across the autumn change 25.
      {"Europe/Berlin", Unit::day, 1, {2026, 3, 28, 12}, {2026, 3, 29, 12}, 23 * kHour},
      {"Europe/Berlin", Unit::day, 1, {2026, 10, 24, 12}, {2026, 10, 25, 12}, 25 * kHour},
      {"Europe/Berlin", Unit::day, -1, {2026, 3, 30, 12}, {2026, 3, 29, 12}, -24 * kHour},
      {"Europe/Berlin", Unit::week, 1, {2026, 3, 25, 12}, {2026, 4, 1, 12}, 7 * kDay - kHour},
      {"America/New_York", Unit::day, 1, {2026, 3, 7, 12}, {2026, 3, 8, 12}, 23 * kHour},
      {"America/New_York", Unit::day, 1, {2026, 10, 31, 12}, {2026, 11, 1, 12}, 25 * kHour},
      {"America/New_York",
       Unit::week,
       1,
       {2026, 10, 28, 8, 15, 30},
       {2026, 11, 4, 8, 15, 30},
       7 * kDay + kHour},
      // Seconds, minutes and hours are elapsed time.
      {"Europe/Berlin", Unit::hour, 24, {2026, 3, 28, 12}, {2026, 3, 29, 13}, 24 * kHour},
      {"Europe/Berlin", Unit::minute, 90, {2026, 3, 29, 1, 45}, {2026, 3, 29, 4, 15}, 90 * 60},
      {"UTC", Unit::second, -1, {2026, 1, 1}, {2025, 12, 31, 23, 59, 59}, -1},
      // A wall time skipped by the spring change moves on by the skip.
      {"Europe/Berlin", Unit::day, 1, {2026, 3, 28, 2, 30}, {2026, 3, 29, 3, 30}, 24 * kHour},
      // A repeated wall time resolves to its first occurrence.
      {"Europe/Berlin", Unit::day, 1, {2026, 10, 24, 2, 30}, {2026, 10, 25, 2, 30}, 24 * kHour},
      // Month ends clamp; leap years count.
      {"UTC", Unit::month, 1, {2026, 1, 31, 10}, {2026, 2, 28, 10}, std::nullopt},
      {"UTC", Unit::month, 1, {2024, 1, 31, 10}, {2024, 2, 29, 10}, std::nullopt},
      {"Europe/Berlin", Unit::month, 1, {2026, 1, 31, 23, 30}, {2026, 2, 28, 23, 30}, std::nullopt},
      {"UTC", Unit::month, 1, {2026, 3, 31}, {2026, 4, 30}, std::nullopt},
      {"UTC", Unit::month, -1, {2026, 3, 31}, {2026, 2, 28}, std::nullopt},
      {"UTC", Unit::month, 3, {2025, 11, 30}, {2026, 2, 28}, std::nullopt},
      {"UTC", Unit::month, 6, {2026, 8, 31}, {2027, 2, 28}, std::nullopt},
      {"UTC", Unit::month, 13, {2026, 1, 31}, {2027, 2, 28}, std::nullopt},
      {"UTC", Unit::month, -14, {2026, 1, 15}, {2024, 11, 15}, std::nullopt},
      {"UTC", Unit::year, 1, {2024, 2, 29, 9}, {2025, 2, 28, 9}, std::nullopt},
      {"UTC", Unit::year, 4, {2024, 2, 29}, {2028, 2, 29}, std::nullopt},
      {"UTC", Unit::year, 100, {2026, 6, 1}, {2126, 6, 1}, std::nullopt},
      {"UTC", Unit::year, -2026, {2026, 6, 1}, {0, 6, 1}, std::nullopt},
      // A month across the spring change keeps the wall time, one hour short.
      {"Europe/Berlin", Unit::month, 1, {2026, 3, 15, 12}, {2026, 4, 15, 12}, 31 * kDay - kHour},
      {"UTC", Unit::day, 0, {2026, 3, 15, 12}, {2026, 3, 15, 12}, 0},
  };
  for (const auto& c : cases) {
    const Calendar calendar(c.zone);
    SCOPED_TRACE(std::string(c.zone) + " " + show(c.from) + " + " + std::to_string(c.count));
    const auto from = calendar.date(c.from);
    ASSERT_TRUE(from);
    const auto to = calendar.adding(c.unit, c.count, *from);
    ASSERT_TRUE(to);
    EXPECT_EQ(calendar.components(*to), c.to) << show(*calendar.components(*to));
    if (c.elapsed) {
      EXPECT_EQ(to->since(*from), *c.elapsed);
    }
  }
}

TEST(platform_text_calendar, AddingKeepsFractionsOfASecond) {
  const Calendar berlin("Europe/Berlin");
  const Date start(utc(2026, 3, 28, 11).secondsSince1970() + 0.25);
  EXPECT_EQ(berlin.adding(Unit::day, 1, start), Date(start.secondsSince1970() + 23 * kHour));
  EXPECT_EQ(berlin.adding(Unit::month, 1, start),
            Date(utc(2026, 4, 28, 10).secondsSince1970() + 0.25));
}

TEST(platform_text_calendar, AddingGivesNoneOutsideTheRange) {
  const Calendar utcCalendar = Calendar::utc();
  const Date now = utc(2026, 1, 1);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (Unit unit :
       {Unit::second, Unit::minute, Unit::hour, Unit::day, Unit::week, Unit::month, Unit::year}) {
    SCOPED_TRACE(static_cast<int>(unit));
    EXPECT_EQ(utcCalendar.adding(unit, 1, Date(nan)), std::nullopt);
    EXPECT_EQ(utcCalendar.adding(unit, 1, Date(inf)), std::nullopt);
    EXPECT_EQ(utcCalendar.adding(unit, std::numeric_limits<std::int64_t>::max(), now),
              std::nullopt);
    EXPECT_EQ(utcCalendar.adding(unit, std::numeric_limits<std::int64_t>::min(), now),
              std::nullopt);
    EXPECT_TRUE(utcCalendar.adding(unit, 1, Date::distantPast()));
    EXPECT_TRUE(utcCalendar.adding(unit, 1, Date::distantFuture()));
  }
  EXPECT_EQ(utcCalendar.adding(Unit::year, 4'000'000, now), std::nullopt);
  EXPECT_EQ(utcCalendar.adding(Unit::day, 2'000'000'000, now), std::nullopt);
  EXPECT_TRUE(utcCalendar.adding(Unit::year, 3'000'000, now));
  EXPECT_EQ(utcCalendar.adding(Unit::year, 100, Date::distantFuture()), utc(4101, 1, 1));
}

TEST(platform_text_calendar, DateFromComponentsResolvesSkippedAndRepeatedWallTimes) {
  const struct {
    const char* zone;
    C local;
    Date expected;
  } cases[] = {
      {"Europe/Berlin", {2026, 3, 29, 1, 59, 59}, utc(2026, 3, 29, 0, 59, 59)},
      // Skipped: 02:30 is read as 03:30 daylight time.
      {"Europe/Berlin", {2026, 3, 29, 2, 30}, utc(2026, 3, 29, 1, 30)},
      {"Europe/Berlin", {2026, 3, 29, 3, 0}, utc(2026, 3, 29, 1, 0)},
      // Repeated: the first 02:30, still on daylight time.
      {"Europe/Berlin", {2026, 10, 25, 2, 30}, utc(2026, 10, 25, 0, 30)},
      {"Europe/Berlin", {2026, 10, 25, 3, 0}, utc(2026, 10, 25, 2, 0)},
      {"America/New_York", {2026, 3, 8, 2, 30}, utc(2026, 3, 8, 7, 30)},
      {"America/New_York", {2026, 11, 1, 1, 30}, utc(2026, 11, 1, 5, 30)},
      // Out-of-range fields roll over.
      {"UTC", {2026, 13, 1}, utc(2027, 1, 1)},
      {"UTC", {2026, 3, 0}, utc(2026, 2, 28)},
      {"UTC", {2024, 3, 0}, utc(2024, 2, 29)},
      {"UTC", {2026, 1, 1, 24}, utc(2026, 1, 2)},
      {"UTC", {2026, 1, 1, 0, -1}, utc(2025, 12, 31, 23, 59)},
      {"UTC", {2026, 1, 1, 0, 0, 86400}, utc(2026, 1, 2)},
      {"UTC", {1970, 1, 1}, Date(0)},
      {"UTC", {1, 1, 1}, Date::distantPast()},
      {"UTC", {1582, 10, 5}, utc(1582, 10, 15)},
      // Years before 1 count astronomically: year 0 is the year before 1.
      {"UTC", {0, 12, 31}, Date(Date::distantPast().secondsSince1970() - kDay)},
  };
  for (const auto& c : cases) {
    const Calendar calendar(c.zone);
    SCOPED_TRACE(std::string(c.zone) + " " + show(c.local));
    EXPECT_EQ(calendar.date(c.local), c.expected);
  }
}

TEST(platform_text_calendar, DateFromComponentsRefusesFieldsBeyondAnyRealDate) {
  const Calendar calendar = Calendar::utc();
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  EXPECT_EQ(calendar.date({kMax, 1, 1}), std::nullopt);
  EXPECT_EQ(calendar.date({2026, kMax, 1}), std::nullopt);
  EXPECT_EQ(calendar.date({2026, 1, kMin}), std::nullopt);
  EXPECT_EQ(calendar.date({2026, 1, 1, kMax, kMax, kMax}), std::nullopt);
  EXPECT_EQ(calendar.date({4'000'000, 1, 1}), std::nullopt);
  EXPECT_TRUE(calendar.date({-3'000'000, 1, 1}));
}

TEST(platform_text_calendar, ComponentQueriesGiveNoneForDatesOutsideTheRange) {
  const Calendar calendar("Europe/Berlin");
  for (double bad : {std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity(), -1e15, 1e15}) {
    EXPECT_EQ(calendar.components(Date(bad)), std::nullopt);
    EXPECT_EQ(calendar.day(Date(bad)), std::nullopt);
    EXPECT_EQ(calendar.minuteOfDay(Date(bad)), std::nullopt);
    EXPECT_EQ(calendar.weekday(Date(bad)), std::nullopt);
    EXPECT_EQ(calendar.startOfDay(Date(bad)), std::nullopt);
    EXPECT_EQ(calendar.startOfNextDay(Date(bad)), std::nullopt);
    EXPECT_EQ(calendar.nextMinuteOfDay(0, Date(bad)), std::nullopt);
    EXPECT_EQ(calendar.daysBetween(Date(0), Date(bad)), std::nullopt);
  }
  EXPECT_EQ(calendar.components(Date::distantPast()), (C{1, 1, 1, 0, 53, 28}));
}

TEST(platform_text_calendar, NextMinuteOfDay) {
  const struct {
    const char* zone;
    int minute;
    Date after;
    std::optional<Date> expected;
  } cases[] = {
      {"UTC", 600, utc(2026, 1, 1, 10), utc(2026, 1, 2, 10)},  // strictly after
      {"UTC", 601, utc(2026, 1, 1, 10), utc(2026, 1, 1, 10, 1)},
      {"UTC", 0, utc(2026, 12, 31, 23, 59, 59), utc(2027, 1, 1)},
      {"UTC", 1439, utc(2026, 1, 1), utc(2026, 1, 1, 23, 59)},
      // 02:30 does not exist in Berlin on 29 March 2026.
      {"Europe/Berlin", 150, utc(2026, 3, 28, 12), utc(2026, 3, 30, 0, 30)},
      // 02:30 happens twice on 25 October 2026.
      {"Europe/Berlin", 150, utc(2026, 10, 25), utc(2026, 10, 25, 0, 30)},
      {"Europe/Berlin", 150, utc(2026, 10, 25, 0, 30), utc(2026, 10, 25, 1, 30)},
      {"Europe/Berlin", 150, utc(2026, 10, 25, 1, 30), utc(2026, 10, 26, 1, 30)},
      {"America/New_York", 0, utc(2026, 3, 8, 12), utc(2026, 3, 9, 4)},
      {"UTC", -1, utc(2026, 1, 1), std::nullopt},
      {"UTC", 1440, utc(2026, 1, 1), std::nullopt},
  };
  for (const auto& c : cases) {
    const Calendar calendar(c.zone);
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.minute));
    EXPECT_EQ(calendar.nextMinuteOfDay(c.minute, c.after), c.expected);
  }
}

TEST(platform_text_calendar, DaysBetweenCountsLocalDays) {
  const Calendar berlin("Europe/Berlin");
  EXPECT_EQ(berlin.daysBetween(utc(2026, 3, 28, 22, 59), utc(2026, 3, 28, 23, 1)), 1);
  EXPECT_EQ(berlin.daysBetween(utc(2026, 3, 28, 23, 1), utc(2026, 3, 28, 22, 59)), -1);
  EXPECT_EQ(berlin.daysBetween(utc(2026, 3, 29, 8), utc(2026, 3, 29, 21)), 0);
  EXPECT_EQ(berlin.daysBetween(utc(2026, 3, 28, 23), utc(2026, 3, 29, 22)), 1);
  EXPECT_EQ(berlin.daysBetween(utc(2026, 1, 1, 12), utc(2027, 1, 1, 12)), 365);
  EXPECT_EQ(berlin.daysBetween(utc(2024, 1, 1, 12), utc(2025, 1, 1, 12)), 366);
}

TEST(platform_text_calendar, TimeZones) {
  for (const char* bad : {"", "Mars/Olympus", "Etc/Unknown", "Europe/Berlin ", "\xFF"}) {
    try {
      Calendar calendar(bad);
      ADD_FAILURE() << "accepted \"" << bad << "\"";
    } catch (const Calendar::Failure& failure) {
      EXPECT_EQ(failure.kind(), Calendar::Failure::Kind::unknownTimeZone);
    }
  }
  EXPECT_THROW(Calendar(std::string(10'000, 'x')), Calendar::Failure);
  EXPECT_EQ(Calendar("Europe/Berlin").timeZoneId(), "Europe/Berlin");
  EXPECT_EQ(Calendar::utc().timeZoneId(), "UTC");
  EXPECT_EQ(Calendar("GMT+05:30").secondsFromUtc(Date(0)), 19800);
  EXPECT_EQ(Calendar("Europe/Berlin"), Calendar("Europe/Berlin"));
  EXPECT_FALSE(Calendar("Europe/Berlin") == Calendar::utc());
}

TEST(platform_text_calendar, CurrentFollowsTheSystemZone) {
  const char* saved = std::getenv("TZ");
  const std::optional<std::string> previous =
      saved ? std::optional<std::string>(saved) : std::nullopt;
  ::setenv("TZ", "America/New_York", 1);
  const Calendar current = Calendar::current();
  if (previous) {
    ::setenv("TZ", previous->c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  EXPECT_EQ(current.timeZoneId(), "America/New_York");
  EXPECT_EQ(current.secondsFromUtc(utc(2026, 1, 1)), -18000);
  EXPECT_FALSE(Calendar::current().timeZoneId().empty());
}

TEST(platform_text_calendar, CopiesShareOneCalendarSafelyAcrossThreads) {
  const Calendar berlin("Europe/Berlin");
  std::vector<Date> dates;
  std::vector<std::optional<Date>> expected;
  for (int i = 0; i < 200; ++i) {
    dates.push_back(Date(utc(2026, 1, 1).secondsSince1970() + i * 37'000.0));
    expected.push_back(berlin.startOfDay(dates.back()));
  }
  std::vector<int> mismatches(4, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t, copy = berlin] {
      for (int round = 0; round < 5; ++round) {
        for (std::size_t i = 0; i < dates.size(); ++i) {
          if (copy.startOfDay(dates[i]) != expected[i]) ++mismatches[static_cast<std::size_t>(t)];
          (void)copy.adding(Unit::month, 1, dates[i]);
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace platform
