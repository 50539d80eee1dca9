#pragma once

// Whether the Uninstall lock of a policy is in force at a now. A trusted now
// ends it at its end; a provisional now (the wall clock alone, which anyone
// can set) never ends it.

#include "lib/policy/policy_document.hpp"
#include "lib/policy/trusted_now.hpp"

namespace guardian::UninstallLock {

bool inForce(const MacPolicy::PolicyDocument& policy, MacPolicy::TrustedNow now);

}  // namespace guardian::UninstallLock
