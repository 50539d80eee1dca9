#pragma once

#include <array>
#include <optional>

#include "platform/core/date.hpp"

namespace netext::family {

// The failure counter of the safe DNS upstream: after three failed exchanges in a row the safe
// resolver is left alone for a rest of 30 seconds, then 60, 120 and 300 seconds for every later
// rest, until an answer comes or the network changes. A plain value; its owner guards it.
class SafeDNSRest {
 public:
  static constexpr int failuresBeforeRest = 3;
  // The length of the first, second, third, and fourth and every later rest.
  static constexpr std::array<double, 4> rests = {30, 60, 120, 300};

  SafeDNSRest() = default;

  // Whether the safe resolver may be asked: no rest, or the rest is over (its end included).
  bool mayAsk(platform::Date now) const noexcept;

  // Counts one failed exchange. One that ends during a rest is not counted (it was started
  // before the rest began). From the third counted failure on, every counted failure begins
  // the next rest at once.
  void failed(platform::Date now) noexcept;

  // An answer came: back to the start.
  void answered() noexcept { *this = SafeDNSRest(); }
  // Another network: the safe resolver gets a fresh chance at once.
  void networkChanged() noexcept { *this = SafeDNSRest(); }

  // Three or more failures counted since the last answer or network change; stays true during
  // and after a rest.
  bool isFailing() const noexcept { return failuresInARow_ >= failuresBeforeRest; }

  int failuresInARow() const noexcept { return failuresInARow_; }
  std::optional<platform::Date> restUntil() const noexcept { return restUntil_; }

  friend bool operator==(const SafeDNSRest&, const SafeDNSRest&) = default;

 private:
  int failuresInARow_ = 0;
  std::optional<platform::Date> restUntil_;
  int restsTaken_ = 0;
};

}  // namespace netext::family
