#include "guardian/daemon/uninstall_lock.hpp"

namespace guardian::UninstallLock {

bool inForce(const MacPolicy::PolicyDocument& policy, MacPolicy::TrustedNow now) {
  const auto& until = policy.locks.uninstallUntil;
  if (!until) return false;
  if (*until > now.date()) return true;
  return !now.isTrusted();
}

}  // namespace guardian::UninstallLock
