#pragma once

// The guardian's budget for restarting a stopped agent: at most five
// relaunches in any ten minutes; beyond that the agent stays stopped for the
// time being.
//
// JSON form: {"times": [dates]}.

#include <cstddef>
#include <vector>

#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacHealth {

struct RelaunchBudget {
  // Relaunches allowed within the window.
  static constexpr std::size_t limit = 5;
  // The sliding window, in seconds.
  static constexpr double window = 600.0;

  // The relaunches still counted, in the order spent.
  std::vector<platform::Date> times;

  // Whether a relaunch is allowed at `now`; an allowed one is recorded. Times
  // that left the window, or that lie after `now` (the clock was set back),
  // are dropped for good. A refused spend records nothing.
  bool spend(platform::Date now);

  friend bool operator==(const RelaunchBudget&, const RelaunchBudget&) = default;
};

void to_json(platform::json::Json& out, const RelaunchBudget& budget);
void from_json(const platform::json::Json& in, RelaunchBudget& budget);

}  // namespace MacHealth
