#pragma once

#include <cstdint>
#include <mutex>

#include "netext/filter/packet_view.hpp"
#include "platform/fs/owned_fd.hpp"

struct nfct_handle;

namespace netext::filter {

// Ends connections the filter let through: the connection's tracking entry is marked refused,
// so the rules answer its next packet with a reset (or an unreachable), and a TCP socket of
// this machine is closed at once through the socket diagnostics, so its app learns of the cut
// without having to send first. Thread-safe.
class KernelCuts {
 public:
  // Throws std::system_error when connection tracking cannot be reached.
  KernelCuts();
  ~KernelCuts();
  KernelCuts(const KernelCuts&) = delete;
  KernelCuts& operator=(const KernelCuts&) = delete;

  // Sets the connection's mark bits under `mask` to `mark`; false when the kernel tracks no
  // such connection.
  bool mark(const FlowKey& key, std::uint32_t mark, std::uint32_t mask);
  // Closes the local socket of a TCP connection; false when there is none or the kernel
  // cannot close sockets this way.
  bool destroySocket(const FlowKey& key);

 private:
  nfct_handle* handle_ = nullptr;
  // Both netlink sockets are opened once, in the network namespace of the thread that makes
  // this object, and used from whichever thread cuts.
  platform::fs::OwnedFd diagnostics_;
  std::mutex mutex_;
};

}  // namespace netext::filter
