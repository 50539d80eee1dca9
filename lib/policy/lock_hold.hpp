#pragma once

// What a lock does to a loosening of one setting: it applies at once, waits
// out the cooldown, or is refused while a hold lasts, and until when. Whether
// the uninstall lock is in force is judged by the caller and passed in as
// `locked`.

#include <map>
#include <optional>
#include <string>

#include "lib/policy/lock_rule.hpp"
#include "lib/policy/policy_document.hpp"
#include "lib/policy/policy_field.hpp"
#include "lib/policy/trusted_now.hpp"
#include "platform/core/date.hpp"

namespace MacPolicy::LockHold {

// True for the seven fields the uninstall lock holds outright: adult
// blocking, strict mode, sleep, the AI shield, the uninstall lock itself,
// browser lock-in and the required browser extension.
bool isHeld(const PolicyField& field);

// Under the uninstall lock: `held` for the held set, `wait` for the rest.
// Without it every loosening applies at once, except that a locked sleep
// schedule makes a loosening of sleep wait (no end date) or be held (an end
// that has not passed; a provisional now never passes it).
LockRule rule(const PolicyField& field, bool locked, const PolicyDocument& current, TrustedNow now);

// The end of the latest hold on the field: the uninstall lock's end for a
// held field while locked, and the sleep lock's end for sleep; none when
// nothing holds it.
std::optional<platform::Date> heldUntil(const PolicyField& field, bool locked,
                                        const PolicyDocument& current, TrustedNow now);

// The pending loosenings that keep waiting once the uninstall lock has been
// opened: only the one under "sleep", and only while the sleep schedule is
// locked.
std::map<std::string, PolicyDocument::Cooldown> waitsAfterOpening(
    const std::map<std::string, PolicyDocument::Cooldown>& cooldowns,
    const PolicyDocument& current);

}  // namespace MacPolicy::LockHold
