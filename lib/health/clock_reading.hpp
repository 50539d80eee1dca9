#pragma once

// How far a program trusts its present time. The network extension fills one
// from its trusted clock and hands it out with its health ledger; the guardian
// reads the wall-clock offset from it to notice a clock that was set.

#include <optional>
#include <string>

#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacHealth {

struct ClockReading {
  // Whether `now` comes from the trusted clock.
  bool trusted = false;
  // The program's best present time.
  platform::Date now;
  // The server time of the trusted clock's anchor; absent when the time is not
  // trusted or there is no anchor.
  std::optional<platform::Date> anchoredAt;
  // A short word naming why the time is not trusted ("offline",
  // "unreachable"); absent when it is trusted.
  std::optional<std::string> problem;
  // The system's wall clock minus the trusted time, in seconds; positive when
  // the wall clock runs ahead; absent when the time is not trusted.
  std::optional<double> wallOffset;

  friend bool operator==(const ClockReading&, const ClockReading&) = default;
};

// Keys "trusted", "now", "anchoredAt", "problem", "wallOffset"; the optional
// ones are left out when absent. "trusted" and "now" are required on reading.
void to_json(platform::json::Json& out, const ClockReading& reading);
void from_json(const platform::json::Json& in, ClockReading& reading);

}  // namespace MacHealth
