#pragma once

// When the agent restarts itself to renew an Accessibility grant that the
// system shows as granted but that does not work in the running process. The
// agent keeps the times of these restarts between runs and passes them in.

#include <cstddef>
#include <vector>

#include "lib/health/mac_permission.hpp"
#include "platform/core/date.hpp"

namespace MacHealth::AccessibilityRenewal {

// Restarts allowed within the window.
inline constexpr std::size_t budget = 3;
// Seconds for which a restart counts.
inline constexpr double window = 600.0;
// Seconds that must pass between two restarts.
inline constexpr double gap = 30.0;

// Yes only for `notWorking`, when fewer than `budget` earlier restarts lie
// within the window before `now` (ones after `now` do not count) and the
// latest of them lies at least `gap` before `now`.
bool shouldRestart(PermissionState state, const std::vector<platform::Date>& restarts,
                   platform::Date now);

}  // namespace MacHealth::AccessibilityRenewal
