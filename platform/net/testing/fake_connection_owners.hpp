#pragma once

#include <sys/types.h>

#include <atomic>
#include <optional>

#include "platform/net/connection_owners.hpp"

namespace platform::net {

// Connection owners for tests: every connection looked up belongs to the owner set last (none
// at first, as for a connection the kernel cannot place). Counts the lookups, so a test can
// wait until a server has asked about the connections it opened. Thread-safe.
class FakeConnectionOwners final : public ConnectionOwners {
 public:
  explicit FakeConnectionOwners(std::optional<uid_t> owner = std::nullopt);

  std::optional<uid_t> ownerOf(const SocketAddress& client, const SocketAddress& server) override;

  void setOwner(std::optional<uid_t> owner);
  int lookups() const { return lookups_; }

 private:
  // A uid, or -1 for none: one atomic, so a lookup on a server's thread needs no lock.
  std::atomic<long long> owner_;
  std::atomic<int> lookups_{0};
};

}  // namespace platform::net
