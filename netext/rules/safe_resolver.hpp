#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "netext/rules/host_set.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/settings/filter_settings.hpp"

namespace netext::rules {

// The two public family-filtering resolvers the system knows. The safe DNS upstream asks the
// first; both are let through while other encrypted-DNS resolvers are refused.
enum class SafeResolver : std::uint8_t { cloudflare, adguard };

inline constexpr std::array<SafeResolver, 2> allSafeResolvers = {SafeResolver::cloudflare,
                                                                 SafeResolver::adguard};

// The words of the resolvers; platform::rawValue and platform::fromRawValue<SafeResolver> read
// them.
inline constexpr platform::RawValueTable<SafeResolver, 2> safeResolverWords{{
    {SafeResolver::cloudflare, "cloudflare"},
    {SafeResolver::adguard, "adguard"},
}};
constexpr const auto& rawValueTable(SafeResolver) { return safeResolverWords; }

// The resolvers' configured names and addresses, and the sets made from them once.
class SafeResolvers {
 public:
  explicit SafeResolvers(const platform::settings::FilterSettings& settings = {});

  // The resolver's family-filtering DNS-over-HTTPS host name.
  const std::string& host(SafeResolver resolver) const noexcept;
  // Its published addresses as text: two IPv4, then two IPv6.
  std::span<const std::string> servers(SafeResolver resolver) const noexcept;
  // "https://" + host + "/dns-query".
  std::string dohEndpoint(SafeResolver resolver) const;

  // Both host names (normalised).
  const HostSet& hosts() const noexcept { return hosts_; }
  // The address-map keys (HostMap::key) of every server address that parses, so a flow's
  // address key can be looked up directly.
  const HostSet& addressKeys() const noexcept { return addressKeys_; }

  // The 4 bytes of a dotted IPv4 address, else the 16 bytes of an IPv6 address in standard
  // text form, else none.
  static std::optional<std::vector<std::uint8_t>> addressBytes(std::string_view text);

 private:
  std::array<platform::settings::SafeResolverSettings, 2> resolvers_;
  HostSet hosts_;
  HostSet addressKeys_;
};

}  // namespace netext::rules
