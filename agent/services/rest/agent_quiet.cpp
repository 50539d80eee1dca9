/*
 * Copies the facts in and out whole under one lock; the member isQuiet judges such a copy, so the
 * lock is already released during the test.
 */
#include "agent/services/rest/agent_quiet.hpp"

namespace MarvaneRest {

void AgentQuiet::update(const Facts& facts) {
  const std::lock_guard hold(lock_);
  facts_ = facts;
}

AgentQuiet::Facts AgentQuiet::facts() const {
  const std::lock_guard hold(lock_);
  return facts_;
}

// An SOS period that ends exactly at now no longer counts.
bool AgentQuiet::isQuiet(const Facts& facts, platform::Date now) {
  return (facts.sosUntil && *facts.sosUntil > now) || facts.marvaneInFront || facts.blockShowing;
}

bool AgentQuiet::isQuiet(platform::Date now) const { return isQuiet(facts(), now); }

}  // namespace MarvaneRest
