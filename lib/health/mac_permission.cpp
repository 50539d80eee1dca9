#include "lib/health/mac_permission.hpp"

namespace MacHealth {

PermissionState permissionState(std::optional<bool> fresh, bool here) {
  if (!fresh) return here ? PermissionState::on : PermissionState::off;
  if (!*fresh) return PermissionState::off;
  return here ? PermissionState::on : PermissionState::notWorking;
}

}  // namespace MacHealth
