#pragma once

// Who asked the agent to quit, and whether it may: only a quit the person asked for is refused,
// and only while the Uninstall lock holds. On this desktop the system's quits are the ones the
// login manager announces: a shutdown or restart under way, or the session closing.

#include <optional>

#include "lib/policy/policy_document.hpp"
#include "lib/policy/trusted_now.hpp"

namespace MarvaneRest::QuitGuard {

enum class Reason {
  person,   // any quit without a system cause, also one another app sends for the user
  system,   // the system logs out, restarts or shuts down
  marvane,  // the product itself asked the agent to end
};

// What is known of a quit request when it arrives.
struct Request {
  bool shutdownUnderway = false;  // the login manager announced a shutdown or restart
  bool sessionClosing = false;    // the session's state is closing (logging out)
};

Reason reason(const std::optional<Request>& request, bool byMarvane);
bool mayQuit(Reason reason, const MacPolicy::PolicyDocument* policy, MacPolicy::TrustedNow now);
bool lockHolds(const MacPolicy::PolicyDocument* policy, MacPolicy::TrustedNow now);

}  // namespace MarvaneRest::QuitGuard
