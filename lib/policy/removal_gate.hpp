#pragma once

// What the main application shows about removing the protection: whether it
// is open now and, if not, which rule holds it and until when.

#include <optional>
#include <variant>

#include "lib/policy/policy_document.hpp"
#include "lib/policy/trusted_now.hpp"
#include "platform/core/date.hpp"

namespace MacPolicy {

struct RemovalGate {
  // The uninstall lock runs until `until`.
  struct LockedUntil {
    platform::Date until;
    friend bool operator==(const LockedUntil&, const LockedUntil&) = default;
  };
  // A loosening is still cooling down; the latest counted one ends at `until`.
  struct WaitsUntil {
    platform::Date until;
    friend bool operator==(const WaitsUntil&, const WaitsUntil&) = default;
  };
  // A locked sleep schedule holds until `until`.
  struct SleepStrictUntil {
    platform::Date until;
    friend bool operator==(const SleepStrictUntil&, const SleepStrictUntil&) = default;
  };
  // Removal may go ahead.
  struct Open {
    friend bool operator==(const Open&, const Open&) = default;
  };
  // The administrator key has a holder: it has to be given back first.
  struct KeyFirst {
    friend bool operator==(const KeyFirst&, const KeyFirst&) = default;
  };
  // The uninstall lock's end has passed by the clock, but the clock is only
  // provisional.
  struct CheckingTime {
    friend bool operator==(const CheckingTime&, const CheckingTime&) = default;
  };
  // No policy could be read although the content filter is installed.
  struct Unreadable {
    friend bool operator==(const Unreadable&, const Unreadable&) = default;
  };

  using Value = std::variant<LockedUntil, WaitsUntil, SleepStrictUntil, Open, KeyFirst,
                             CheckingTime, Unreadable>;

  // The gate for the policy (none when none could be read) at now. The first
  // rule that applies decides: no policy, the uninstall lock (a provisional
  // now does not end it), a locked sleep schedule, the key, then the
  // cooldowns that count (not those of allowed sites, known apps or the key).
  static RemovalGate read(const std::optional<PolicyDocument>& policy, bool filterInstalled,
                          TrustedNow now);

  Value value;
  friend bool operator==(const RemovalGate&, const RemovalGate&) = default;
};

}  // namespace MacPolicy
