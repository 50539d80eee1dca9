#pragma once

// The ratchet: whether a proposed policy may replace the policy in force, and
// in what form. Every tightening applies at once; without a lock every
// loosening does too, except that a locked sleep schedule holds or delays
// loosening sleep; while the uninstall lock is in force the seven held
// settings cannot be loosened and every other loosening waits out a 72-hour
// cooldown, after which it must be asked for again within 24 hours. Unlock
// scopes let loosenings through at once. A provisional now never lets a lock
// run out or a wait end.

#include <optional>
#include <string_view>
#include <vector>

#include "lib/policy/lock_rule.hpp"
#include "lib/policy/policy_changes.hpp"
#include "lib/policy/policy_document.hpp"
#include "lib/policy/policy_field.hpp"
#include "lib/policy/ratchet_decision.hpp"
#include "lib/policy/trusted_now.hpp"
#include "lib/policy/unlock_scopes.hpp"
#include "platform/core/date.hpp"

namespace MacPolicy::Ratchet {

// How long a loosening waits, in seconds (72 hours).
inline constexpr double cooldown = 259200;
// How long after its end a finished wait can still be collected (24 hours).
inline constexpr double finishedWaitLasts = 86400;
// An uninstall lock ending at or after this date has no end date and opens
// with a proof (2900-01-01T00:00:00Z).
inline constexpr platform::Date noEndDateBound = PolicyDocument::Locks::noDateFrom;

// Judges a proposal against the document in force. `op` names the operation
// that made the proposal; `lockUnknown` says the lock state could not be read,
// so the uninstall lock is taken as in force.
//
// A proposal repeating the operation that made the current document is
// accepted with the current document unchanged. Otherwise an accepted or
// waiting document gets the next version, `op` and now's date; a proposal
// that would carry the version past the largest 64-bit value is rejected with
// no fields and a `lockedUntil` of the distant past, and nothing changes.
RatchetDecision evaluate(const PolicyDocument& current, const PolicyDocument& proposed,
                         TrustedNow now, const UnlockScopes& unlocks, std::string_view op,
                         bool lockUnknown);

// Whether the document's uninstall lock is in force: its end is recorded and
// either later than now or now is provisional (then even a past end counts).
bool lockHolds(const PolicyDocument& document, TrustedNow now);

// The lock rule and hold end that the document's locks give the field now.
LockRule rule(const PolicyField& field, const PolicyDocument& document, TrustedNow now);
std::optional<platform::Date> heldUntil(const PolicyField& field, const PolicyDocument& document,
                                        TrustedNow now);

// The fields whose change from the first document to the second loosens, in
// change-list order, followed by the uninstall lock when it loosens.
std::vector<PolicyField> loosenings(const PolicyDocument& from, const PolicyDocument& to,
                                    TrustedNow now);

}  // namespace MacPolicy::Ratchet
