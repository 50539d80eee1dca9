/*
 * Passes each call of the heartbeat interface straight to the sender, adding only the count of
 * events queued by told.
 */
#include "netext/service/authority_heartbeat.hpp"

#include <algorithm>

#include "lib/health/heartbeat_queue.hpp"

namespace netext::service {

void HeartbeatSenderLink::record(std::string kind, platform::Date at,
                                 std::optional<std::string> detail) {
  sender_.record(std::move(kind), at, std::move(detail));
}

void HeartbeatSenderLink::changed() { sender_.changed(); }

// The count is worked out before the move, since events may be empty afterwards. A report longer
// than one batch returns the batch size, a shorter one its own length, and an empty one 0.
std::size_t HeartbeatSenderLink::told(std::vector<MacHealth::Heartbeat::Event> events) {
  // The sender queues the first batch of a report and drops the rest.
  const std::size_t queued = std::min(events.size(), MacHealth::HeartbeatQueue::batch);
  sender_.told(std::move(events));
  return queued;
}

MacHealth::HeartbeatCredentials::Change HeartbeatSenderLink::take(
    const MacHealth::HeartbeatCredentials& credentials, bool lockHolds) {
  return sender_.take(credentials, lockHolds);
}

void HeartbeatSenderLink::removal(bool accepted) { sender_.removal(accepted); }

MacHealth::HeartbeatStatus HeartbeatSenderLink::status() const { return sender_.status(); }

}  // namespace netext::service
