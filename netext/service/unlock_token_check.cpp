/*
 * Turns offered unlock bytes into a token or a refusal: it decodes, then verifies, and hands a
 * verifier failure back as a value.
 */
#include "netext/service/unlock_token_check.hpp"

#include "lib/ipc/ipc_message.hpp"
#include "lib/policy/signed_envelope.hpp"

namespace netext::service {

UnlockCheck checkUnlock(const AuthorityState& state, platform::ByteView unlockBytes,
                        MacPolicy::TrustedNow now, const std::vector<platform::Bytes>& keys) {
  const auto envelope = MacIPC::IPCMessage::decode<MacPolicy::SignedUnlock>(unlockBytes);
  // Must precede the verification, which dereferences both envelope and device.
  if (!envelope || !state.device) return {MacPolicy::UnlockRefusal::malformed, false};
  const MacPolicy::UnlockLock lock{state.policy.locks.uninstallStartedAt, state.policy.locks.owner};
  // Only the verifier's own Failure becomes a refusal; another exception type would pass through
  // to the caller.
  try {
    return {MacPolicy::UnlockVerifier(keys).verify(*envelope, *state.device, now, state.spent.all(),
                                                   lock),
            false};
  } catch (const MacPolicy::UnlockVerifier::Failure& failure) {
    return {failure.kind(), true};
  }
}

}  // namespace netext::service
