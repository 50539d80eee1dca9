#include "netext/family/safe_dns_rest.hpp"

#include <algorithm>
#include <climits>
#include <cstddef>

namespace netext::family {

bool SafeDNSRest::mayAsk(platform::Date now) const noexcept {
  return !restUntil_ || now >= *restUntil_;
}

void SafeDNSRest::failed(platform::Date now) noexcept {
  if (restUntil_ && now < *restUntil_) return;
  // The counters stop short of overflowing; past three failures only "more than three" matters.
  if (failuresInARow_ < INT_MAX) ++failuresInARow_;
  if (failuresInARow_ < failuresBeforeRest) return;
  const auto index = std::min<std::size_t>(static_cast<std::size_t>(restsTaken_), rests.size() - 1);
  restUntil_ = now.adding(rests[index]);
  if (restsTaken_ < INT_MAX) ++restsTaken_;
}

}  // namespace netext::family
