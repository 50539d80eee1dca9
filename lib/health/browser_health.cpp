#include "lib/health/browser_health.hpp"

namespace MacHealth::BrowserHealth {

LayerState state(const Facts& facts, platform::Date now, double grace) {
  if (!facts.installed) return LayerState::unavailable(Unavailability::notInstalled);
  if (!facts.lastBeat) {
    return facts.running ? LayerState::lost("extension_missing")
                         : LayerState::settingUp("install_extension");
  }
  // A browser that is not running sends no beats, so it is never silent.
  if (facts.running && now.since(*facts.lastBeat) > grace) {
    return LayerState::lost("extension_silent");
  }
  if (!facts.extensionOn) return LayerState::degraded("extension_off");
  if (!facts.privateAllowed.value_or(true)) return LayerState::degraded("private_windows");
  return LayerState::on();
}

}  // namespace MacHealth::BrowserHealth
