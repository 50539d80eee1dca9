/*
 * Thins out block notices and delivers the remaining ones to the subscribed connections.
 * shouldTell keeps its memory, the last told time and host, in AuthorityState and so relies on the
 * state lock. BlockSubscribers has a mutex of its own and turns its weak entries into live
 * connections for each round of sending.
 */
#include "netext/service/block_events.hpp"

#include <algorithm>

#include "lib/ipc/net_service.hpp"
#include "platform/json/json_fwd.hpp"

namespace netext::service {

bool BlockEvents::shouldTell(AuthorityState& state, platform::Date now,
                             std::optional<std::string_view> host) {
  // With host a told at 10.0, a at 10.4 is held back, b at 10.5 is told, and a at 10.6 is told
  // again because only the last host is remembered.
  const bool tell = !state.lastToldAt ||
                    now.secondsSince1970() - state.lastToldAt->secondsSince1970() >= quietSeconds ||
                    (host && (!state.lastToldHost || *state.lastToldHost != *host));
  if (!tell) return false;
  // Held-back blocks do not move the time, so a steady stream still gets a notice about once a
  // second.
  state.lastToldAt = now;
  state.lastToldHost = host ? std::optional<std::string>(*host) : std::nullopt;
  return true;
}

void BlockSubscribers::subscribe(const std::shared_ptr<platform::xpc::Connection>& connection) {
  if (!connection) return;
  std::lock_guard guard(lock_);
  // Subscribing again moves a connection to the end instead of doubling its notices. Dead entries
  // are removed only here.
  std::erase_if(entries_, [&](const std::weak_ptr<platform::xpc::Connection>& entry) {
    const auto alive = entry.lock();
    return !alive || alive == connection;
  });
  entries_.emplace_back(connection);
}

std::vector<std::shared_ptr<platform::xpc::Connection>> BlockSubscribers::live() const {
  std::vector<std::shared_ptr<platform::xpc::Connection>> out;
  std::lock_guard guard(lock_);
  for (const auto& entry : entries_) {
    if (auto alive = entry.lock()) out.push_back(std::move(alive));
  }
  return out;
}

void BlockSubscribers::tell(const platform::Bytes& event) const {
  // live() returns strong references and has released the lock, so the connections last through
  // the loop and subscribe is not held up by a send.
  for (const auto& connection : live()) {
    try {
      MacIPC::NetEventsProxy(connection).blocked(event);
    } catch (const platform::json::EncodeError&) {
      // A notice that cannot be sent to one subscriber must not keep the others from it;
      // one that cannot be delivered is the connection's to report, not a throw.
    }
  }
}

std::size_t BlockSubscribers::size() const {
  std::lock_guard guard(lock_);
  return entries_.size();
}

bool BlockSubscribers::anyLive() const {
  std::lock_guard guard(lock_);
  return std::any_of(entries_.begin(), entries_.end(),
                     [](const auto& entry) { return !entry.expired(); });
}

}  // namespace netext::service
