#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "netext/filter/flow_source.hpp"
#include "netext/filter/packet_view.hpp"
#include "platform/fs/owned_fd.hpp"
#include "platform/net/socket_owner.hpp"

namespace netext::filter {

// The process behind an outbound connection of this machine, as the DNS proxy finds its
// askers: the kernel's socket diagnostics give the socket with the connection's local and
// remote ends and its owner, /proc a process holding it, and the token pins that process by
// its start time, read while a pidfd shows it running, so a pid reused later is never taken
// for it. None when no process can be told.
//
// The same apps open connection after connection, and an app that closes one and opens the
// next most often gets the same descriptor again. So the processes found lately are kept,
// pinned (a pidfd and their /proc folder, open, which stays that process's even once its pid
// is reused), with their start time and the descriptor of their latest socket: a new socket
// under that descriptor is told with one look through the folder and one at the pidfd, where
// a process found anew costs a walk through its descriptors and reading its start time.
// Those kept are also walked first when the socket is elsewhere.
//
// For one thread: the flow source's reader asks it.
class FlowOwners {
 public:
  // Processes kept, the latest found last.
  static constexpr std::size_t kKept = 16;

  explicit FlowOwners(platform::net::SocketDiagnostics& diagnostics) : diagnostics_(diagnostics) {}

  std::optional<ProcessToken> find(const FlowKey& key);

  // The pids kept, oldest first (for tests).
  std::vector<pid_t> kept() const;

 private:
  struct Known {
    pid_t pid = 0;
    int fd = -1;
    std::uint64_t startTime = 0;
    platform::fs::OwnedFd pidfd;
    platform::fs::OwnedFd folder;
  };

  std::optional<ProcessToken> findAnew(std::uint64_t inode, uid_t uid);
  void keep(Known known);

  platform::net::SocketDiagnostics& diagnostics_;
  std::vector<Known> known_;
};

}  // namespace netext::filter
