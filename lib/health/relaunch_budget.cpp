#include "lib/health/relaunch_budget.hpp"

#include <algorithm>

#include "platform/json/json.hpp"

namespace MacHealth {

using platform::Date;
using platform::json::Json;

bool RelaunchBudget::spend(Date now) {
  std::erase_if(times, [&](Date t) { return !(t <= now && now.since(t) < window); });
  if (times.size() >= limit) return false;
  times.push_back(now);
  return true;
}

void to_json(Json& out, const RelaunchBudget& budget) {
  out = Json::object();
  platform::json::write(out, "times", budget.times);
}

void from_json(const Json& in, RelaunchBudget& budget) {
  platform::json::requireObject(in, "relaunch budget");
  budget.times = platform::json::read<std::vector<Date>>(in, "times");
}

}  // namespace MacHealth
