#pragma once

// Counts the unclean starts of a program and, when too many fall within a
// window, names a time until which the program runs in safe mode. The holder
// counts a start only after a run that did not end cleanly, persists the guard
// in its JSON form between runs and passes every time in.

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacHealth {

class CrashLoopGuard {
 public:
  // Seconds for which a start counts.
  static constexpr double window = 600.0;
  // Starts within the window that enter safe mode.
  static constexpr std::size_t limit = 5;
  // Seconds safe mode lasts from the start that entered it.
  static constexpr double quiet = 1800.0;

  // No starts, never in safe mode.
  CrashLoopGuard() = default;
  CrashLoopGuard(std::vector<platform::Date> starts, std::optional<platform::Date> safeUntil)
      : starts_(std::move(starts)), safeUntil_(safeUntil) {}

  // Counts a start at `at`: keeps the starts not after `at` and less than
  // `window` before it, appends `at`, and at `limit` starts sets safeUntil to
  // `at` + `quiet` and empties the list. Returns inSafeMode(at).
  bool started(platform::Date at);

  // The start of a program whose previous run ended cleanly (`cleanEnd`) is
  // not counted; any other start is. Returns inSafeMode(at).
  bool startedAfterRun(bool cleanEnd, platform::Date at);

  // True when safeUntil is present and `at` lies before it.
  bool inSafeMode(platform::Date at) const { return safeUntil_ && at < *safeUntil_; }

  // The counted starts still inside the window, oldest first.
  const std::vector<platform::Date>& starts() const { return starts_; }
  // The end of the present or last safe mode; absent until safe mode was first entered.
  std::optional<platform::Date> safeUntil() const { return safeUntil_; }

  friend bool operator==(const CrashLoopGuard&, const CrashLoopGuard&) = default;

 private:
  std::vector<platform::Date> starts_;
  std::optional<platform::Date> safeUntil_;
};

// Keys "starts" (array of dates, required) and "safeUntil" (left out when absent).
void to_json(platform::json::Json& out, const CrashLoopGuard& guard);
void from_json(const platform::json::Json& in, CrashLoopGuard& guard);

}  // namespace MacHealth
