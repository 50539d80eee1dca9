#pragma once

// The daily log: for each local calendar day, the steps of the user's daily
// practice (a pledge, a check-in with its answer, a reading and a slip
// report) and the streak the day counts toward.
//
//   DailyLog log;
//   log.pledge(now, streakStartMs, 12, calendar);
//   log.checkIn(CheckInAnswer::make(3, true, 1, "calm"), now, streakStartMs, 12, calendar);
//   log.goldenDays(streakStartMs);   // the streak days with all three steps
//
// The log has no clock and no time zone: each step brings its moment and the
// calendar whose day it belongs to. Plain values; callers that share a log
// serialise their changes.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/core/date.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/json/json_fwd.hpp"
#include "platform/text/calendar.hpp"

namespace MarvaneCore {

struct CheckInAnswer {
  static constexpr std::int64_t urgesMax = 5;
  static constexpr std::size_t noteMax = 500;
  static constexpr std::int64_t noMood = -1;

  std::int64_t mood = 0;
  bool clean = false;
  std::int64_t urges = 0;
  std::string note;

  // Urges clamped into 0 to 5, the note cut to its first 500 characters
  // (user-perceived characters). Decoding keeps stored values as they are.
  static CheckInAnswer make(std::int64_t mood, bool clean, std::int64_t urges,
                            std::string_view note);
  bool operator==(const CheckInAnswer&) const = default;
};

enum class SlipTrigger { bored, stressed, lonely, lateNight, scrolling, noSleep, alcohol, other };
inline constexpr platform::RawValueTable<SlipTrigger, 8> kSlipTriggerWords{{
    {SlipTrigger::bored, "bored"},
    {SlipTrigger::stressed, "stressed"},
    {SlipTrigger::lonely, "lonely"},
    {SlipTrigger::lateNight, "lateNight"},
    {SlipTrigger::scrolling, "scrolling"},
    {SlipTrigger::noSleep, "noSleep"},
    {SlipTrigger::alcohol, "alcohol"},
    {SlipTrigger::other, "other"},
}};
constexpr const auto& rawValueTable(SlipTrigger) { return kSlipTriggerWords; }

enum class SlipWhen { justNow, earlierToday, yesterday };
inline constexpr platform::RawValueTable<SlipWhen, 3> kSlipWhenWords{{
    {SlipWhen::justNow, "justNow"},
    {SlipWhen::earlierToday, "earlierToday"},
    {SlipWhen::yesterday, "yesterday"},
}};
constexpr const auto& rawValueTable(SlipWhen) { return kSlipWhenWords; }

struct SlipAnswer {
  static constexpr std::size_t noteMax = 500;

  std::set<SlipTrigger> triggers;
  SlipWhen when = SlipWhen::justNow;
  std::string note;

  static SlipAnswer make(std::set<SlipTrigger> triggers, SlipWhen when, std::string_view note);
  bool operator==(const SlipAnswer&) const = default;
};

struct DailyEntry {
  std::optional<platform::Date> pledgedAt;
  std::optional<CheckInAnswer> checkIn;
  std::optional<platform::Date> checkedInAt;
  std::optional<std::string> read;
  std::optional<platform::Date> readAt;
  std::optional<std::int64_t> streakStartMs;
  std::optional<std::int64_t> streakDay;
  std::optional<SlipAnswer> slip;
  std::optional<platform::Date> slipAt;

  bool pledged() const { return pledgedAt.has_value(); }
  bool checkedIn() const { return checkIn.has_value(); }
  bool readToday() const { return read.has_value(); }
  bool golden() const { return pledgedAt && checkIn && read; }

  // The first pledge of the day sets its moment and stamps the streak; a
  // day already pledged does not change.
  void pledge(platform::Date at, std::optional<std::int64_t> streakStartMs,
              std::optional<std::int64_t> streakDay);
  // The first report sets its moment; the latest report is kept. No stamp.
  void recordSlip(const SlipAnswer& answer, platform::Date at);
  // Stamps the streak unless a start is stamped already.
  void stamp(std::optional<std::int64_t> streakStartMs, std::optional<std::int64_t> streakDay);

  bool operator==(const DailyEntry&) const = default;
};

struct DailyLog {
  std::map<std::string, DailyEntry> days;

  // "2025-03-14": the year with at least four digits, month and day with
  // two, of the date's local day in the calendar.
  static std::string key(platform::Date date, const platform::Calendar& calendar);

  // The day's entry, or the empty entry; stores nothing.
  DailyEntry entry(platform::Date on, const platform::Calendar& calendar) const;

  void pledge(platform::Date at, std::optional<std::int64_t> streakStartMs,
              std::optional<std::int64_t> streakDay, const platform::Calendar& calendar);
  void checkIn(const CheckInAnswer& answer, platform::Date at,
               std::optional<std::int64_t> streakStartMs, std::optional<std::int64_t> streakDay,
               const platform::Calendar& calendar);
  void read(const std::string& what, platform::Date at, std::optional<std::int64_t> streakStartMs,
            std::optional<std::int64_t> streakDay, const platform::Calendar& calendar);
  void slipped(const SlipAnswer& answer, platform::Date at, const platform::Calendar& calendar);

  // The streak days of the golden days stamped with this start.
  std::set<std::int64_t> goldenDays(std::optional<std::int64_t> streakStartMs) const;
  // The urges of every check-in, summed; a sum beyond 64 bits stays at the
  // largest value.
  std::int64_t urgesBeaten() const;

  bool operator==(const DailyLog&) const = default;
};

// JSON forms: field names as keys, dates as seconds since 2001, absent
// fields left out. A trigger or when word outside its table fails the read.
void to_json(platform::json::Json& out, const CheckInAnswer& value);
void from_json(const platform::json::Json& in, CheckInAnswer& value);
void to_json(platform::json::Json& out, const SlipAnswer& value);
void from_json(const platform::json::Json& in, SlipAnswer& value);
void to_json(platform::json::Json& out, const DailyEntry& value);
void from_json(const platform::json::Json& in, DailyEntry& value);
void to_json(platform::json::Json& out, const DailyLog& value);
void from_json(const platform::json::Json& in, DailyLog& value);

}  // namespace MarvaneCore
