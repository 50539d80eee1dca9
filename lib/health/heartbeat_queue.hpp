#pragma once

// The events waiting to be reported in a heartbeat, kept in time order, at
// most `limit` of them: when more arrive, ordinary events are shed before
// tamper words. An event's identity is its kind with its time in whole
// milliseconds, so the same happening told twice is queued once.
//
// JSON form: {"events": [events]}.

#include <cstddef>
#include <vector>

#include "lib/health/heartbeat.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacHealth {

struct HeartbeatQueue {
  // Most events kept.
  static constexpr std::size_t limit = 200;
  // Most events sent in one post.
  static constexpr std::size_t batch = 50;

  // Ascending by time; events of equal times in the order they came.
  std::vector<Heartbeat::Event> events;

  // Queues the event unless one of the same identity is queued; then sheds
  // the oldest event that is not a tamper word (the oldest of all when every
  // one is) until at most `limit` remain.
  void add(Heartbeat::Event event);

  // The first `batch` events in queue order.
  std::vector<Heartbeat::Event> next() const;

  // Removes every queued event whose identity is one of the batch's. Events
  // queued while the post was under way stay.
  void delivered(const std::vector<Heartbeat::Event>& batch);

  friend bool operator==(const HeartbeatQueue&, const HeartbeatQueue&) = default;
};

void to_json(platform::json::Json& out, const HeartbeatQueue& queue);
void from_json(const platform::json::Json& in, HeartbeatQueue& queue);

}  // namespace MacHealth
