#include "lib/health/heartbeat_schedule.hpp"

#include <algorithm>
#include <limits>

namespace MacHealth {

double HeartbeatSchedule::retry(std::int64_t failures) {
  const std::int64_t doublings = std::max<std::int64_t>(failures - 1, 0);
  // 10 × 2^5 already passes the cap; stopping there keeps the shift small.
  if (doublings >= 5) return interval;
  return std::min(firstRetry * static_cast<double>(std::int64_t{1} << doublings), interval);
}

std::optional<double> HeartbeatSchedule::dueAt() const {
  if (!hasToken || offline || posting) return std::nullopt;
  if (!lastPost) return 0.0;
  if (failures > 0) return *lastPost + retry(failures);
  if (changedAt) return *lastPost + minimumGap;
  return *lastPost + interval;
}

bool HeartbeatSchedule::shouldPost(double now) const {
  const auto due = dueAt();
  return due && now >= *due;
}

void HeartbeatSchedule::changed(double at) {
  if (!changedAt) changedAt = at;
}

void HeartbeatSchedule::started(double at) {
  lastPost = at;
  changedAt.reset();
  posting = true;
}

void HeartbeatSchedule::succeeded() {
  posting = false;
  failures = 0;
}

void HeartbeatSchedule::failed() {
  posting = false;
  if (failures < std::numeric_limits<std::int64_t>::max()) ++failures;
}

void HeartbeatSchedule::refused() {
  posting = false;
  failures = 0;
  hasToken = false;
}

}  // namespace MacHealth
