#include "agent/services/rest/usage_ledger.hpp"

#include <cmath>

#include "lib/browsers/local_day.hpp"
#include "platform/json/json.hpp"

namespace MarvaneRest {

std::string UsageLedger::dayKey(platform::Date date, const platform::Calendar& calendar) {
  return MacBrowsers::LocalDay::key(date, calendar);
}

UsageLedger::Bucket UsageLedger::today(platform::Date now,
                                       const platform::Calendar& calendar) const {
  const auto found = days_.find(dayKey(now, calendar));
  return found == days_.end() ? Bucket{} : found->second;
}

double UsageLedger::seconds(std::string_view key, platform::Date now,
                            const platform::Calendar& calendar) const {
  return recorded(key, dayKey(now, calendar)).value_or(0);
}

std::optional<double> UsageLedger::recorded(std::string_view key, std::string_view day) const {
  const auto bucket = days_.find(day);
  if (bucket == days_.end()) return std::nullopt;
  const auto entry = bucket->second.find(key);
  if (entry == bucket->second.end()) return std::nullopt;
  return entry->second;
}

void UsageLedger::addTo(std::string_view day, std::string_view key, double seconds) {
  auto& bucket = days_[std::string(day)];
  const auto entry = bucket.try_emplace(std::string(key), 0.0).first;
  entry->second += seconds;
}

void UsageLedger::add(double seconds, std::string_view key, std::string_view day,
                      platform::Date now, const platform::Calendar& calendar) {
  if (!(seconds > 0) || !std::isfinite(seconds) || day.size() != 10) return;
  addTo(day, key, seconds);
  prune(now, calendar);
}

void UsageLedger::addInterval(std::string_view key, platform::Date start, platform::Date end,
                              const platform::Calendar& calendar) {
  if (!(end > start) || !std::isfinite(start.secondsSince1970()) ||
      !std::isfinite(end.secondsSince1970()))
    return;
  auto cursor = start;
  while (cursor < end) {
    auto midnight = calendar.startOfNextDay(cursor);
    if (!midnight) {
      const auto dayStart = calendar.startOfDay(cursor).value_or(cursor);
      midnight = dayStart.adding(86400);
    }
    // A calendar that cannot move forward would never end the walk.
    if (!(*midnight > cursor)) midnight = end;
    const auto pieceEnd = std::min(*midnight, end);
    addTo(dayKey(cursor, calendar), key, pieceEnd.since(cursor));
    cursor = pieceEnd;
  }
  prune(end, calendar);
}

void UsageLedger::prune(platform::Date now, const platform::Calendar& calendar) {
  if (days_.size() <= keptDays) return;
  const auto dayStart = calendar.startOfDay(now);
  std::optional<platform::Date> cutoff;
  if (dayStart) cutoff = calendar.adding(platform::Calendar::Unit::day, -7, *dayStart);
  const auto cutoffKey = dayKey(cutoff.value_or(now), calendar);
  std::erase_if(days_, [&](const auto& day) { return day.first < cutoffKey; });
}

std::optional<std::int64_t> wholeSeconds(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0 || seconds > UsageLedger::maxStoredSeconds)
    return std::nullopt;
  return static_cast<std::int64_t>(seconds);
}

UsageLedger UsageLedger::read(platform::ByteView bytes) {
  return platform::json::decode<UsageLedger>(bytes).value_or(UsageLedger{});
}

platform::Bytes UsageLedger::encoded() const { return platform::json::encode(*this); }

void to_json(platform::json::Json& out, const UsageLedger& ledger) {
  auto days = platform::json::Json::object();
  for (const auto& [day, bucket] : ledger.days()) {
    auto entries = platform::json::Json::object();
    for (const auto& [key, seconds] : bucket) entries[key] = seconds;
    days[day] = std::move(entries);
  }
  out = platform::json::Json::object();
  out["days"] = std::move(days);
}

void from_json(const platform::json::Json& in, UsageLedger& ledger) {
  platform::json::requireObject(in, "usage ledger");
  const auto& days = in.at("days");
  platform::json::requireObject(days, "usage days");
  UsageLedger::Days read;
  for (const auto& [day, bucket] : days.items()) {
    if (!bucket.is_object()) continue;
    UsageLedger::Bucket kept;
    // The file is the user's to write: a value that is no number, not finite, negative or
    // beyond any real day's count is left out rather than trusted.
    for (const auto& [key, value] : bucket.items()) {
      if (!value.is_number()) continue;
      const double seconds = value.get<double>();
      if (wholeSeconds(seconds)) kept[key] = seconds;
    }
    read[day] = std::move(kept);
  }
  ledger = UsageLedger(std::move(read));
}

}  // namespace MarvaneRest
