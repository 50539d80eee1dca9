#pragma once

// The guardian's decision, at each check, about its kept copy of the
// application bundle: refresh it from a newer trusted installed bundle,
// restore a missing bundle from it while the lock holds, report that it
// cannot be restored, or do nothing.

#include <cstdint>
#include <optional>

namespace MacHealth {

struct AppKeeping {
  enum class Step { nothing, refreshCopy, restore, cantRestore };

  // installed: the build number of the bundle at its place, absent when the
  // bundle is missing; installedTrusted: its signature names the system's own
  // team; kept: the build number of the kept copy, absent without a usable
  // copy; lockHolds: the protection lock holds.
  static Step step(std::optional<std::int64_t> installed, bool installedTrusted,
                   std::optional<std::int64_t> kept, bool lockHolds);
};

}  // namespace MacHealth
