#include "netext/filter/signing_identity.hpp"

namespace netext::filter {

SigningIdentity::Identity SigningIdentity::identity(const std::optional<ProcessToken>& token) {
  if (!token) return Identity{};
  const auto stamp = reader_.stamp(*token);
  if (!stamp) return Identity{};
  {
    const std::lock_guard guard(mutex_);
    const auto found = cache_.find(Key{*token, *stamp});
    if (found != cache_.end()) return found->second;
  }
  auto reading = reader_.read(*token);
  // Kept under the program actually read, which is the one the process runs unless it started
  // another meanwhile.
  if (!reading.stamp) return reading.identity;
  const std::lock_guard guard(mutex_);
  if (cache_.size() >= limit) cache_.clear();
  cache_.insert_or_assign(Key{*token, *reading.stamp}, reading.identity);
  return reading.identity;
}

SigningIdentity::Identity SigningIdentity::read(const ProcessToken& token) {
  return reader_.read(token).identity;
}

std::size_t SigningIdentity::cached() const {
  const std::lock_guard guard(mutex_);
  return cache_.size();
}

}  // namespace netext::filter
