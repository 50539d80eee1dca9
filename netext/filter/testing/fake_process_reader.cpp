#include "netext/filter/testing/fake_process_reader.hpp"

#include <utility>

namespace netext::filter {

void FakeProcessReader::run(const ProcessToken& token, SigningIdentity::Identity identity) {
  const std::lock_guard guard(mutex_);
  processes_.insert_or_assign(token,
                              Program{std::move(identity), ExecutableStamp{1, nextInode_++}});
}

void FakeProcessReader::exit(const ProcessToken& token) {
  const std::lock_guard guard(mutex_);
  processes_.erase(token);
}

int FakeProcessReader::reads() const {
  const std::lock_guard guard(mutex_);
  return reads_;
}

std::optional<ExecutableStamp> FakeProcessReader::stamp(const ProcessToken& token) {
  const std::lock_guard guard(mutex_);
  const auto found = processes_.find(token);
  if (found == processes_.end()) return std::nullopt;
  return found->second.stamp;
}

ProcessIdentityReader::Reading FakeProcessReader::read(const ProcessToken& token) {
  const std::lock_guard guard(mutex_);
  ++reads_;
  const auto found = processes_.find(token);
  if (found == processes_.end()) return Reading{{}, std::nullopt};
  return Reading{found->second.identity, found->second.stamp};
}

}  // namespace netext::filter
