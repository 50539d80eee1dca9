#include "agent/services/rest/quit_guard.hpp"

namespace MarvaneRest::QuitGuard {

Reason reason(const std::optional<Request>& request, bool byMarvane) {
  if (byMarvane) return Reason::marvane;
  if (!request) return Reason::person;
  return request->shutdownUnderway || request->sessionClosing ? Reason::system : Reason::person;
}

bool lockHolds(const MacPolicy::PolicyDocument* policy, MacPolicy::TrustedNow now) {
  if (!policy || !policy->locks.uninstallUntil) return false;
  // A provisional now cannot be trusted to have passed the lock's end.
  return !now.isTrusted() || *policy->locks.uninstallUntil > now.date();
}

bool mayQuit(Reason reason, const MacPolicy::PolicyDocument* policy, MacPolicy::TrustedNow now) {
  if (reason != Reason::person) return true;
  return !lockHolds(policy, now);
}

}  // namespace MarvaneRest::QuitGuard
