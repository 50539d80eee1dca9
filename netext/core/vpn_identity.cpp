/*
 * Matches an app's signing identifier, lowered first, against the known VPN entries by
 * BrowserIdentity's entry rule; an absent identifier is not known.
 */
#include "netext/core/vpn_identity.hpp"

#include <algorithm>

#include "netext/core/browser_identity.hpp"

namespace MacFilterCore {

bool VPNIdentity::isKnown(std::optional<std::string_view> signingID) {
  if (!signingID) return false;
  return BrowserIdentity::withLowered(*signingID, [](std::string_view identifier) {
    return std::any_of(known.begin(), known.end(), [&](std::string_view entry) {
      return BrowserIdentity::matchesEntry(identifier, entry);
    });
  });
}

}  // namespace MacFilterCore
