#pragma once

#include <optional>
#include <string>

#include "platform/core/date.hpp"

namespace MacPolicy {

// The lock a signed unlock is checked against: when it began and which
// account owns it, each when known.
struct UnlockLock {
  // The difference allowed between the backend's clock and the lock's start:
  // a token issued up to this many seconds before the lock began still opens it.
  static constexpr double slack = 300;

  // No start and no owner: neither check applies.
  static const UnlockLock none;

  std::optional<platform::Date> startedAt;
  std::optional<std::string> owner;

  bool operator==(const UnlockLock&) const = default;
};

}  // namespace MacPolicy
