#include "netext/family/family_question.hpp"

namespace netext::family {

std::optional<FamilyResolver> FamilyQuestion::nextRoute(const FamilyResolverChain& chain,
                                                        platform::Date now, bool hedging) {
  if (answered) return std::nullopt;
  if (const auto route = chain.pick(now, tried, false)) {
    tried.insert(*route);
    return route;
  }
  if (hedging) return std::nullopt;

  // The classify endpoint is asked only when no DoH request can still bring an answer.
  for (const auto resolver : allFamilyResolvers) {
    if (!isLastResort(resolver) && tried.contains(resolver) && !failed.contains(resolver)) {
      return std::nullopt;
    }
  }
  if (const auto route = chain.pick(now, tried, true)) {
    tried.insert(*route);
    return route;
  }
  return std::nullopt;
}

bool FamilyQuestion::answer() {
  if (answered) return false;
  answered = true;
  return true;
}

}  // namespace netext::family
