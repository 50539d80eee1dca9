#pragma once

#include <sys/types.h>

#include <atomic>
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

// An asker lookup for tests: every query comes from the same app (or from one that cannot be
// told), and the questions are counted.
class FixedAskerLookup final : public AskerLookup {
 public:
  explicit FixedAskerLookup(std::optional<std::string> identifier = std::nullopt)
      : identifier_(std::move(identifier)) {}

  std::optional<std::string> signingIdentifier(platform::net::SocketProtocol,
                                               const platform::net::SocketAddress&,
                                               const platform::net::SocketAddress&) override {
    asked_.fetch_add(1);
    return identifier_;
  }

  int asked() const { return asked_.load(); }

 private:
  const std::optional<std::string> identifier_;
  std::atomic<int> asked_{0};
};

}  // namespace netext::dns
