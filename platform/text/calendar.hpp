#pragma once

// The Gregorian calendar in one time zone: local days and times of dates,
// calendar arithmetic that keeps the wall time, and dates made from local
// components.
//
// Rules every operation follows:
//  - Range. A calendar handles dates within 1e14 seconds (about 3.17 million
//    years) of 1970. A date outside that range or not finite, or a result
//    that would fall outside it, gives none; no operation throws.
//  - Years are astronomical: the year before 1 is 0, then -1. Months run 1 to
//    12, days of the month from 1. Before 15 October 1582 the calendar
//    counts Julian dates, as the Unicode library's Gregorian calendar does.
//  - Wall times that do not exist (skipped by a change to daylight-saving
//    time) are moved forward by the length of the skip: 02:30 on a day that
//    jumps from 02:00 to 03:00 becomes 03:30. The start of a day is the
//    exception: it is the day's first instant, so on a day whose midnight is
//    skipped it is the end of the skip (01:00 when 00:00 jumps to 01:00).
//  - Wall times that occur twice (repeated when daylight-saving time ends)
//    resolve to the first occurrence, the one still on daylight time.
//  - Sub-second parts: components carry whole seconds; adding calendar units
//    keeps the fraction of a second of the start date.
//
// Thread safety: a Calendar is an immutable value. Copies share one cached
// calendar of the Unicode library behind a mutex, so any number of threads
// may use one Calendar or its copies at once; calls are serialised.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/date.hpp"

namespace platform {

class Calendar {
 public:
  // The units calendar arithmetic adds. Seconds, minutes and hours are
  // elapsed time; days, weeks, months and years keep the wall time.
  enum class Unit { second, minute, hour, day, week, month, year };

  // A local calendar day.
  struct Day {
    int year = 1970;
    int month = 1;
    int day = 1;
    friend auto operator<=>(const Day&, const Day&) = default;
  };

  // Local date and wall time to the second.
  struct Components {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const Components&, const Components&) = default;
  };

  class Failure : public std::runtime_error {
   public:
    enum class Kind {
      unknownTimeZone,  // the identifier names no time zone the calendar knows
    };
    Failure(Kind kind, const std::string& message);
    Kind kind() const noexcept { return kind_; }

   private:
    Kind kind_;
  };

  // A calendar in the time zone with the given IANA identifier
  // ("Europe/Berlin", "UTC") or a fixed offset ("GMT+05:30"). An unknown or
  // empty identifier throws Failure(unknownTimeZone); there is no silent
  // fallback to UTC.
  explicit Calendar(std::string_view timeZoneId);

  // A calendar in UTC.
  static Calendar utc();

  // A calendar in the system's local time zone, as the TZ variable or
  // /etc/localtime sets it, read anew at each call; UTC when neither names a
  // known zone.
  static Calendar current();

  // The identifier the time zone was made from.
  const std::string& timeZoneId() const;

  // Local components of a date.
  std::optional<Components> components(Date date) const;
  std::optional<Day> day(Date date) const;
  // Hour times 60 plus minute of the local wall time: 0 to 1439.
  std::optional<int> minuteOfDay(Date date) const;
  // The local day of the week: 1 is Sunday, 7 is Saturday.
  std::optional<int> weekday(Date date) const;
  // The zone's offset from UTC at the date, daylight saving included.
  std::optional<int> secondsFromUtc(Date date) const;

  // The first instant of the local day of the date (usually its midnight).
  std::optional<Date> startOfDay(Date date) const;
  // The first instant of the local day after the date's day; on a day with a
  // change of daylight-saving time this is 23 or 25 hours after startOfDay.
  std::optional<Date> startOfNextDay(Date date) const;
  // The first instant of the given local day. Out-of-range fields roll over
  // (month 13 is January of the next year, day 0 the last day of the month
  // before).
  std::optional<Date> startOfDay(const Day& day) const;

  // The date `count` units after `date` (before it when negative). Days and
  // weeks keep the wall time: across the spring change a day is 23 hours.
  // Months and years keep the day of the month and the wall time; when the
  // target month is shorter, the day becomes its last day (31 January plus
  // one month is 28 or 29 February, 29 February plus one year 28 February).
  std::optional<Date> adding(Unit unit, std::int64_t count, Date date) const;

  // The date of local components. Out-of-range fields roll over as in
  // startOfDay(Day) (hour 24 is midnight of the next day, minute -1 the last
  // minute of the hour before). Fields far beyond any real date (years beyond
  // 3,300,000, months beyond 1,000,000, days, hours, minutes or seconds
  // beyond 100,000,000) give none.
  std::optional<Date> date(const Components& components) const;

  // The same, except that a wall time skipped by a change to daylight-saving
  // time gives the first instant after the skip (02:30 on a day that jumps
  // from 02:00 to 03:00 becomes 03:00), as clock-time matching wants.
  std::optional<Date> dateOrNextExisting(const Components& components) const;

  // The earliest instant strictly after `after` whose local wall time is
  // `minute` of the day (0 to 1439) with zero seconds. A day on which that
  // wall time is skipped is passed over; of a repeated wall time both
  // occurrences count. A minute outside 0 to 1439 gives none.
  std::optional<Date> nextMinuteOfDay(int minute, Date after) const;

  // Calendar days from the local day of `from` to the local day of `to`,
  // negative when `to` is on an earlier day. Time of day does not count:
  // 23:59 to 00:01 of the next day is 1.
  std::optional<std::int64_t> daysBetween(Date from, Date to) const;

  // Calendars are equal when their time zone identifiers are.
  friend bool operator==(const Calendar& a, const Calendar& b);

 private:
  struct Impl;
  explicit Calendar(std::shared_ptr<Impl> impl);
  std::shared_ptr<Impl> impl_;
};

}  // namespace platform
