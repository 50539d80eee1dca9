#include "netext/family/family_gate.hpp"

#include "netext/wire/host_name.hpp"

namespace MacFilterCore {

bool FamilyGate::neverAsks(std::string_view host, const FilterConfig& config) {
  const auto& suffixes = config.familyNeverAskSuffixes;
  for (std::optional<std::string_view> suffix = host; suffix; suffix = HostName::parent(*suffix)) {
    if (suffixes.find(*suffix) != suffixes.end()) return true;
  }
  return false;
}

}  // namespace MacFilterCore
