#include "netext/verdict/vpn_identity.hpp"

#include "netext/verdict/identifier_set.hpp"

namespace netext::verdict {

bool VPNIdentity::isKnown(std::optional<std::string_view> signingID) {
  // Asked for every flow: a hash lookup made once from the list, rather than a scan.
  static const IdentifierSet set(known, IdentifierSet::LetterCase::any);
  return signingID && set.matches(*signingID);
}

}  // namespace netext::verdict
