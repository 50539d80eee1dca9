#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/policy/lock_opener.hpp"
#include "netext/service/authority_state.hpp"

// The check of a lock proof offered with a proposal, before the decision. It runs in three
// steps so that the costly digest is computed with no lock held: `look` under the state lock,
// `judge` outside it, `recordMiss` under the lock again for a wrong proof.
namespace netext::service::LockProof {

// What the check needs of the state.
struct Look {
  std::optional<MacPolicy::LockOpener> opener;  // the enforced lock's opener
  bool paused = false;                          // too many wrong proofs lately
};

enum class Verdict {
  notNeeded,  // no opener that a proof can be checked against
  tooMany,    // paused: the proof is not looked at and no miss is counted
  wrong,      // the proof does not open the opener
  opened,     // the proof opens the opener, which goes to the decision
};

// Under the state lock; `clock` is the continuous-clock reading of now.
Look look(const AuthorityState& state, double clock);

// Outside the lock.
Verdict judge(const Look& look, std::string_view proof);

// Under the state lock, for a wrong proof.
void recordMiss(AuthorityState& state, double clock);

// "card" or "key", as log lines and heartbeat details name the opener's form.
std::string formWord(const MacPolicy::LockOpener& opener);

}  // namespace netext::service::LockProof
