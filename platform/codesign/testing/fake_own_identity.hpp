#pragma once

#include <mutex>
#include <optional>
#include <utility>

#include "platform/codesign/own_identity.hpp"

namespace platform::codesign {

// An own identity a test sets. Thread-safe.
class FakeOwnIdentity final : public OwnIdentity {
 public:
  explicit FakeOwnIdentity(std::optional<CodeIdentity> identity = std::nullopt)
      : identity_(std::move(identity)) {}
  std::optional<CodeIdentity> identity() override;
  void set(std::optional<CodeIdentity> identity);

 private:
  std::mutex mutex_;
  std::optional<CodeIdentity> identity_;
};

}  // namespace platform::codesign
