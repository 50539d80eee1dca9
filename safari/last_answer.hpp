#pragma once

// The last policy the extension's service gave this process, kept in memory
// only, so that a request the service does not answer in time is still
// answered with the policy as last known. A new process starts with none.

#include <mutex>
#include <optional>

#include "lib/policy/policy_document.hpp"
#include "platform/core/bytes.hpp"

namespace safari {

class LastAnswer {
 public:
  // The policy to answer with: the reply's when it decodes as a policy
  // document (it then becomes the last answer), else the last answer, which
  // may be none.
  std::optional<MacPolicy::PolicyDocument> take(const std::optional<platform::Bytes>& reply);

  std::optional<MacPolicy::PolicyDocument> policy() const;

 private:
  mutable std::mutex mutex_;
  std::optional<MacPolicy::PolicyDocument> policy_;
};

}  // namespace safari
