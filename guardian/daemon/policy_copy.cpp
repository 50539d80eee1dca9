#include "guardian/daemon/policy_copy.hpp"

#include <utility>

#include "lib/ipc/ipc_message.hpp"
#include "lib/ipc/notifications.hpp"
#include "lib/ipc/root_owned_file.hpp"
#include "platform/log/log_argument.hpp"

namespace guardian {

namespace RootOwnedFile = MacIPC::RootOwnedFile;

PolicyCopy::PolicyCopy(platform::Paths paths, platform::notify::Notifier& notifier,
                       platform::Logger log)
    : paths_(std::move(paths)), notifier_(notifier), log_(std::move(log)) {}

void PolicyCopy::keep(const MacPolicy::PolicyDocument& policy) {
  const auto bytes = MacIPC::IPCMessage::encode(policy);
  if (bytes.empty()) return;
  const auto file = RootOwnedFile::policy(paths_);
  const auto present = RootOwnedFile::read(file, RootOwnedFile::fileSystemAttributes);
  try {
    RootOwnedFile::write(bytes, file);
  } catch (const std::exception& failure) {
    log_.error("policy copy: %{public}s", {platform::logPublic(failure.what())});
    return;
  }
  if (present != bytes) MacIPC::PolicyCopyChange::post(notifier_);
}

std::optional<MacPolicy::PolicyDocument> PolicyCopy::read() const {
  const auto bytes =
      RootOwnedFile::read(RootOwnedFile::policy(paths_), RootOwnedFile::fileSystemAttributes);
  if (!bytes) return std::nullopt;
  return MacIPC::IPCMessage::decode<MacPolicy::PolicyDocument>(*bytes);
}

}  // namespace guardian
