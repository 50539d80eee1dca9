#pragma once

// Seconds spent per key and per local day: the front app's time, and the time the browsers
// report on limited sites. A plain value; its owner saves it as "usage.json".
//
//   UsageLedger usage = UsageLedger::read(bytes);           // empty when damaged
//   usage.addInterval("org.sample.editor", since, now, calendar);
//   double used = usage.seconds("org.sample.editor", now, calendar);
//
// JSON: {"days": {"2026-03-07": {"<key>": seconds, ...}, ...}}, "days" required.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"
#include "platform/text/calendar.hpp"

namespace MarvaneRest {

class UsageLedger {
 public:
  using Bucket = std::map<std::string, double, std::less<>>;
  using Days = std::map<std::string, Bucket, std::less<>>;

  // A ledger holding more day buckets than this is pruned to the last ones.
  static constexpr std::size_t keptDays = 8;
  // The most seconds one stored entry may hold: more than a day's worth can only come from a
  // damaged file. Entries beyond it, negative or not finite are dropped when read.
  static constexpr double maxStoredSeconds = 86400.0 * 2;

  UsageLedger() = default;
  explicit UsageLedger(Days days) : days_(std::move(days)) {}

  // "%04d-%02d-%02d" of the date's local day; a component the calendar cannot give is 0.
  static std::string dayKey(platform::Date date, const platform::Calendar& calendar);

  const Days& days() const { return days_; }
  // Now's bucket, or an empty one.
  Bucket today(platform::Date now, const platform::Calendar& calendar) const;
  // The seconds under a key in now's bucket; 0 when absent.
  double seconds(std::string_view key, platform::Date now,
                 const platform::Calendar& calendar) const;
  // The seconds under a key on a day, or none when the day or the key has no entry.
  std::optional<double> recorded(std::string_view key, std::string_view day) const;

  // Adds positive seconds to a key on a day (a key of exactly 10 characters), then prunes.
  void add(double seconds, std::string_view key, std::string_view day, platform::Date now,
           const platform::Calendar& calendar);
  // Adds the time from start to end, split at local midnights, then prunes with end.
  void addInterval(std::string_view key, platform::Date start, platform::Date end,
                   const platform::Calendar& calendar);
  // Keeps today and the 7 days before it once more than 8 buckets are held.
  void prune(platform::Date now, const platform::Calendar& calendar);

  // The ledger of "usage.json"; empty when the bytes do not decode.
  static UsageLedger read(platform::ByteView bytes);
  platform::Bytes encoded() const;

  bool operator==(const UsageLedger&) const = default;

 private:
  void addTo(std::string_view day, std::string_view key, double seconds);
  Days days_;
};

// Whole seconds of a stored number: none unless it is finite and lies within 0 and
// UsageLedger::maxStoredSeconds, so a damaged file never reaches an integer conversion.
std::optional<std::int64_t> wholeSeconds(double seconds);

void to_json(platform::json::Json& out, const UsageLedger& ledger);
void from_json(const platform::json::Json& in, UsageLedger& ledger);

}  // namespace MarvaneRest
