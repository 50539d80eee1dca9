#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "lib/policy/trusted_now.hpp"
#include "lib/policy/unlock_token.hpp"
#include "lib/policy/unlock_verifier.hpp"
#include "netext/service/authority_state.hpp"
#include "platform/core/bytes.hpp"

namespace netext::service {

// The signed unlock offered with a proposal, checked against the state under its lock.
struct UnlockCheck {
  std::variant<MacPolicy::UnlockToken, MacPolicy::UnlockRefusal> result;
  // Whether the refusal is logged: bytes that are not an envelope, or no device bound yet, are
  // refused as malformed without a line.
  bool logged = false;
};

// Verifies the envelope with the keys for the bound device at `now`, against the spent nonces
// and the enforced uninstall lock's start and owner.
UnlockCheck checkUnlock(const AuthorityState& state, platform::ByteView unlockBytes,
                        MacPolicy::TrustedNow now, const std::vector<platform::Bytes>& keys);

}  // namespace netext::service
