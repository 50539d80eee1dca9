/*
 * Turns filter settings into the host names and sets a FilterConfig holds, passing names through
 * HostName, and shares one instance built from the default settings.
 */
#include "netext/core/filter_config.hpp"

#include "netext/core/host_name.hpp"

namespace MacFilterCore {

FilterConfig::FilterConfig(const platform::settings::FilterSettings& settings)
    : proxiedHost(settings.proxySuffixes),
      shortVideoHosts(settings),
      safeResolvers(settings),
      youTubeStrictHost(
          HostName::normalised(settings.youTubeStrictHost).value_or(settings.youTubeStrictHost)),
      youTubeModerateHost(HostName::normalised(settings.youTubeModerateHost)
                              .value_or(settings.youTubeModerateHost)) {
  for (const auto& host : settings.privateRelayHosts) {
    // A relay host that does not normalise is left out, whereas the two YouTube hosts above fall
    // back to their text as written.
    if (auto normalised = HostName::normalised(host))
      privateRelayHosts.insert(std::move(*normalised));
  }
}

std::shared_ptr<const FilterConfig> FilterConfig::defaults() {
  // Immutable once made; the static only saves rebuilding the same sets for every rules value.
  static const std::shared_ptr<const FilterConfig> shipped = std::make_shared<const FilterConfig>();
  return shipped;
}

}  // namespace MacFilterCore
