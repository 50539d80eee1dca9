#pragma once

// The root-owned copy of the enforced policy that the native host and the
// agent read: rewritten at every check that got a policy, and announced
// once each time its bytes change.

#include <optional>

#include "lib/policy/policy_document.hpp"
#include "platform/log/logger.hpp"
#include "platform/notify/notifier.hpp"
#include "platform/paths/paths.hpp"

namespace guardian {

class PolicyCopy {
 public:
  PolicyCopy(platform::Paths paths, platform::notify::Notifier& notifier, platform::Logger log);

  // Writes the copy (0:0 0644 in a 0:0 0755 folder); posts the copy-changed
  // notice when its bytes differ from the copy that was there.
  void keep(const MacPolicy::PolicyDocument& policy);

  // The copy as it stands; nothing when it is missing, not root's alone or
  // does not decode.
  std::optional<MacPolicy::PolicyDocument> read() const;

 private:
  platform::Paths paths_;
  platform::notify::Notifier& notifier_;
  platform::Logger log_;
};

}  // namespace guardian
