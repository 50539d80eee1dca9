#pragma once

// Who opened a TCP connection that a listener of ours took on this machine: the user owning
// the connecting socket, found by the connection's two ends. A local server that must serve one
// user only asks as it accepts, before it reads or writes a byte.
//
//   KernelConnectionOwners owners;
//   if (owners.ownerOf(clientEnd, ourEnd) != agentUser) close(connection);

#include <sys/types.h>

#include <optional>

#include "platform/net/socket_owner.hpp"

namespace platform::net {

class ConnectionOwners {
 public:
  virtual ~ConnectionOwners() = default;

  // The user owning the socket whose own address is `client` and which is connected to
  // `server`. None when no socket on this machine has both ends (its owner closed it, or the
  // connection came from elsewhere) or the answer cannot be had: callers refuse then.
  virtual std::optional<uid_t> ownerOf(const SocketAddress& client,
                                       const SocketAddress& server) = 0;
};

// The kernel's socket diagnostics: the connecting socket is looked up by its four-tuple, and an
// answer whose far end is not `server` (a listener found in its place) counts as none.
// Thread-safe.
class KernelConnectionOwners final : public ConnectionOwners {
 public:
  std::optional<uid_t> ownerOf(const SocketAddress& client, const SocketAddress& server) override;

 private:
  SocketDiagnostics diagnostics_;
};

}  // namespace platform::net
