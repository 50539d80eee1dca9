#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/fs/owned_fd.hpp"

namespace platform::net {

// The transport of a socket looked up by its address.
enum class SocketProtocol : std::uint8_t { udp, tcp };

// An address and port as the kernel keeps them: IPv4 in the first 4 bytes (`v6` false), or 16
// bytes of IPv6.
struct SocketAddress {
  std::array<std::uint8_t, 16> bytes{};
  bool v6 = false;
  std::uint16_t port = 0;

  bool operator==(const SocketAddress&) const = default;
  auto operator<=>(const SocketAddress&) const = default;
};

// The socket at an address on this machine, as the kernel's socket diagnostics show it: its
// inode and the user that owns it, the address it is connected to (all zero when it is not),
// and the first process found holding it open.
struct SocketOwner {
  std::uint64_t inode = 0;
  uid_t uid = 0;
  std::optional<pid_t> pid;
  SocketAddress peer;
};

// A process holding a socket open, and the descriptor it holds it under.
struct SocketHolder {
  pid_t pid = 0;
  int fd = -1;
};

// Asks the kernel's socket diagnostics for the one socket of this machine that has `local` as
// its own address and would take what `remote` sends to it: the socket an app sent a datagram
// (or opened a connection) from, with `remote` the address it sent to. The kernel finds it as it
// routes a packet, so a socket bound to the wildcard address is found too. No process is looked
// up (`pid` stays empty).
//
// Keeps its netlink sockets for the next question; thread-safe.
class SocketDiagnostics {
 public:
  SocketDiagnostics() = default;
  SocketDiagnostics(const SocketDiagnostics&) = delete;
  SocketDiagnostics& operator=(const SocketDiagnostics&) = delete;

  // None when no such socket exists or the diagnostics cannot be read.
  std::optional<SocketOwner> find(SocketProtocol protocol, const SocketAddress& local,
                                  const SocketAddress& remote);

 private:
  fs::OwnedFd take();
  void giveBack(fs::OwnedFd fd);

  std::mutex mutex_;
  std::vector<fs::OwnedFd> idle_;
  std::uint32_t sequence_ = 0;
};

// SocketDiagnostics::find once, with the first process holding the socket. Finding the process
// reads every /proc/PID/fd of the machine: call it only when the answer matters, and expect
// processes of other users to be seen only by root.
std::optional<SocketOwner> findSocketOwner(SocketProtocol protocol, const SocketAddress& local,
                                           const SocketAddress& remote);

// A process holding the socket with this inode open, or none. The processes in `first` are
// looked at before the rest of the machine (those that asked before are likely to ask again).
std::optional<SocketHolder> findSocketHolder(std::uint64_t inode,
                                             std::span<const pid_t> first = {});

// A process holding the socket with this inode open, or none.
std::optional<pid_t> findSocketProcess(std::uint64_t inode);

// Whether process `pid` still holds the socket with this inode under descriptor `fd`.
bool holdsSocket(pid_t pid, int fd, std::uint64_t inode);

// The folder /proc/PID, open: it stays that process's even if the pid is later reused, and
// asking through it spares looking the path up again. Invalid when it cannot be opened.
fs::OwnedFd openProcessFolder(pid_t pid);

// holdsSocket for the process whose folder is open as `processFolder`.
bool holdsSocketAt(int processFolder, int fd, std::uint64_t inode);

}  // namespace platform::net
