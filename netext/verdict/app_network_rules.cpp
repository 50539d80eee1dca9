#include "netext/verdict/app_network_rules.hpp"

#include "netext/verdict/browser_identity.hpp"

namespace netext::verdict {

bool AppNetworkRules::isOwn(const FlowFacts& facts) const {
  return facts.signingID && facts.teamID && ownTeamID && *facts.teamID == *ownTeamID &&
         facts.signingID->starts_with(ownSigningPrefix.view());
}

bool AppNetworkRules::isTor(std::optional<std::string_view> signingID) {
  if (!signingID) return false;
  return BrowserIdentity::withLowered(*signingID, [](std::string_view lowered) {
    return lowered == "tor" || lowered.starts_with("tor-") ||
           lowered.starts_with("org.torproject.");
  });
}

bool AppNetworkRules::isDenied(std::optional<std::string_view> signingID) const {
  if (!signingID) return false;
  const std::string_view id = *signingID;
  // The identifier itself, then every prefix of it that ends just before a ".": exactly the
  // entries that equal it or that it extends by a dotted part.
  for (std::size_t end = id.size();;) {
    const std::string_view entry = id.substr(0, end);
    if (deniedSigningIDs.contains(entry)) return true;
    if (const auto closed = closedAt.find(entry);
        closed != closedAt.end() && closed->second.contains(minute)) {
      return true;
    }
    if (end == 0) return false;
    end = id.rfind('.', end - 1);
    if (end == std::string_view::npos) return false;
  }
}

}  // namespace netext::verdict
