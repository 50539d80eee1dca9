#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/bytes.hpp"
#include "platform/http/http_request.hpp"
#include "platform/settings/family_settings.hpp"

namespace netext::family {

// The routes a family check can take, in the order they are preferred when none has been
// measured: four family DNS-over-HTTPS resolvers, then the backend's classify endpoint as the
// last resort. The raw value is the case's number. The endpoints and block signals are
// configuration (FamilySettings); the hosts of all five endpoints are
// FilterConfig::familyResolverHosts.
enum class FamilyResolver : std::uint8_t {
  cloudflareByName = 0,
  cloudflareByAddress = 1,
  openDNSFamilyShield = 2,
  adGuardFamily = 3,
  marvaneServer = 4,
};

// Every route with its name in log lines, in raw-value order; the one table for both
// directions.
inline constexpr std::array<std::pair<FamilyResolver, std::string_view>, 5> familyResolverNames{{
    {FamilyResolver::cloudflareByName, "cloudflareByName"},
    {FamilyResolver::cloudflareByAddress, "cloudflareByAddress"},
    {FamilyResolver::openDNSFamilyShield, "openDNSFamilyShield"},
    {FamilyResolver::adGuardFamily, "adGuardFamily"},
    {FamilyResolver::marvaneServer, "marvaneServer"},
}};

// All routes in raw-value order.
inline constexpr std::array<FamilyResolver, 5> allFamilyResolvers = {
    FamilyResolver::cloudflareByName, FamilyResolver::cloudflareByAddress,
    FamilyResolver::openDNSFamilyShield, FamilyResolver::adGuardFamily,
    FamilyResolver::marvaneServer};

constexpr int rawValue(FamilyResolver resolver) noexcept { return static_cast<int>(resolver); }

constexpr std::optional<FamilyResolver> familyResolverFromRawValue(int raw) noexcept {
  if (raw < 0 || raw >= static_cast<int>(allFamilyResolvers.size())) return std::nullopt;
  return static_cast<FamilyResolver>(raw);
}

// The case name, as log lines show the route.
constexpr std::string_view name(FamilyResolver resolver) noexcept {
  for (const auto& [value, text] : familyResolverNames) {
    if (value == resolver) return text;
  }
  return {};
}

// Only the classify endpoint is the last resort; the others are DNS-over-HTTPS resolvers.
constexpr bool isLastResort(FamilyResolver resolver) noexcept {
  return resolver == FamilyResolver::marvaneServer;
}

// The configured HTTPS address a request on the route goes to.
const std::string& endpoint(FamilyResolver resolver,
                            const platform::settings::FamilySettings& settings) noexcept;

// The header field that carries the client id to the classify endpoint.
inline constexpr std::string_view familyIDHeader = "X-Marvane-Family-Id";

// Extra header fields for a request on the route: the family id for the classify endpoint when
// it is present and valid; nothing for an absent or invalid id and for every other route, so an
// id that could break the header line is never sent.
platform::http::Headers headers(FamilyResolver resolver, std::optional<std::string_view> familyID);

// Whether one A or AAAA record's data is the route's signal of a blocked name.
bool meansBlocked(FamilyResolver resolver, platform::ByteView data,
                  const platform::settings::FamilySettings& settings) noexcept;

// A set of routes as a small value (one bit per route).
class FamilyResolverSet {
 public:
  constexpr FamilyResolverSet() = default;
  constexpr FamilyResolverSet(std::initializer_list<FamilyResolver> resolvers) {
    for (const auto resolver : resolvers) insert(resolver);
  }

  constexpr bool contains(FamilyResolver resolver) const noexcept {
    return (bits_ & bit(resolver)) != 0;
  }
  constexpr void insert(FamilyResolver resolver) noexcept { bits_ |= bit(resolver); }
  constexpr bool empty() const noexcept { return bits_ == 0; }
  constexpr std::size_t size() const noexcept {
    std::size_t count = 0;
    for (const auto resolver : allFamilyResolvers) count += contains(resolver) ? 1 : 0;
    return count;
  }

  friend constexpr bool operator==(FamilyResolverSet, FamilyResolverSet) = default;

 private:
  static constexpr std::uint8_t bit(FamilyResolver resolver) noexcept {
    return static_cast<std::uint8_t>(1u << rawValue(resolver));
  }
  std::uint8_t bits_ = 0;
};

}  // namespace netext::family
