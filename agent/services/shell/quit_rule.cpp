/*
 * Decides on a quit from its reason and a lock state passed in, and reads that lock state from a
 * policy; decideQuit itself never looks at the policy.
 */
#include "agent/services/shell/quit_rule.hpp"

#include "lib/policy/ratchet.hpp"
#include "lib/policy/trusted_now.hpp"

namespace MarvaneShell {

QuitAnswer decideQuit(QuitReason reason, std::optional<bool> lockHolds) {
  if (reason != QuitReason::person || !lockHolds) return QuitAnswer::terminateNow;
  return *lockHolds ? QuitAnswer::terminateCancel : QuitAnswer::terminateNow;
}

bool uninstallLockHolds(const MacPolicy::PolicyDocument& policy, platform::Date now) {
  return MacPolicy::Ratchet::lockHolds(policy, MacPolicy::TrustedNow::provisional(now));
}

}  // namespace MarvaneShell
