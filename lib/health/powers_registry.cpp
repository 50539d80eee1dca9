#include "lib/health/powers_registry.hpp"

#include <algorithm>

namespace MacHealth {

bool PowersRegistry::missingFromStore(Power power) {
  return std::find(missingFromStoreEdition.begin(), missingFromStoreEdition.end(), power) !=
         missingFromStoreEdition.end();
}

bool PowersRegistry::exists(Power power, MacEdition edition) {
  return edition == MacEdition::direct || !missingFromStore(power);
}

bool PowersRegistry::reachesEveryBrowser(MacEdition edition) {
  return exists(Power::extensionCheck, edition);
}

PowerAvailability PowersRegistry::availability(Power power) const {
  if (edition == MacEdition::store && missingFromStore(power)) {
    return PowerAvailability::unavailable(Unavailability::notInEdition);
  }
  if (power == Power::endpointGuard && !endpointSecurityGranted) {
    return PowerAvailability::unavailable(Unavailability::notGranted);
  }
  return PowerAvailability::available();
}

std::set<ProtectionLayer> PowersRegistry::expectedLayers() const {
  std::set<ProtectionLayer> layers{ProtectionLayer::net, ProtectionLayer::dns,
                                   ProtectionLayer::safari, ProtectionLayer::agent};
  if (edition == MacEdition::direct) {
    layers.insert(ProtectionLayer::guardian);
    layers.insert(ProtectionLayer::lockInProfile);
  }
  return layers;
}

}  // namespace MacHealth
