#include "lib/health/power_permissions.hpp"

#include "lib/health/powers_registry.hpp"

namespace MacHealth {

std::vector<MacPermission> permissionsFor(Power power, MacEdition edition) {
  if (edition == MacEdition::store && PowersRegistry::missingFromStore(power)) return {};
  switch (power) {
    case Power::aiShield:
      return {MacPermission::screenRecording};
    case Power::pageGuard:
      return {MacPermission::accessibility};
    default:
      return {};
  }
}

}  // namespace MacHealth
