/*
 * Judges a proof against a copy of the opener and pause taken from the state, so the state may
 * change meanwhile without affecting the verdict.
 */
#include "netext/service/lock_proof.hpp"

#include "lib/policy/lock_secret.hpp"
#include "lib/policy/proof_pace.hpp"

namespace netext::service::LockProof {

Look look(const AuthorityState& state, double clock) {
  return {state.policy.locks.opener, MacPolicy::ProofPace::paused(state.proofMisses, clock)};
}

Verdict judge(const Look& look, std::string_view proof) {
  // Comes before the pause test: without a checkable opener, even a paused state gives notNeeded.
  if (!look.opener || !look.opener->canCheck()) return Verdict::notNeeded;
  if (look.paused) return Verdict::tooMany;
  return MacPolicy::LockSecret::opens(proof, *look.opener) ? Verdict::opened : Verdict::wrong;
}

void recordMiss(AuthorityState& state, double clock) {
  state.proofMisses = MacPolicy::ProofPace::missed(state.proofMisses, clock);
}

std::string formWord(const MacPolicy::LockOpener& opener) {
  return std::string(platform::rawValue(opener.form));
}

}  // namespace netext::service::LockProof
