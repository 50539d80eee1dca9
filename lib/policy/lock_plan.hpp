#pragma once

// Choosing the end of the uninstall lock: the fixed lengths offered, a custom
// end date, and the plan that measures either from a floor in the user's
// calendar and writes the chosen end into a document. Plain values and pure
// functions; the caller passes now and the calendar of the user's time zone.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "lib/policy/policy_document.hpp"
#include "platform/core/date.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/text/calendar.hpp"

namespace MacPolicy {

// The fixed lengths offered for a lock. Words through rawValue/fromRawValue;
// every length in order through platform::allCases<LockLength>(). No JSON form.
enum class LockLength { week, month, threeMonths, sixMonths, year };

inline constexpr platform::RawValueTable<LockLength, 5> kLockLengthWords{{
    {LockLength::week, "week"},
    {LockLength::month, "month"},
    {LockLength::threeMonths, "threeMonths"},
    {LockLength::sixMonths, "sixMonths"},
    {LockLength::year, "year"},
}};
constexpr const auto& rawValueTable(LockLength) { return kLockLengthWords; }

// The end of a lock of this length from `from`, added in the calendar so that
// the wall time in its zone is kept (a week across a change of daylight-saving
// time is not 604800 seconds) and a shorter target month gives its last day.
// When the calendar cannot produce the date, the end is `from` itself.
platform::Date end(LockLength length, platform::Date from, const platform::Calendar& calendar);

// A chosen length, counted from the plan's floor, or a custom end date.
using LockChoice = std::variant<LockLength, platform::Date>;

// A closed range of dates, both ends included.
struct DateRange {
  platform::Date lower;
  platform::Date upper;
  bool contains(platform::Date date) const { return lower <= date && date <= upper; }
  friend bool operator==(const DateRange&, const DateRange&) = default;
};

// Where a new lock end is measured from and in which calendar.
struct LockPlan {
  // A custom end must lie at least this many seconds after the floor.
  static constexpr double lead = 3600.0;
  // The latest custom end offered lies this many calendar years after the floor.
  static constexpr std::int64_t farthestYears = 100;

  LockPlan(platform::Date floor, platform::Calendar calendar)
      : floor(floor), calendar(std::move(calendar)) {}

  // The plan for a new lock: the floor is now.
  static LockPlan newLock(platform::Date now, platform::Calendar calendar);
  // The plan for extending a lock that runs until `until`: the floor is the
  // later of `until` and now, so every fitting choice ends after the running lock.
  static LockPlan extending(platform::Date until, platform::Date now, platform::Calendar calendar);

  // The end date of a choice: a custom date as given, a length from the floor.
  platform::Date end(const LockChoice& choice) const;
  // The custom end dates to offer: from the floor plus `lead` to the floor plus
  // `farthestYears` years; none when that range is empty.
  std::optional<DateRange> customRange() const;
  // Whether the choice may be applied: its end lies after the floor and, for a
  // custom date, at least `lead` after it. The upper end of customRange is
  // not enforced.
  bool fits(const LockChoice& choice) const;
  // The document with the uninstall lock running until the choice's end, its
  // start set to now unless the document's lock was already running; none when
  // the choice does not fit. Nothing else of the document changes.
  std::optional<PolicyDocument> applying(const LockChoice& choice, const PolicyDocument& document,
                                         platform::Date now) const;

  platform::Date floor;
  platform::Calendar calendar;
};

}  // namespace MacPolicy
