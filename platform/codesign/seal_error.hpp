#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::codesign {

// Why a bundle could not be read or sealed. Verification does not throw it:
// it turns every failure into a refusal.
class SealError : public std::runtime_error {
 public:
  enum class Kind {
    unreadable,      // the bundle or an item in it could not be read
    unexpectedItem,  // an item that is neither a file, a folder nor a link
    tooLarge,        // more items or deeper folders than a bundle may have
    invalidRequest,  // an identifier, team or executable that cannot be sealed
    keyUnreadable,   // the signing key file is missing, unsafe or malformed
    writeFailed,     // the seal could not be written
  };

  SealError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

  Kind kind() const noexcept { return kind_; }

 private:
  Kind kind_;
};

}  // namespace platform::codesign
