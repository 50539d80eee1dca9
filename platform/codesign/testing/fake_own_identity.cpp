#include "platform/codesign/testing/fake_own_identity.hpp"

#include <utility>

namespace platform::codesign {

std::optional<CodeIdentity> FakeOwnIdentity::identity() {
  std::lock_guard lock(mutex_);
  return identity_;
}

void FakeOwnIdentity::set(std::optional<CodeIdentity> identity) {
  std::lock_guard lock(mutex_);
  identity_ = std::move(identity);
}

}  // namespace platform::codesign
