/*
 * Tries the host itself, then each parent domain in turn, stopping at the first listed suffix or
 * when no parent is left.
 */
#include "netext/family/family_gate.hpp"

#include "netext/wire/host_name.hpp"

namespace netext::family {

bool FamilyGate::neverAsks(std::string_view host, const rules::FilterConfig& config) {
  const auto& suffixes = config.familyNeverAskSuffixes;
  for (std::optional<std::string_view> suffix = host; suffix;
       suffix = wire::HostName::parent(*suffix)) {
    if (suffixes.find(*suffix) != suffixes.end()) return true;
  }
  return false;
}

}  // namespace netext::family
