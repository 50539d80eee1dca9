#include "agent/services/rest/agent_quiet.hpp"

#include "agent/services/rest/block_notice.hpp"

namespace MarvaneRest {

void AgentQuiet::update(const Facts& facts) {
  const std::lock_guard hold(lock_);
  facts_ = facts;
}

AgentQuiet::Facts AgentQuiet::facts() const {
  const std::lock_guard hold(lock_);
  return facts_;
}

bool AgentQuiet::isQuiet(platform::Date now) const {
  const auto seen = facts();
  return BlockNotice::isQuiet(seen.sosUntil, seen.marvaneInFront, seen.blockShowing, now);
}

}  // namespace MarvaneRest
