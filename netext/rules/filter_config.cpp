#include "netext/rules/filter_config.hpp"

#include "netext/wire/host_name.hpp"
#include "platform/http/url_policy.hpp"

namespace netext::rules {

namespace {

void insertNormalised(HostSet& set, const std::vector<std::string>& hosts) {
  for (const auto& host : hosts) {
    if (auto normalised = wire::HostName::normalised(host)) set.insert(std::move(*normalised));
  }
}

}  // namespace

FilterConfig::FilterConfig(const platform::settings::FilterSettings& settings,
                           const platform::settings::FamilySettings& family)
    : proxiedHost(settings.proxySuffixes),
      shortVideoHosts(settings),
      safeResolvers(settings),
      youTubeStrictHost(wire::HostName::normalised(settings.youTubeStrictHost)
                            .value_or(settings.youTubeStrictHost)),
      youTubeModerateHost(wire::HostName::normalised(settings.youTubeModerateHost)
                              .value_or(settings.youTubeModerateHost)),
      family(family) {
  insertNormalised(privateRelayHosts, settings.privateRelayHosts);
  insertNormalised(familyNeverAskSuffixes, family.neverAskSuffixes);
  insertNormalised(dnsAlwaysRefused, family.alwaysRefused);
  for (const auto* endpoint :
       {&family.cloudflareByName, &family.cloudflareByAddress, &family.openDNSFamilyShield,
        &family.adGuardFamily, &family.marvaneServer}) {
    // Host names are kept in the normalised form callers judge by; an address literal is
    // kept as written (lower case, as the URL reader gives it).
    if (auto parts = platform::http::parseUrl(*endpoint))
      familyResolverHosts.insert(wire::HostName::normalised(parts->host).value_or(parts->host));
  }
}

std::shared_ptr<const FilterConfig> FilterConfig::defaults() {
  // Immutable once made; the static only saves rebuilding the same sets for every rules value.
  static const std::shared_ptr<const FilterConfig> shipped = std::make_shared<const FilterConfig>();
  return shipped;
}

}  // namespace netext::rules
