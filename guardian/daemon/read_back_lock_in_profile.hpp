#pragma once

// The lock-in configuration read back from what the machine really enforces: the
// managed-preference files under the system root, then the browsers' own managed-policy files.
// Nothing here writes those files, so nothing here can remove them either.

#include <optional>
#include <string>

#include "guardian/daemon/lock_in_profile.hpp"
#include "platform/paths/paths.hpp"

namespace guardian {

class ReadBackLockInProfile final : public LockInProfile {
 public:
  explicit ReadBackLockInProfile(platform::Paths paths) : paths_(std::move(paths)) {}

  // In force when the wanted profile reads back installed, outdated or with the other
  // private-windows choice. Unreadable files count as not in force.
  std::optional<bool> installed() override;
  // Never runs: the files belong to whoever laid them, and leaving reports that they stayed.
  std::optional<std::string> remove() override { return std::nullopt; }

 private:
  platform::Paths paths_;
};

}  // namespace guardian
