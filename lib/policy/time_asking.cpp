#include "lib/policy/time_asking.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace MacPolicy {

bool TimeAsking::shouldAsk(double t) {
  if (asking || offline || !dueAt) return false;
  // Written so that a time that is not a number never starts a request.
  if (!(t >= *dueAt)) return false;
  if (lastAskAt && t - *lastAskAt < minimumGap) return false;
  asking = true;
  lastAskAt = t;
  return true;
}

void TimeAsking::answered(double t) {
  asking = false;
  failures = 0;
  dueAt = t + refresh;
}

void TimeAsking::failed(double t) {
  asking = false;
  if (failures < std::numeric_limits<std::int64_t>::max()) ++failures;
  dueAt = t + retry(failures);
}

void TimeAsking::poke(double t) {
  dueAt = t;
  failures = 0;
}

void TimeAsking::network(bool online, double t) {
  const bool cameBack = online && offline;
  offline = !online;
  if (cameBack) {
    dueAt = t;
    failures = 0;
  }
}

double TimeAsking::retry(std::int64_t failures) {
  // Past 7 doublings the delay is at the cap anyway; clamping the exponent
  // keeps huge counts finite.
  const std::int64_t exponent = failures <= 1 ? 0 : std::min<std::int64_t>(failures - 1, 16);
  return std::min(firstRetry * std::ldexp(1.0, static_cast<int>(exponent)), longestRetry);
}

}  // namespace MacPolicy
