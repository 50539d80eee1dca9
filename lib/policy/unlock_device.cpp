#include "lib/policy/unlock_device.hpp"

namespace MacPolicy {

std::optional<std::string> UnlockDevice::bound(const std::optional<std::string>& stored,
                                               const std::optional<std::string>& asked,
                                               bool lockHolds) {
  if (!asked || asked->empty()) return stored;
  if (lockHolds && stored) return stored;
  return asked;
}

}  // namespace MacPolicy
