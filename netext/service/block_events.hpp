#pragma once

// The blocks the extension tells its subscribers (the agent shows block pages and notices from
// them): which blocks are told, and the list of subscribed connections.

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "netext/service/authority_state.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"
#include "platform/xpc/connection.hpp"

namespace netext::service {

namespace BlockEvents {

// Blocks of the same host (or without one) within this many seconds of the last told block are
// not told, so a page that makes many blocked requests does not flood the subscribers.
inline constexpr double quietSeconds = 1;

// Under the state lock, for a block from a browser: whether to tell it. It is told when none
// was told yet, when the last told one is a second or more back, or when it names a host other
// than the last told one. When told, the time and host are noted as the last told.
bool shouldTell(AuthorityState& state, platform::Date now, std::optional<std::string_view> host);

}  // namespace BlockEvents

// The connections subscribed to block notices, held weakly: a subscription never keeps a
// connection alive and ends when the connection goes away. Its own lock guards the list; the
// lock is never held while a notice is sent.
class BlockSubscribers {
 public:
  // Drops the entries whose connection is gone or is this one, then appends it.
  void subscribe(const std::shared_ptr<platform::xpc::Connection>& connection);

  // The live connections, in the order they subscribed.
  std::vector<std::shared_ptr<platform::xpc::Connection>> live() const;

  // Sends "blocked:" with the event to every live subscriber; errors are ignored.
  void tell(const platform::Bytes& event) const;

  // Entries in the list, gone ones included.
  std::size_t size() const;

  // Whether any subscriber's connection is still open.
  bool anyLive() const;

 private:
  mutable std::mutex lock_;
  std::vector<std::weak_ptr<platform::xpc::Connection>> entries_;
};

}  // namespace netext::service
