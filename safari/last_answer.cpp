#include "safari/last_answer.hpp"

#include "lib/ipc/ipc_message.hpp"

namespace safari {

using MacPolicy::PolicyDocument;

std::optional<PolicyDocument> LastAnswer::take(const std::optional<platform::Bytes>& reply) {
  // Decoded before the lock is taken: the lock only guards the copy in or out.
  auto decoded =
      reply ? MacIPC::IPCMessage::decode<PolicyDocument>(*reply) : std::optional<PolicyDocument>();
  const std::lock_guard lock(mutex_);
  if (decoded) policy_ = decoded;
  return policy_;
}

std::optional<PolicyDocument> LastAnswer::policy() const {
  const std::lock_guard lock(mutex_);
  return policy_;
}

}  // namespace safari
