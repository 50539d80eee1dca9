#pragma once

#include <optional>

#include "netext/family/family_resolver.hpp"
#include "netext/family/family_resolver_chain.hpp"
#include "platform/core/date.hpp"

namespace netext::family {

// One host name's family check while it is open: the routes asked, the routes that failed,
// and whether its outcome has been taken.
struct FamilyQuestion {
  // When a second route is started if the first has not answered.
  static constexpr double hedgeAfter = 0.4;

  FamilyResolverSet tried;
  FamilyResolverSet failed;
  bool answered = false;
  platform::Date startedAt;

  explicit FamilyQuestion(platform::Date startedAt) : startedAt(startedAt) {}

  // The next route to ask, recorded in `tried`: a DoH route not yet tried; or, unless this is
  // a hedge, the classify endpoint once every DoH route tried has failed (or none could be
  // tried). None while a DoH request is still open and no other DoH route is available, and
  // none once the question is answered.
  std::optional<FamilyResolver> nextRoute(const FamilyResolverChain& chain, platform::Date now,
                                          bool hedging);
  void routeFailed(FamilyResolver resolver) { failed.insert(resolver); }
  // Takes the outcome: true only for the first taker.
  bool answer();
};

}  // namespace netext::family
