#include "netext/filter/flow_owner.hpp"

#include <algorithm>
#include <utility>

#include "platform/xpc/process_pin.hpp"

namespace netext::filter {

std::optional<ProcessToken> FlowOwners::find(const FlowKey& key) {
  using platform::net::SocketAddress;
  using platform::net::SocketProtocol;
  const SocketAddress local{key.source, key.v6, key.sourcePort};
  const SocketAddress remote{key.destination, key.v6, key.destinationPort};
  const auto protocol = key.protocol == PacketView::tcp ? SocketProtocol::tcp : SocketProtocol::udp;
  const auto owner = diagnostics_.find(protocol, local, remote);
  if (!owner) return std::nullopt;
  // The latest found first: the app that opened the last flow most often opens the next.
  for (auto k = known_.rbegin(); k != known_.rend(); ++k) {
    // Through the folder the look is at that process only; the pidfd shows it still runs,
    // so the start time kept is its own.
    if (platform::net::holdsSocketAt(k->folder.get(), k->fd, owner->inode) &&
        platform::xpc::isRunning(k->pidfd.get())) {
      return ProcessToken{k->pid, owner->uid, k->startTime};
    }
  }
  return findAnew(owner->inode, owner->uid);
}

std::optional<ProcessToken> FlowOwners::findAnew(std::uint64_t inode, uid_t uid) {
  std::vector<pid_t> first;
  first.reserve(known_.size());
  for (auto k = known_.rbegin(); k != known_.rend(); ++k) first.push_back(k->pid);
  const auto holder = platform::net::findSocketHolder(inode, first);
  if (!holder) return std::nullopt;
  auto pin = platform::xpc::pinProcess(holder->pid, platform::xpc::PinDepth::identity);
  if (!pin) return std::nullopt;
  Known known{.pid = holder->pid,
              .fd = holder->fd,
              .startTime = pin->startTime,
              .pidfd = std::move(pin->pidfd),
              .folder = platform::net::openProcessFolder(holder->pid)};
  // The folder was opened while the pidfd shows the process running, so it is that process's;
  // and it holds the socket still, so the start time pinned is the holder's.
  if (!known.folder.valid() || !platform::xpc::isRunning(known.pidfd.get()) ||
      !platform::net::holdsSocketAt(known.folder.get(), known.fd, inode)) {
    return std::nullopt;
  }
  const ProcessToken token{known.pid, uid, known.startTime};
  keep(std::move(known));
  return token;
}

void FlowOwners::keep(Known known) {
  // One entry a process: its latest socket's descriptor is the one looked at.
  std::erase_if(known_, [&](const Known& k) { return k.pid == known.pid; });
  if (known_.size() >= kKept) known_.erase(known_.begin());
  known_.push_back(std::move(known));
}

std::vector<pid_t> FlowOwners::kept() const {
  std::vector<pid_t> pids;
  for (const auto& k : known_) pids.push_back(k.pid);
  return pids;
}

}  // namespace netext::filter
