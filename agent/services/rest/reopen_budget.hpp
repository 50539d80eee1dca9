#pragma once

// How often the main application may be opened again after it ended while the Uninstall lock
// holds: at most five times in any ten minutes. Kept in memory by its holder.

#include <cstddef>
#include <vector>

#include "platform/core/date.hpp"

namespace MarvaneRest {

class ReopenBudget {
 public:
  static constexpr double window = 600;
  static constexpr std::size_t limit = 5;

  // True, and the date recorded, when an opening is allowed now. Dates after now (a clock set
  // back) stay and count.
  bool take(platform::Date now);
  const std::vector<platform::Date>& opened() const { return opened_; }

 private:
  std::vector<platform::Date> opened_;
};

}  // namespace MarvaneRest
