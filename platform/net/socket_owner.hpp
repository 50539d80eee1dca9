#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <optional>

namespace platform::net {

// The transport of a socket looked up by its address.
enum class SocketProtocol : std::uint8_t { udp, tcp };

// An address and port as the kernel keeps them: IPv4 in the first 4 bytes (`v6` false), or 16
// bytes of IPv6.
struct SocketAddress {
  std::array<std::uint8_t, 16> bytes{};
  bool v6 = false;
  std::uint16_t port = 0;
};

// The socket bound to an address on this machine, as the kernel's socket diagnostics show it:
// its inode and the user that owns it, and the first process found holding it open.
struct SocketOwner {
  std::uint64_t inode = 0;
  uid_t uid = 0;
  std::optional<pid_t> pid;
};

// Finds the local socket of the given protocol whose own (local) address is `local`, for a
// socket of this machine that sent to us. IPv4 addresses also match IPv4-mapped addresses of
// IPv6 sockets. None when no such socket is found or the diagnostics cannot be read.
//
// Finding the process reads every /proc/PID/fd of the machine: call it only when the answer
// matters, and expect processes of other users to be seen only by root.
std::optional<SocketOwner> findSocketOwner(SocketProtocol protocol, const SocketAddress& local);

// The first process holding the socket with this inode open, or none.
std::optional<pid_t> findSocketProcess(std::uint64_t inode);

}  // namespace platform::net
