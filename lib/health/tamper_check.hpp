#pragma once

// The comparison of the previous machine facts with the current ones: what
// turned bad since the last look becomes a tamper event, once, when it
// arises. A fact that was not read now raises nothing.

#include <optional>
#include <vector>

#include "lib/health/mac_facts.hpp"
#include "lib/health/tamper_event.hpp"

namespace MacHealth::TamperCheck {

// The events to raise, in this order: filter_off, profile_removed,
// host_shadowed, admin_regained, sip_off, guest_on, bundle_untrusted,
// safe_boot, clock_jump, new_user.
//  - keyHeld: an administrator key is held for the user, so the everyday
//    account was meant to have lost its administrator rights.
//  - lockedIn: browser lock-in is on.
// Both are false when the guardian has no policy.
std::vector<TamperEvent> events(const std::optional<MacFacts>& previous, const MacFacts& current,
                                bool keyHeld, bool lockedIn);

}  // namespace MacHealth::TamperCheck
