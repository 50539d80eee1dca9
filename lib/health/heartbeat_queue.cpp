#include "lib/health/heartbeat_queue.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "lib/health/tamper_event.hpp"
#include "platform/json/json.hpp"

namespace MacHealth {

using platform::json::Json;

namespace {

// An event's identity: its kind and its time as whole milliseconds since
// 1970 (floored). Kept as a double, so any time compares without overflow.
using Identity = std::pair<std::string, double>;

Identity identity(const Heartbeat::Event& event) {
  return {event.kind, std::floor(event.at.milliseconds())};
}

bool sameIdentity(const Heartbeat::Event& a, const Heartbeat::Event& b) {
  return a.kind == b.kind && std::floor(a.at.milliseconds()) == std::floor(b.at.milliseconds());
}

}  // namespace

void HeartbeatQueue::add(Heartbeat::Event event) {
  const bool known = std::any_of(events.begin(), events.end(), [&](const Heartbeat::Event& queued) {
    return sameIdentity(queued, event);
  });
  if (known) return;
  events.push_back(std::move(event));
  std::stable_sort(
      events.begin(), events.end(),
      [](const Heartbeat::Event& a, const Heartbeat::Event& b) { return a.at < b.at; });
  while (events.size() > limit) {
    auto shed = std::find_if(events.begin(), events.end(),
                             [](const Heartbeat::Event& queued) { return !isTamper(queued.kind); });
    events.erase(shed == events.end() ? events.begin() : shed);
  }
}

std::vector<Heartbeat::Event> HeartbeatQueue::next() const {
  const auto count = std::min(events.size(), batch);
  return {events.begin(), events.begin() + static_cast<std::ptrdiff_t>(count)};
}

void HeartbeatQueue::delivered(const std::vector<Heartbeat::Event>& sent) {
  std::set<Identity> identities;
  for (const auto& event : sent) identities.insert(identity(event));
  std::erase_if(events, [&](const Heartbeat::Event& queued) {
    return identities.contains(identity(queued));
  });
}

void to_json(Json& out, const HeartbeatQueue& queue) {
  out = Json::object();
  platform::json::write(out, "events", queue.events);
}

void from_json(const Json& in, HeartbeatQueue& queue) {
  platform::json::requireObject(in, "heartbeat queue");
  queue.events = platform::json::read<std::vector<Heartbeat::Event>>(in, "events");
}

}  // namespace MacHealth
