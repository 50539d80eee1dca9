#include "agent/services/rest/reopen_budget.hpp"

namespace MarvaneRest {

bool ReopenBudget::take(platform::Date now) {
  std::erase_if(opened_, [&](platform::Date date) { return now.since(date) >= window; });
  if (opened_.size() >= limit) return false;
  opened_.push_back(now);
  return true;
}

}  // namespace MarvaneRest
