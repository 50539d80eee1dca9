#pragma once

#include "platform/core/date.hpp"

namespace MacPolicy {

// The system's now for every rule that decides by time: `trusted` when it is
// derived from a verified server reading of this boot, `provisional` when it is
// only the wall clock. A provisional now never ends a lock or a wait.
class TrustedNow {
 public:
  enum class Kind { trusted, provisional };

  static constexpr TrustedNow trusted(platform::Date date) {
    return TrustedNow(Kind::trusted, date);
  }
  static constexpr TrustedNow provisional(platform::Date date) {
    return TrustedNow(Kind::provisional, date);
  }

  constexpr Kind kind() const { return kind_; }
  constexpr platform::Date date() const { return date_; }
  constexpr bool isTrusted() const { return kind_ == Kind::trusted; }

  constexpr bool operator==(const TrustedNow&) const = default;

 private:
  constexpr TrustedNow(Kind kind, platform::Date date) : kind_(kind), date_(date) {}

  Kind kind_;
  platform::Date date_;
};

}  // namespace MacPolicy
