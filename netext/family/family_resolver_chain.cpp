/*
 * Picks the next route from two tables indexed by raw value: when a rest ends, and the smoothed
 * answer time. Picking only reads them; reported failures, reported answers and a network change
 * write them, so a pick reflects the outcomes reported so far.
 */
#include "netext/family/family_resolver_chain.hpp"

namespace netext::family {

namespace {

// What a route never measured is expected to take: slower than a fast measured route, and in
// the routes' order among themselves.
constexpr double unmeasuredSeconds(FamilyResolver resolver) {
  // The DoH routes get 2.00 to 2.03 s, so a route measured at 2.5 s loses to an unmeasured one.
  return 2 + 0.01 * rawValue(resolver);
}

}  // namespace

std::optional<FamilyResolver> FamilyResolverChain::pick(platform::Date now,
                                                        FamilyResolverSet excluding,
                                                        bool lastResort) const {
  std::optional<FamilyResolver> best;
  double bestSeconds = 0;
  for (const auto resolver : allFamilyResolvers) {
    if (isLastResort(resolver) != lastResort || excluding.contains(resolver)) continue;
    const auto until = downUntil_[index(resolver)];
    // A rest that ends exactly now is over.
    if (until && *until > now) continue;
    const double seconds = averageSeconds_[index(resolver)].value_or(unmeasuredSeconds(resolver));
    if (!best || seconds < bestSeconds) {
      best = resolver;
      bestSeconds = seconds;
    }
  }
  return best;
}

std::optional<FamilyResolver> FamilyResolverChain::pick(platform::Date now,
                                                        FamilyResolverSet excluding) const {
  // The classify endpoint is reached only when each DoH route is resting or excluded, however slow
  // those routes are.
  if (auto route = pick(now, excluding, false)) return route;
  return pick(now, excluding, true);
}

void FamilyResolverChain::failed(FamilyResolver resolver, platform::Date now) {
  downUntil_[index(resolver)] = now.adding(rest);
}

void FamilyResolverChain::answered(FamilyResolver resolver, double seconds) {
  downUntil_[index(resolver)].reset();
  auto& average = averageSeconds_[index(resolver)];
  // The first time is taken whole; later ones move the average by 0.3 of the difference: 1.0 s
  // followed by 2.0 s gives 1.3 s.
  average = average ? *average + (seconds - *average) * smoothing : seconds;
}

void FamilyResolverChain::networkChanged() {
  downUntil_.fill(std::nullopt);
  averageSeconds_.fill(std::nullopt);
}

}  // namespace netext::family
