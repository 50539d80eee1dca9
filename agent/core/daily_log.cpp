/*
 * Applies the daily steps to the entry of their local day, derives streak figures from the stored
 * days and maps the log to and from JSON. Each step turns its moment into a day key and creates
 * that day's entry if there is none. Pledge, check-in and reading share one stamp that ties the
 * day to a streak, while a slip leaves it alone; goldenDays later selects entries by that stamp.
 */
#include "agent/core/daily_log.hpp"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "agent/core/json_words.hpp"
#include "platform/json/json.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneCore {

namespace json = platform::json;
using platform::Date;

// Nine urges are stored as 5 and minus two as 0. The mood is kept as given, so noMood passes
// through.
CheckInAnswer CheckInAnswer::make(std::int64_t mood, bool clean, std::int64_t urges,
                                  std::string_view note) {
  return CheckInAnswer{.mood = mood,
                       .clean = clean,
                       .urges = std::clamp<std::int64_t>(urges, 0, urgesMax),
                       .note = platform::text::prefix(note, noteMax)};
}

SlipAnswer SlipAnswer::make(std::set<SlipTrigger> triggers, SlipWhen when, std::string_view note) {
  return SlipAnswer{
      .triggers = std::move(triggers), .when = when, .note = platform::text::prefix(note, noteMax)};
}

// The start alone decides whether a day counts as stamped. A stamp without a start can be replaced
// later, and both fields are then written together, so the day number belongs to the start beside
// it.
void DailyEntry::stamp(std::optional<std::int64_t> start, std::optional<std::int64_t> day) {
  if (streakStartMs) return;
  streakStartMs = start;
  streakDay = day;
}

// A repeated pledge returns before the stamp, so it does not fill in a streak start that was
// absent the first time. A repeated check-in does.
void DailyEntry::pledge(Date at, std::optional<std::int64_t> start,
                        std::optional<std::int64_t> day) {
  if (pledgedAt) return;
  pledgedAt = at;
  stamp(start, day);
}

// Reports at 9:00 and 21:00 on one day leave slipAt at 9:00 with the answer from 21:00.
void DailyEntry::recordSlip(const SlipAnswer& answer, Date at) {
  if (!slipAt) slipAt = at;
  slip = answer;
}

// The padding makes the map's text order the date order for four-digit years. A date the calendar
// cannot resolve becomes "0000-00-00", so such dates share one entry.
std::string DailyLog::key(Date date, const platform::Calendar& calendar) {
  const auto day = calendar.day(date);
  // Three ints of at most 11 characters, two hyphens and the closing null need 36 bytes, so even
  // extreme values are not cut.
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day ? day->year : 0, day ? day->month : 0,
                day ? day->day : 0);
  return text;
}

DailyEntry DailyLog::entry(Date on, const platform::Calendar& calendar) const {
  // Uses find because operator[] would insert an entry and cannot be called on a const map.
  const auto it = days.find(key(on, calendar));
  return it == days.end() ? DailyEntry{} : it->second;
}

void DailyLog::pledge(Date at, std::optional<std::int64_t> start, std::optional<std::int64_t> day,
                      const platform::Calendar& calendar) {
  days[key(at, calendar)].pledge(at, start, day);
}

// A second check-in replaces the answer but keeps the first moment. The stamp is tried every time,
// so a later check-in can supply a start that was missing.
void DailyLog::checkIn(const CheckInAnswer& answer, Date at, std::optional<std::int64_t> start,
                       std::optional<std::int64_t> day, const platform::Calendar& calendar) {
  DailyEntry& entry = days[key(at, calendar)];
  if (!entry.checkedInAt) entry.checkedInAt = at;
  entry.checkIn = answer;
  entry.stamp(start, day);
}

// The first reading of the day stands: a second one returns before it touches the text, the moment
// or the stamp.
void DailyLog::read(const std::string& what, Date at, std::optional<std::int64_t> start,
                    std::optional<std::int64_t> day, const platform::Calendar& calendar) {
  DailyEntry& entry = days[key(at, calendar)];
  if (entry.read) return;
  entry.read = what;
  entry.readAt = at;
  entry.stamp(start, day);
}

// Files the slip under the day it was reported, also when the answer says it happened yesterday.
void DailyLog::slipped(const SlipAnswer& answer, Date at, const platform::Calendar& calendar) {
  days[key(at, calendar)].recordSlip(answer, at);
}

std::set<std::int64_t> DailyLog::goldenDays(std::optional<std::int64_t> start) const {
  std::set<std::int64_t> out;
  if (!start) return out;
  for (const auto& [_, entry] : days) {
    // The start is known to be present here, so an entry without a stamp cannot match. Golden
    // entries for days 3 and 4 of this start and day 9 of another give {3, 4}.
    if (entry.golden() && entry.streakStartMs == start && entry.streakDay) {
      out.insert(*entry.streakDay);
    }
  }
  return out;
}

std::int64_t DailyLog::urgesBeaten() const {
  std::int64_t sum = 0;
  for (const auto& [_, entry] : days) {
    if (!entry.checkIn) continue;
    std::int64_t next = 0;
    // Decoded urges are not clamped, so the sum can overflow. Adding can only overflow in the
    // direction of the added value's sign, which is why that sign picks the limit.
    if (__builtin_add_overflow(sum, entry.checkIn->urges, &next)) {
      next = entry.checkIn->urges > 0 ? std::numeric_limits<std::int64_t>::max()
                                      : std::numeric_limits<std::int64_t>::min();
    }
    sum = next;
  }
  return sum;
}

namespace {

// Wraps a date in the type that carries the seconds-since-2001 form and keeps an absent date
// absent; dateOf undoes it on reading.
std::optional<json::Since2001> since2001(const std::optional<Date>& date) {
  if (!date) return std::nullopt;
  return json::Since2001{*date};
}

std::optional<Date> dateOf(const std::optional<json::Since2001>& value) {
  if (!value) return std::nullopt;
  return value->date;
}

}  // namespace

void to_json(json::Json& out, const CheckInAnswer& value) {
  out = json::Json::object();
  json::write(out, "mood", value.mood);
  json::write(out, "clean", value.clean);
  json::write(out, "urges", value.urges);
  json::write(out, "note", value.note);
}

void from_json(const json::Json& in, CheckInAnswer& value) {
  json::requireObject(in, "check-in");
  value.mood = json::read<std::int64_t>(in, "mood");
  value.clean = json::read<bool>(in, "clean");
  value.urges = json::read<std::int64_t>(in, "urges");
  value.note = json::read<std::string>(in, "note");
}

void to_json(json::Json& out, const SlipAnswer& value) {
  out = json::Json::object();
  json::Json triggers = json::Json::array();
  // The set iterates in enum order, so equal answers give the same array whatever order the
  // triggers were picked in.
  for (const SlipTrigger trigger : value.triggers) {
    triggers.push_back(std::string(platform::rawValue(trigger)));
  }
  out["triggers"] = std::move(triggers);
  json::write(out, "when", std::string(platform::rawValue(value.when)));
  json::write(out, "note", value.note);
}

void from_json(const json::Json& in, SlipAnswer& value) {
  json::requireObject(in, "slip");
  const auto triggers = json::read<std::vector<json::Json>>(in, "triggers");
  // Empties the set first, since the target may already hold triggers. A word that occurs twice in
  // the array ends up as one trigger.
  value.triggers.clear();
  for (const auto& word : triggers) value.triggers.insert(wordFrom<SlipTrigger>(word));
  value.when = readWord<SlipWhen>(in, "when");
  value.note = json::read<std::string>(in, "note");
}

void to_json(json::Json& out, const DailyEntry& value) {
  out = json::Json::object();
  json::write(out, "pledgedAt", since2001(value.pledgedAt));
  json::write(out, "checkIn", value.checkIn);
  json::write(out, "checkedInAt", since2001(value.checkedInAt));
  json::write(out, "read", value.read);
  json::write(out, "readAt", since2001(value.readAt));
  json::write(out, "streakStartMs", value.streakStartMs);
  json::write(out, "streakDay", value.streakDay);
  json::write(out, "slip", value.slip);
  json::write(out, "slipAt", since2001(value.slipAt));
}

// The keys must stay the same as in to_json above. Every field is optional, so a key renamed on
// one side would read as absent instead of failing.
void from_json(const json::Json& in, DailyEntry& value) {
  json::requireObject(in, "entry");
  value.pledgedAt = dateOf(json::readOptional<json::Since2001>(in, "pledgedAt"));
  value.checkIn = json::readOptional<CheckInAnswer>(in, "checkIn");
  value.checkedInAt = dateOf(json::readOptional<json::Since2001>(in, "checkedInAt"));
  value.read = json::readOptional<std::string>(in, "read");
  value.readAt = dateOf(json::readOptional<json::Since2001>(in, "readAt"));
  value.streakStartMs = json::readOptional<std::int64_t>(in, "streakStartMs");
  value.streakDay = json::readOptional<std::int64_t>(in, "streakDay");
  value.slip = json::readOptional<SlipAnswer>(in, "slip");
  value.slipAt = dateOf(json::readOptional<json::Since2001>(in, "slipAt"));
}

void to_json(json::Json& out, const DailyLog& value) {
  out = json::Json::object();
  json::write(out, "days", value.days);
}

void from_json(const json::Json& in, DailyLog& value) {
  json::requireObject(in, "daily log");
  value.days = json::read<std::map<std::string, DailyEntry>>(in, "days");
}

}  // namespace MarvaneCore
