/*
 * Copies the two configured resolvers and derives two lookup sets from them at construction:
 * normalised host names and address keys. The accessors return the configured text as it was
 * given, so a name or address that fails to parse is missing from the sets yet still returned by
 * host or servers.
 */
#include "netext/rules/safe_resolver.hpp"

#include "netext/rules/host_map.hpp"
#include "netext/wire/host_name.hpp"
#include "netext/wire/ip_address.hpp"

namespace netext::rules {
namespace {

// Relies on the enum values running from 0 in the order of the constructor's initialiser list:
// cloudflare, then adguard.
std::size_t indexOf(SafeResolver resolver) noexcept { return static_cast<std::size_t>(resolver); }

}  // namespace

SafeResolvers::SafeResolvers(const platform::settings::FilterSettings& settings)
    : resolvers_{settings.cloudflare, settings.adguard} {
  for (const auto resolver : allSafeResolvers) {
    const auto& configured = resolvers_[indexOf(resolver)];
    if (auto host = wire::HostName::normalised(configured.host)) hosts_.insert(std::move(*host));
    for (const auto& server : configured.servers) {
      if (const auto bytes = addressBytes(server)) {
        if (auto key = HostMap::key(*bytes)) addressKeys_.insert(std::move(*key));
      }
    }
  }
}

const std::string& SafeResolvers::host(SafeResolver resolver) const noexcept {
  return resolvers_[indexOf(resolver)].host;
}

std::span<const std::string> SafeResolvers::servers(SafeResolver resolver) const noexcept {
  return resolvers_[indexOf(resolver)].servers;
}

std::string SafeResolvers::dohEndpoint(SafeResolver resolver) const {
  return "https://" + host(resolver) + "/dns-query";
}

std::optional<std::vector<std::uint8_t>> SafeResolvers::addressBytes(std::string_view text) {
  // The address reader also takes a bracketed IPv6 address, which is no server text.
  if (text.starts_with('[')) return std::nullopt;
  const auto address = wire::IPAddress::parse(text);
  if (!address) return std::nullopt;
  // IPv6 text always holds a ":", dotted IPv4 text never does.
  if (text.find(':') == std::string_view::npos) {
    return std::vector<std::uint8_t>(address->bytes.begin() + 12, address->bytes.end());
  }
  return std::vector<std::uint8_t>(address->bytes.begin(), address->bytes.end());
}

}  // namespace netext::rules
