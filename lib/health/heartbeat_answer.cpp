/*
 * Maps an HTTP status to what happens to the posted batch, testing single codes before the ranges
 * that contain them.
 */
#include "lib/health/heartbeat_answer.hpp"

namespace MacHealth {

HeartbeatAnswer readHeartbeatAnswer(std::optional<std::int64_t> status) {
  if (!status) return HeartbeatAnswer::tryAgain;
  const std::int64_t code = *status;
  if (code >= 200 && code <= 299) return HeartbeatAnswer::delivered;
  if (code == 401 || code == 403) return HeartbeatAnswer::tokenRefused;
  // Must precede the 4xx range below, which would drop the batch.
  if (code == 404 || code == 408 || code == 429) return HeartbeatAnswer::tryAgain;
  if (code >= 500) return HeartbeatAnswer::tryAgain;
  if (code >= 400 && code <= 499) return HeartbeatAnswer::dropped;
  return HeartbeatAnswer::tryAgain;
}

}  // namespace MacHealth
