#include "lib/policy/unlock_scopes.hpp"

namespace MacPolicy {

const UnlockScopes UnlockScopes::none{};

bool UnlockScopes::loosens(std::string_view fieldKey) const {
  return loosen.contains(std::string(everyField)) || loosen.contains(std::string(fieldKey));
}

}  // namespace MacPolicy
