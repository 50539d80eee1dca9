#pragma once

#include <optional>
#include <string>

namespace MacPolicy {

// Which device id signed unlocks are bound to.
struct UnlockDevice {
  UnlockDevice() = delete;

  // The id to keep: the stored one when none (or an empty one) is asked for
  // and, while a lock holds, whenever one is stored, so that a locked
  // machine's binding cannot be moved to another device; else the asked one.
  static std::optional<std::string> bound(const std::optional<std::string>& stored,
                                          const std::optional<std::string>& asked, bool lockHolds);
};

}  // namespace MacPolicy
