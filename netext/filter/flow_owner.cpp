#include "netext/filter/flow_owner.hpp"

#include "netext/filter/sealed_process_reader.hpp"

namespace netext::filter {

std::optional<ProcessToken> flowOwner(platform::net::SocketDiagnostics& diagnostics,
                                      const FlowKey& key, std::span<const pid_t> first,
                                      std::span<const platform::net::SocketHolder> likely,
                                      platform::net::SocketHolder* heldBy) {
  using platform::net::SocketAddress;
  using platform::net::SocketProtocol;
  const SocketAddress local{key.source, key.v6, key.sourcePort};
  const SocketAddress remote{key.destination, key.v6, key.destinationPort};
  const auto protocol = key.protocol == PacketView::tcp ? SocketProtocol::tcp : SocketProtocol::udp;
  const auto owner = diagnostics.find(protocol, local, remote);
  if (!owner) return std::nullopt;
  std::optional<platform::net::SocketHolder> holder;
  for (const auto& held : likely) {
    if (platform::net::holdsSocket(held.pid, held.fd, owner->inode)) {
      holder = held;
      break;
    }
  }
  if (!holder) holder = platform::net::findSocketHolder(owner->inode, first);
  if (!holder) return std::nullopt;
  const auto started = processStartTime(holder->pid);
  // Still holding the socket after its start time was read: the time is that process's.
  if (!started || !platform::net::holdsSocket(holder->pid, holder->fd, owner->inode)) {
    return std::nullopt;
  }
  if (heldBy) *heldBy = *holder;
  return ProcessToken{holder->pid, owner->uid, *started};
}

}  // namespace netext::filter
