#include "platform/net/connection_owners.hpp"

namespace platform::net {

std::optional<uid_t> KernelConnectionOwners::ownerOf(const SocketAddress& client,
                                                     const SocketAddress& server) {
  const auto owner = diagnostics_.find(SocketProtocol::tcp, client, server);
  // With no connected socket at `client`, the kernel's lookup falls back to a listener on
  // that port, whose owner says nothing about who connected.
  if (!owner || owner->peer != server) return std::nullopt;
  return owner->uid;
}

}  // namespace platform::net
