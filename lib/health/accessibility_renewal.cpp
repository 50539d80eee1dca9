#include "lib/health/accessibility_renewal.hpp"

#include <optional>

namespace MacHealth::AccessibilityRenewal {

bool shouldRestart(PermissionState state, const std::vector<platform::Date>& restarts,
                   platform::Date now) {
  if (state != PermissionState::notWorking) return false;
  std::size_t counted = 0;
  std::optional<platform::Date> latest;
  for (const platform::Date restart : restarts) {
    if (restart > now || now.since(restart) >= window) continue;
    ++counted;
    if (!latest || restart > *latest) latest = restart;
  }
  if (counted >= budget) return false;
  return !latest || now.since(*latest) >= gap;
}

}  // namespace MacHealth::AccessibilityRenewal
