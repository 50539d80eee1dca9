#pragma once

#include <optional>

#include "platform/core/date.hpp"

namespace netext::family {

// Whether family checks are failing: unanswered checks for `grace` seconds without any answer
// in between make family checking count as unavailable.
class FamilyHealth {
 public:
  static constexpr double grace = 120;

  // A route answered: the run of failures ends.
  void answered(platform::Date at) {
    lastAnswer_ = at;
    failingSince_.reset();
  }
  // A check ended without an answer: starts a run of failures unless one is running.
  void unanswered(platform::Date at) {
    if (!failingSince_) failingSince_ = at;
  }
  // No network: failures while offline do not count.
  void offline() { failingSince_.reset(); }

  bool isUnavailable(platform::Date at) const {
    return failingSince_ && at.since(*failingSince_) >= grace;
  }
  std::optional<platform::Date> lastAnswer() const { return lastAnswer_; }

 private:
  std::optional<platform::Date> failingSince_;
  std::optional<platform::Date> lastAnswer_;
};

}  // namespace netext::family
