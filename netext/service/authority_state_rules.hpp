#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/policy/policy_document.hpp"
#include "lib/policy/trusted_clock.hpp"
#include "lib/policy/trusted_now.hpp"
#include "netext/service/authority_state.hpp"
#include "netext/service/authority_state_effects.hpp"
#include "netext/service/enforced_files.hpp"
#include "platform/log/logger.hpp"

// The small rules of the enforced state that run with its lock held. Each changes the state
// it is given and returns the file changes it needs; the caller writes them.
namespace netext::service::StateRules {

// "policy.json" and "policy.last-good.json" with the document's bytes, then "lock.json" with its
// lock copy, in this order. Empty when the document does not encode (nothing is written then).
std::vector<FileChange> policyFiles(const MacPolicy::PolicyDocument& document);

// Starts the 72-hour count of a marker that is not yet trusted, or lifts a marker whose count
// has run out (logging it); nothing without a marker or with a provisional now.
std::vector<FileChange> liftLockUnknown(AuthorityState& state, MacPolicy::TrustedNow now,
                                        const platform::Logger& log);

// Binds unlock tokens to the asked device identifier, unless none (or an empty one) is asked or
// a lock holds and one is bound already. The change of "device.json" when the binding changed.
std::optional<FileChange> bindDevice(AuthorityState& state, const std::optional<std::string>& asked,
                                     MacPolicy::TrustedNow now);

// The anchor stored in "time-anchor.json"; none when missing or undecodable.
std::optional<MacPolicy::TrustedClock::Anchor> readTimeAnchor(const EnforcedFiles& files);

// Restores a stored anchor when the clock takes it, and logs either way.
bool restoreTimeAnchor(AuthorityState& state, const MacPolicy::TrustedClock::Anchor& anchor,
                       const platform::Logger& log);

// A verified server reading handed over by the time keeper: adopted unless it lies before
// trusted now; clears the time problem either way; logs the reading.
struct ServerTimeResult {
  bool adopted = false;
  // The new "time-anchor.json", when a reading was adopted.
  std::optional<FileChange> anchorFile;
};
ServerTimeResult adoptServerTime(AuthorityState& state, platform::Date serverTime,
                                 const std::optional<std::string>& kid, double roundTripSeconds,
                                 const platform::Logger& log);

}  // namespace netext::service::StateRules
