#pragma once

#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/policy/pinned_keys.hpp"
#include "lib/policy/signed_envelope.hpp"
#include "lib/policy/trusted_now.hpp"
#include "lib/policy/unlock_lock.hpp"
#include "lib/policy/unlock_token.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/raw_values.hpp"

namespace MacPolicy {

// Why a signed unlock is refused; words through rawValue/fromRawValue.
enum class UnlockRefusal {
  malformed,
  badSignature,
  wrongDevice,
  notYet,
  expired,
  spent,
  unknownSchema,
  unknownKey,
  wrongAccount,
  beforeLock,
};

inline constexpr platform::RawValueTable<UnlockRefusal, 10> kUnlockRefusalWords{{
    {UnlockRefusal::malformed, "malformed"},
    {UnlockRefusal::badSignature, "badSignature"},
    {UnlockRefusal::wrongDevice, "wrongDevice"},
    {UnlockRefusal::notYet, "notYet"},
    {UnlockRefusal::expired, "expired"},
    {UnlockRefusal::spent, "spent"},
    {UnlockRefusal::unknownSchema, "unknownSchema"},
    {UnlockRefusal::unknownKey, "unknownKey"},
    {UnlockRefusal::wrongAccount, "wrongAccount"},
    {UnlockRefusal::beforeLock, "beforeLock"},
}};
constexpr const auto& rawValueTable(UnlockRefusal) { return kUnlockRefusalWords; }

// Checks a signed unlock against the pinned keys, this device, trusted now,
// the spent nonces and the lock it is to open.
struct UnlockVerifier {
  // Thrown by verify with the one refusal that decided.
  class Failure : public std::runtime_error {
   public:
    explicit Failure(UnlockRefusal kind);
    UnlockRefusal kind() const { return kind_; }

   private:
    UnlockRefusal kind_;
  };

  explicit UnlockVerifier(const std::vector<platform::Bytes>& publicKeys) : keys(publicKeys) {}

  // The verified token, or throws Failure. The checks run in this order and
  // the first that fails decides: the envelope opens with a pinned key; the
  // payload is an unlock token of schema "unlock/v1"; for this device
  // (exact text); now is trusted and within [notBefore, expiresAt); the nonce
  // is not spent; the account is the lock owner's (ignoring letter case)
  // when the lock has one; issued no earlier than the lock's start less the
  // slack when the lock has one.
  UnlockToken verify(const SignedUnlock& envelope, std::string_view device, TrustedNow now,
                     const std::set<std::string>& spent, const UnlockLock& lock) const;

  PinnedSigningKeys keys;
};

}  // namespace MacPolicy
