#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "platform/net/socket_owner.hpp"

namespace netext::dns {

// Tells which app sent a query to the DNS listener, from the addresses of the socket it sent from
// and of the listener's socket it sent to.
class AskerLookup {
 public:
  virtual ~AskerLookup() = default;

  // The signing identifier of the app whose socket at `peer` (the sender's own address and port)
  // sent a query to `listener`; none when it cannot be told, so the asker counts as no browser.
  // May be called on several threads at once.
  virtual std::optional<std::string> signingIdentifier(
      platform::net::SocketProtocol protocol, const platform::net::SocketAddress& peer,
      const platform::net::SocketAddress& listener) = 0;

  // The user owning that socket; none when it cannot be told. Cheaper than the app: no process
  // is looked for. May be called on several threads at once.
  virtual std::optional<uid_t> socketUser(platform::net::SocketProtocol,
                                          const platform::net::SocketAddress&,
                                          const platform::net::SocketAddress&) {
    return std::nullopt;
  }
};

}  // namespace netext::dns
