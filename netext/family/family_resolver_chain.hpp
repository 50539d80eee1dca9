#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "netext/family/family_resolver.hpp"
#include "platform/core/date.hpp"

namespace netext::family {

// Which route a family check takes next: the fastest one that is not resting. A route rests
// for `rest` seconds after a failure; its speed is a smoothed answer time.
class FamilyResolverChain {
 public:
  static constexpr double rest = 300;
  // The weight of a new answer time in the smoothed estimate.
  static constexpr double smoothing = 0.3;

  // The available route with the smallest expected time among the DoH routes (lastResort
  // false) or the classify endpoint (lastResort true), skipping `excluding`. Ties go to the
  // earlier route; an unmeasured route is expected at 2 s plus 0.01 s per raw value.
  std::optional<FamilyResolver> pick(platform::Date now, FamilyResolverSet excluding,
                                     bool lastResort) const;
  // The DoH routes first, then the classify endpoint.
  std::optional<FamilyResolver> pick(platform::Date now, FamilyResolverSet excluding) const;

  // The route rests until now + rest; its estimate stays.
  void failed(FamilyResolver resolver, platform::Date now);
  // The route answered in `seconds`: it stops resting and its estimate moves towards the time.
  void answered(FamilyResolver resolver, double seconds);
  // A new network: every route is available and unmeasured again.
  void networkChanged();

  // The smoothed answer time; none for a route never measured.
  std::optional<double> averageSeconds(FamilyResolver resolver) const {
    return averageSeconds_[index(resolver)];
  }
  // When the route's rest ends; none for a route that has not rested since it last answered.
  std::optional<platform::Date> downUntil(FamilyResolver resolver) const {
    return downUntil_[index(resolver)];
  }

 private:
  static constexpr std::size_t index(FamilyResolver resolver) noexcept {
    return static_cast<std::size_t>(rawValue(resolver));
  }

  std::array<std::optional<platform::Date>, allFamilyResolvers.size()> downUntil_{};
  std::array<std::optional<double>, allFamilyResolvers.size()> averageSeconds_{};
};

}  // namespace netext::family
