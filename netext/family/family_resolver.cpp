/*
 * Holds what differs between the routes: where a request goes, which extra header it carries and
 * which record data means a blocked name. The functions keep no state; addresses and block signals
 * come from the settings passed in, so an answer must be read with the same route its request was
 * built for.
 */
#include "netext/family/family_resolver.hpp"

#include <algorithm>

#include "netext/family/family_server_id.hpp"

namespace netext::family {

namespace {

// Empty data also counts as all zero, because all_of holds for an empty range; the classify case
// tests for emptiness before calling this.
bool allZero(platform::ByteView data) {
  return std::all_of(data.begin(), data.end(), [](std::uint8_t byte) { return byte == 0; });
}

}  // namespace

const std::string& endpoint(FamilyResolver resolver,
                            const platform::settings::FamilySettings& settings) noexcept {
  switch (resolver) {
    case FamilyResolver::cloudflareByName:
      return settings.cloudflareByName;
    case FamilyResolver::cloudflareByAddress:
      return settings.cloudflareByAddress;
    case FamilyResolver::openDNSFamilyShield:
      return settings.openDNSFamilyShield;
    case FamilyResolver::adGuardFamily:
      return settings.adGuardFamily;
    case FamilyResolver::marvaneServer:
      break;
  }
  // The returned reference points into settings and must not outlive it.
  return settings.marvaneServer;
}

platform::http::Headers headers(FamilyResolver resolver, std::optional<std::string_view> familyID) {
  platform::http::Headers fields;
  if (isLastResort(resolver) && familyID && FamilyServerID::isValid(*familyID)) {
    fields.emplace(std::string(familyIDHeader), std::string(*familyID));
  }
  return fields;
}

bool meansBlocked(FamilyResolver resolver, platform::ByteView data,
                  const platform::settings::FamilySettings& settings) noexcept {
  switch (resolver) {
    case FamilyResolver::cloudflareByName:
    case FamilyResolver::cloudflareByAddress:
      // Cloudflare answers a blocked name with 0.0.0.0 or ::.
      return allZero(data);
    case FamilyResolver::openDNSFamilyShield: {
      // FamilyShield points a blocked name at one of its block-page servers.
      const auto& prefix = settings.openDNSBlockPrefix;
      // The size test comes first so that data[3] exists, and it rules out 16-byte AAAA data. With
      // the prefix 146.112.61, last bytes 104 to 110 match while 103 and 111 do not.
      return data.size() == 4 && std::equal(prefix.begin(), prefix.end(), data.begin()) &&
             data[3] >= 104 && data[3] <= 110;
    }
    case FamilyResolver::adGuardFamily: {
      const auto& address = settings.adGuardBlockAddress;
      // The four-iterator form also compares lengths, so data longer or shorter than the address
      // is no match.
      return std::equal(data.begin(), data.end(), address.begin(), address.end());
    }
    case FamilyResolver::marvaneServer:
      // The classify endpoint says adult with a zero address; an empty record says nothing.
      return !data.empty() && allZero(data);
  }
  return false;
}

}  // namespace netext::family
