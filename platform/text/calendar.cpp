/*
 * Turns instants into local dates and times in a time zone and back, using ICU calendars, and does
 * date arithmetic that respects clock changes. An instant is split into Fields, the date is moved
 * as a day number or a month count, and the resulting Wall is resolved back to an instant. Two
 * mutable ICU calendars carry this work, one in the zone and one in UTC, so the public methods
 * hold the mutex of Impl before touching either. Instants or fields out of range, and ICU errors,
 * give an empty optional; an unknown zone name throws instead.
 */
#include "platform/text/calendar.hpp"

#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <mutex>
#include <utility>

#include "platform/text/internal/icu_text.hpp"

namespace platform {
namespace {

using text::internal::utf8;

// The range of dates handled, in seconds from 1970. The Unicode library's own
// limit lies near 1.8e14 seconds and it silently pins results beyond it, so
// every input and result is checked against this narrower range instead.
constexpr double kMaxSeconds = 1e14;
// Subtracting this from a Julian day number gives days since 1970: 2440589 gives 1, which is
// 1970-01-02.
constexpr std::int64_t kEpochJulianDay = 2440588;  // 1970-01-01
constexpr std::int64_t kMillisPerDay = 86'400'000;
// Bounds that keep every field the library computes within 32 bits; results
// past kMaxSeconds are refused afterwards.
constexpr std::int64_t kMaxDaysFromEpoch = 1'200'000'000;
// Wider than the instants need: 1e14 seconds is about 3.17 million years, so no year within
// kMaxSeconds is refused here.
constexpr std::int64_t kMaxYear = 3'300'000;
constexpr std::int64_t kMaxMonthField = 1'000'000;
constexpr std::int64_t kMaxSmallField = 100'000'000;

// Both ends count as in range; NaN and the infinities do not.
bool inRange(double seconds) { return std::isfinite(seconds) && std::fabs(seconds) <= kMaxSeconds; }

// Division rounded towards minus infinity, for b other than zero. C++ rounds towards zero, so -1 /
// 12 would be 0; here it is -1, which puts the month before January of year 0 into year -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Local fields of one instant.
struct Fields {
  // Counted without eras: 0 is 1 BC and -1 is 2 BC.
  std::int64_t year = 0;
  int month = 1;  // 1 to 12
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int weekday = 1;  // 1 is Sunday
  // Standard offset plus daylight saving at this instant, positive east of UTC.
  int offsetMillis = 0;
  // The number of the local day, not the UTC one. It rises by one at each calendar day across
  // months and years, so days can be added and subtracted as plain integers.
  std::int64_t julianDay = 0;
};

// A wall time to resolve; fields may lie outside their usual ranges.
struct Wall {
  std::int64_t year = 0;
  std::int64_t month = 1;
  std::int64_t day = 1;
  std::int64_t hour = 0;
  std::int64_t minute = 0;
  std::int64_t second = 0;
  std::int64_t millisecond = 0;

  // Has to hold before resolve() narrows the fields to 32 bits. It limits only their size: month
  // 13 or day 0 passes and is rolled over by the lenient calendar.
  bool withinBounds() const {
    const auto small = [](std::int64_t v) { return v >= -kMaxSmallField && v <= kMaxSmallField; };
    return year >= -kMaxYear && year <= kMaxYear && month >= -kMaxMonthField &&
           month <= kMaxMonthField && small(day) && small(hour) && small(minute) && small(second) &&
           small(millisecond);
  }
};

// Takes ownership of the zone, so the caller must pass one that nobody else deletes. ICU's default
// cutover stays in force: dates before 15 October 1582 follow the Julian calendar.
std::unique_ptr<icu::Calendar> gregorian(icu::TimeZone* adoptedZone) {
  UErrorCode status = U_ZERO_ERROR;
  auto calendar =
      std::make_unique<icu::GregorianCalendar>(adoptedZone, icu::Locale::getRoot(), status);
  if (U_FAILURE(status)) {
    throw std::runtime_error(std::string("cannot make a calendar: ") + u_errorName(status));
  }
  // Lenient mode rolls fields over, so 31 April becomes 1 May. It is also what lets wall times
  // skipped by a clock change resolve at all; a strict calendar reports an error for them.
  calendar->setLenient(true);
  calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
  return calendar;
}

// ICU answers an unrecognised name with a placeholder zone rather than null, so the id has to be
// compared.
bool isUnknown(const icu::TimeZone& zone) {
  icu::UnicodeString id;
  icu::UnicodeString unknown;
  return zone.getID(id) == icu::TimeZone::getUnknown().getID(unknown);
}

}  // namespace

// The ICU state of one zone. The id is fixed at construction and can be read without the mutex;
// lastMinute is atomic for the same reason.
struct Calendar::Impl {
  explicit Impl(std::unique_ptr<icu::TimeZone> zone) {
    icu::UnicodeString zoneId;
    id = utf8(zone->getID(zoneId));
    // The id is copied out above because release() hands the zone to the calendar here.
    zoned = gregorian(zone.release());
    // getGMT() returns a zone that ICU owns and shares; the calendar deletes its zone, so it gets
    // a clone.
    utc = gregorian(icu::TimeZone::getGMT()->clone());
  }

  const std::string& zoneId() const { return id; }

  // Everything below runs with `mutex` held.

  std::optional<Fields> fieldsAt(double seconds) {
    if (!inRange(seconds)) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    zoned->setTime(seconds * 1000.0, status);
    Fields f;
    // The plain year field counts within an era and would give 1 BC and AD 1 the same number.
    f.year = zoned->get(UCAL_EXTENDED_YEAR, status);
    // ICU counts months from 0.
    f.month = zoned->get(UCAL_MONTH, status) + 1;
    f.day = zoned->get(UCAL_DATE, status);
    f.hour = zoned->get(UCAL_HOUR_OF_DAY, status);
    f.minute = zoned->get(UCAL_MINUTE, status);
    f.second = zoned->get(UCAL_SECOND, status);
    f.millisecond = zoned->get(UCAL_MILLISECOND, status);
    f.weekday = zoned->get(UCAL_DAY_OF_WEEK, status);
    f.offsetMillis = zoned->get(UCAL_ZONE_OFFSET, status) + zoned->get(UCAL_DST_OFFSET, status);
    f.julianDay = zoned->get(UCAL_JULIAN_DAY, status);
    // ICU calls do nothing once the status holds an error, so one check covers the whole chain
    // above.
    if (U_FAILURE(status)) return std::nullopt;
    return f;
  }

  // The calendar day with the given Julian day number, as a wall time at
  // midnight.
  std::optional<Wall> dayOf(std::int64_t julianDay) {
    const std::int64_t days = julianDay - kEpochJulianDay;
    if (days < -kMaxDaysFromEpoch || days > kMaxDaysFromEpoch) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // In UTC every day has 86,400,000 milliseconds, so the product is exactly midnight of the
    // wanted day. The bound above keeps it within 64 bits.
    utc->setTime(static_cast<double>(days * kMillisPerDay), status);
    Wall wall;
    wall.year = utc->get(UCAL_EXTENDED_YEAR, status);
    wall.month = utc->get(UCAL_MONTH, status) + 1;
    wall.day = utc->get(UCAL_DATE, status);
    if (U_FAILURE(status)) return std::nullopt;
    return wall;
  }

  // Expects a month from 1 to 12. Clearing and setting day 1 keeps values of an earlier call from
  // shifting the month; February 2024 gives 29.
  std::optional<int> daysInMonth(std::int64_t year, int month) {
    if (year < -kMaxYear || year > kMaxYear) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    utc->clear();
    utc->set(UCAL_EXTENDED_YEAR, static_cast<std::int32_t>(year));
    utc->set(UCAL_MONTH, month - 1);
    utc->set(UCAL_DATE, 1);
    const int days = utc->getActualMaximum(UCAL_DATE, status);
    if (U_FAILURE(status)) return std::nullopt;
    return days;
  }

  // The instant of a wall time in the zone, in milliseconds since 1970.
  std::optional<double> resolve(const Wall& wall, UCalendarWallTimeOption skipped,
                                UCalendarWallTimeOption repeated = UCAL_WALLTIME_FIRST) {
    // The skipped option decides what a time inside a gap means. With clocks going from 02:00 to
    // 03:00, 02:30 becomes 03:30 under UCAL_WALLTIME_LAST and 03:00 under
    // UCAL_WALLTIME_NEXT_VALID. For a time that occurs twice, the repeated option picks the
    // earlier or the later one.
    if (!wall.withinBounds()) return std::nullopt;
    // Without this, fields left by an earlier setTime() or set() could take part in the result.
    zoned->clear();
    zoned->setSkippedWallTimeOption(skipped);
    zoned->setRepeatedWallTimeOption(repeated);
    zoned->set(UCAL_EXTENDED_YEAR, static_cast<std::int32_t>(wall.year));
    zoned->set(UCAL_MONTH, static_cast<std::int32_t>(wall.month - 1));
    zoned->set(UCAL_DATE, static_cast<std::int32_t>(wall.day));
    zoned->set(UCAL_HOUR_OF_DAY, static_cast<std::int32_t>(wall.hour));
    zoned->set(UCAL_MINUTE, static_cast<std::int32_t>(wall.minute));
    zoned->set(UCAL_SECOND, static_cast<std::int32_t>(wall.second));
    zoned->set(UCAL_MILLISECOND, static_cast<std::int32_t>(wall.millisecond));
    UErrorCode status = U_ZERO_ERROR;
    const UDate millis = zoned->getTime(status);
    zoned->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    if (U_FAILURE(status) || !inRange(millis / 1000.0)) return std::nullopt;
    return millis;
  }

  // The first instant of a day given as a wall time at midnight.
  std::optional<Date> firstInstant(const Wall& day) {
    // Where clocks jump from 00:00 to 01:00 the day starts at 01:00. Where they go back from 01:00
    // to 00:00, the earlier midnight counts.
    const auto millis = resolve(day, UCAL_WALLTIME_NEXT_VALID);
    if (!millis) return std::nullopt;
    return Date(*millis / 1000.0);
  }

  // Moves the local date and keeps the time of day, so a day added across a clock change may be 23
  // or 25 hours long. Seconds, minutes and hours must not come here: the else branch would count
  // them as months.
  std::optional<Date> addingCalendarUnit(Calendar::Unit unit, std::int64_t count, Date date) {
    const auto f = fieldsAt(date.secondsSince1970());
    if (!f) return std::nullopt;
    std::optional<Wall> target;
    if (unit == Calendar::Unit::day || unit == Calendar::Unit::week) {
      const std::int64_t perUnit = unit == Calendar::Unit::week ? 7 : 1;
      // A coarse limit that keeps the multiplication below from overflowing; dayOf() does the
      // finer check.
      if (count < -2 * kMaxDaysFromEpoch || count > 2 * kMaxDaysFromEpoch) return std::nullopt;
      target = dayOf(f->julianDay + count * perUnit);
    } else {
      const std::int64_t perUnit = unit == Calendar::Unit::year ? 12 : 1;
      if (count < -24 * kMaxYear || count > 24 * kMaxYear) return std::nullopt;
      // Months counted from January of year 0. For 31 January 2024 plus one month: 2024 * 12 + 0 +
      // 1 = 24289, which gives year 2024 and month 2, and the day is cut from 31 to 29.
      const std::int64_t months = f->year * 12 + (f->month - 1) + count * perUnit;
      Wall wall;
      wall.year = floorDiv(months, 12);
      wall.month = months - wall.year * 12 + 1;
      const auto length = daysInMonth(wall.year, static_cast<int>(wall.month));
      if (!length) return std::nullopt;
      wall.day = std::min(f->day, *length);
      target = wall;
    }
    if (!target) return std::nullopt;
    target->hour = f->hour;
    target->minute = f->minute;
    target->second = f->second;
    target->millisecond = f->millisecond;
    const auto millis = resolve(*target, UCAL_WALLTIME_LAST);
    if (!millis) return std::nullopt;
    // Keep the start's fraction of a millisecond, which the fields drop.
    const double startMillis = date.secondsSince1970() * 1000.0;
    // floor() keeps the fraction from 0 up to 1 before 1970 too: -1.5 ms gives 0.5.
    const double result = (*millis + (startMillis - std::floor(startMillis))) / 1000.0;
    if (!inRange(result)) return std::nullopt;
    return Date(result);
  }

  // Tries the wanted minute on the start's own local day and then on the following ones, and takes
  // the first occurrence strictly later than the start.
  std::optional<Date> nextMinuteOfDay(int minute, Date after) {
    const auto f = fieldsAt(after.secondsSince1970());
    if (!f) return std::nullopt;
    // A wall time is skipped on at most one of two neighbouring days; four
    // days leave room for zones that changed their offset twice in a row.
    for (std::int64_t offset = 0; offset < 4; ++offset) {
      auto wall = dayOf(f->julianDay + offset);
      if (!wall) return std::nullopt;
      wall->hour = minute / 60;
      wall->minute = minute % 60;
      std::optional<double> best;
      // A repeated minute has two instants. With clocks going back from 02:00 to 01:00 and a start
      // at the first 01:45, the first 01:30 is past but the second is 45 minutes ahead.
      for (const auto repeated : {UCAL_WALLTIME_FIRST, UCAL_WALLTIME_LAST}) {
        const auto millis = resolve(*wall, UCAL_WALLTIME_LAST, repeated);
        if (!millis || *millis / 1000.0 <= after.secondsSince1970()) continue;
        // Reading the instant back exposes a shifted time: 02:30 is minute 150, but the 03:30 it
        // may resolve to is minute 210.
        const auto got = fieldsAt(*millis / 1000.0);
        // A skipped wall time resolves to another one; it does not occur.
        if (!got || got->hour * 60 + got->minute != minute ||
            got->julianDay != f->julianDay + offset) {
          continue;
        }
        if (!best || *millis < *best) best = *millis;
      }
      if (best) return Date(*best / 1000.0);
    }
    return std::nullopt;
  }

  std::string id;
  // Needed for plain queries as well, because they set the calendars' time before reading fields.
  std::mutex mutex;
  // The last minute of the day answered, with the UTC minute it was answered for
  // (minutes since 1970 times kMinuteKeyScale plus the minute of the day); -1 for none.
  std::atomic<std::int64_t> lastMinute{-1};
  std::unique_ptr<icu::Calendar> zoned;
  // A calendar without offset changes, for turning day numbers into dates
  // and for month lengths.
  std::unique_ptr<icu::Calendar> utc;
};

Calendar::Failure::Failure(Kind kind, const std::string& message)
    : std::runtime_error(message), kind_(kind) {}

Calendar::Calendar(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

Calendar::Calendar(std::string_view timeZoneId) {
  // Zone identifiers are short; a long text names no zone.
  constexpr std::size_t kMaxIdLength = 256;
  std::unique_ptr<icu::TimeZone> zone;
  if (!timeZoneId.empty() && timeZoneId.size() <= kMaxIdLength) {
    // The length check also keeps the cast to 32 bits exact. The returned zone belongs to the
    // caller, hence the unique_ptr.
    zone.reset(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(
        icu::StringPiece(timeZoneId.data(), static_cast<std::int32_t>(timeZoneId.size())))));
  }
  if (!zone || isUnknown(*zone)) {
    throw Failure(Failure::Kind::unknownTimeZone,
                  "unknown time zone \"" + std::string(timeZoneId.substr(0, 64)) + "\"");
  }
  impl_ = std::make_shared<Impl>(std::move(zone));
}

Calendar Calendar::utc() { return Calendar("UTC"); }

// Falls back to UTC when the host's zone cannot be identified, where the constructor would throw.
Calendar Calendar::current() {
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
  if (!zone || isUnknown(*zone)) return utc();
  return Calendar(std::make_shared<Impl>(std::move(zone)));
}

const std::string& Calendar::timeZoneId() const { return impl_->zoneId(); }

std::optional<Calendar::Components> Calendar::components(Date date) const {
  std::lock_guard lock(impl_->mutex);
  const auto f = impl_->fieldsAt(date.secondsSince1970());
  if (!f) return std::nullopt;
  return Components{static_cast<int>(f->year), f->month, f->day, f->hour, f->minute, f->second};
}

std::optional<Calendar::Day> Calendar::day(Date date) const {
  std::lock_guard lock(impl_->mutex);
  const auto f = impl_->fieldsAt(date.secondsSince1970());
  if (!f) return std::nullopt;
  return Day{static_cast<int>(f->year), f->month, f->day};
}

std::optional<int> Calendar::minuteOfDay(Date date) const {
  // Asked for every DNS query and flow: one answer serves a whole UTC minute. In a zone whose
  // offset is whole minutes (every zone's, today) the wall minute changes only where a UTC
  // minute does, so the answer kept for the same UTC minute is the answer.
  constexpr std::int64_t kMinuteKeyScale = 2048;  // above the 1440 minutes of a day
  const double seconds = date.secondsSince1970();
  const double utcMinute = std::floor(seconds / 60);
  // Negative minutes are left out because -1 marks an empty cache; NaN fails the comparison too.
  // Below 1e12 the packed value stays near 2e15, well within 64 bits, and the instant lies inside
  // kMaxSeconds, so a hit needs no range check.
  const bool keepable = utcMinute >= 0 && utcMinute < 1e12;
  const auto key = keepable ? static_cast<std::int64_t>(utcMinute) : -1;
  if (keepable) {
    // Relaxed order is enough: the key and its answer share one atomic value, so a reader cannot
    // see one without the other.
    const std::int64_t kept = impl_->lastMinute.load(std::memory_order_relaxed);
    if (kept >= 0 && kept / kMinuteKeyScale == key) return static_cast<int>(kept % kMinuteKeyScale);
  }
  std::lock_guard lock(impl_->mutex);
  const auto f = impl_->fieldsAt(seconds);
  if (!f) return std::nullopt;
  const int minute = f->hour * 60 + f->minute;
  // With an offset of 44 minutes 30 seconds the wall minute would change in the middle of a UTC
  // minute, so such answers are not kept.
  if (keepable && f->offsetMillis % 60000 == 0) {
    // UTC minute 100 at offset +1 hour is wall minute 160: 100 * 2048 + 160 = 204960, which
    // divides back into 100 with remainder 160.
    impl_->lastMinute.store(key * kMinuteKeyScale + minute, std::memory_order_relaxed);
  }
  return minute;
}

std::optional<int> Calendar::weekday(Date date) const {
  std::lock_guard lock(impl_->mutex);
  const auto f = impl_->fieldsAt(date.secondsSince1970());
  if (!f) return std::nullopt;
  return f->weekday;
}

std::optional<int> Calendar::secondsFromUtc(Date date) const {
  std::lock_guard lock(impl_->mutex);
  const auto f = impl_->fieldsAt(date.secondsSince1970());
  if (!f) return std::nullopt;
  return f->offsetMillis / 1000;
}

std::optional<Date> Calendar::startOfDay(Date date) const {
  std::lock_guard lock(impl_->mutex);
  const auto f = impl_->fieldsAt(date.secondsSince1970());
  if (!f) return std::nullopt;
  return impl_->firstInstant(Wall{f->year, f->month, f->day});
}

// Steps by day number, since adding 24 hours would miss midnight on days with a clock change.
std::optional<Date> Calendar::startOfNextDay(Date date) const {
  std::lock_guard lock(impl_->mutex);
  const auto f = impl_->fieldsAt(date.secondsSince1970());
  if (!f) return std::nullopt;
  const auto next = impl_->dayOf(f->julianDay + 1);
  if (!next) return std::nullopt;
  return impl_->firstInstant(*next);
}

std::optional<Date> Calendar::startOfDay(const Day& day) const {
  std::lock_guard lock(impl_->mutex);
  return impl_->firstInstant(Wall{day.year, day.month, day.day});
}

// Seconds, minutes and hours are elapsed time and need neither calendar nor lock; days and longer
// units follow the wall clock. Across a change to summer time, 24 hours after 12:00 is 13:00,
// while one day after is 12:00.
std::optional<Date> Calendar::adding(Unit unit, std::int64_t count, Date date) const {
  double perUnit = 0;
  switch (unit) {
    case Unit::second:
      perUnit = 1;
      break;
    case Unit::minute:
      perUnit = 60;
      break;
    case Unit::hour:
      perUnit = 3600;
      break;
    case Unit::day:
    case Unit::week:
    case Unit::month:
    case Unit::year: {
      std::lock_guard lock(impl_->mutex);
      return impl_->addingCalendarUnit(unit, count, date);
    }
  }
  const double result = date.secondsSince1970() + static_cast<double>(count) * perUnit;
  // The start is checked as well, because a large count could bring an out-of-range start back
  // into range.
  if (!inRange(date.secondsSince1970()) || !inRange(result)) return std::nullopt;
  return Date(result);
}

// A skipped time moves on by the length of the gap, and a repeated one means its first occurrence.
std::optional<Date> Calendar::date(const Components& c) const {
  std::lock_guard lock(impl_->mutex);
  const auto millis =
      impl_->resolve(Wall{c.year, c.month, c.day, c.hour, c.minute, c.second}, UCAL_WALLTIME_LAST);
  if (!millis) return std::nullopt;
  return Date(*millis / 1000.0);
}

// Differs from date() only for skipped times, which become the first instant after the gap.
std::optional<Date> Calendar::dateOrNextExisting(const Components& c) const {
  std::lock_guard lock(impl_->mutex);
  const auto millis = impl_->resolve(Wall{c.year, c.month, c.day, c.hour, c.minute, c.second},
                                     UCAL_WALLTIME_NEXT_VALID);
  if (!millis) return std::nullopt;
  return Date(*millis / 1000.0);
}

std::optional<Date> Calendar::nextMinuteOfDay(int minute, Date after) const {
  if (minute < 0 || minute > 1439) return std::nullopt;
  std::lock_guard lock(impl_->mutex);
  return impl_->nextMinuteOfDay(minute, after);
}

// Counts local midnights crossed, not spans of 24 hours: 23:59 to 00:01 the next day is 1.
// Negative when `to` falls on an earlier day.
std::optional<std::int64_t> Calendar::daysBetween(Date from, Date to) const {
  std::lock_guard lock(impl_->mutex);
  const auto a = impl_->fieldsAt(from.secondsSince1970());
  if (!a) return std::nullopt;
  const auto b = impl_->fieldsAt(to.secondsSince1970());
  if (!b) return std::nullopt;
  return b->julianDay - a->julianDay;
}

// Compares zone ids as text, so two names for zones with the same rules are unequal.
bool operator==(const Calendar& a, const Calendar& b) {
  return a.impl_ == b.impl_ || a.timeZoneId() == b.timeZoneId();
}

}  // namespace platform
