#include "platform/net/testing/fake_connection_owners.hpp"

namespace platform::net {
namespace {

long long storedOwner(std::optional<uid_t> owner) {
  return owner ? static_cast<long long>(*owner) : -1;
}

}  // namespace

FakeConnectionOwners::FakeConnectionOwners(std::optional<uid_t> owner)
    : owner_(storedOwner(owner)) {}

std::optional<uid_t> FakeConnectionOwners::ownerOf(const SocketAddress&, const SocketAddress&) {
  ++lookups_;
  const long long owner = owner_;
  if (owner < 0) return std::nullopt;
  return static_cast<uid_t>(owner);
}

void FakeConnectionOwners::setOwner(std::optional<uid_t> owner) { owner_ = storedOwner(owner); }

}  // namespace platform::net
