/*
 * Answers a proposed policy change. propose() decodes the message, judges a lock proof if there is
 * one with the state lock released, then takes the lock for the decision, the file writes and the
 * update of the state as one unit. decide() gathers the outcome in a ProposalStep, and settle()
 * puts the new policy in the state after its files are written. Log lines, heartbeat notes and the
 * follow-up wait in the step until the lock is released. As the state may change between the proof
 * and the decision, decide() compares the opener again.
 */
#include "netext/service/proposal.hpp"

#include <string>
#include <utility>

#include "lib/policy/proof_pace.hpp"
#include "lib/policy/ratchet.hpp"
#include "lib/policy/removal.hpp"
#include "netext/service/authority_state_rules.hpp"
#include "netext/service/lock_proof.hpp"
#include "netext/service/peer_text.hpp"
#include "netext/service/unlock_token_check.hpp"

namespace netext::service {

namespace {

using MacIPC::IPCMessage::Decision;
using MacIPC::IPCMessage::encode;
using MacIPC::IPCMessage::ProofRefusal;
using Outcome = MacIPC::IPCMessage::Decision::Outcome;

// The refusal word travels in the list that other decisions use for field keys.
Decision refusedUnlock(std::string_view word) {
  return {Outcome::refusedUnlock, std::nullopt, std::nullopt, {std::string(word)}};
}

Decision withPolicy(Outcome outcome, const MacPolicy::PolicyDocument& document) {
  return {outcome, encode(document.forClients()), std::nullopt, {}};
}

std::vector<std::string> keys(const std::vector<MacPolicy::PolicyField>& fields) {
  std::vector<std::string> out;
  out.reserve(fields.size());
  for (const auto& field : fields) out.push_back(field.key());
  return out;
}

std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& word : words) out += (out.empty() ? "" : ",") + word;
  return out;
}

LogLine line(std::string message, std::vector<std::string> values = {}) {
  return {platform::LogLevel::notice, std::move(message), std::move(values)};
}

const char* flag(bool value) { return value ? "true" : "false"; }

// The token is spent with the change; its use is reported once the change is stored.
void spendToken(const AuthorityState& state, const MacPolicy::UnlockToken& token,
                MacPolicy::TrustedNow now, const ProposalContext& context, ProposalStep& step) {
  // Works on a copy: the state's own list changes in settle(), so a failed write leaves the token
  // unspent there.
  MacPolicy::SpentUnlocks spent = state.spent;
  spent.spend(token);
  spent.prune(now);
  step.files.push_back({std::string(EnforcedFiles::spentUnlocks), encode(spent)});
  step.spent = std::move(spent);
  const std::string scope = PeerText::clean(token.scope, PeerText::nameLimit);
  const std::string reason = PeerText::clean(token.reason.rawValue, PeerText::wordLimit);
  step.logs.push_back(line("unlock used: %{public}s (%{public}s)", {scope, reason}));
  step.heartbeat.events.push_back({"unlock_used", context.wallNow, scope + ":" + reason});
}

void applyVerdict(const MacPolicy::RatchetDecision& verdict, const ProposalRequest& request,
                  ProposalStep& step) {
  if (const auto* accept = std::get_if<MacPolicy::RatchetDecision::Accept>(&verdict.outcome)) {
    const auto& document = accept->policy;
    step.logs.push_back(line("accepted policy v%{public}ld adult=%{bool,public}d",
                             {std::to_string(document.version), flag(document.blocker.adult)}));
    // The removal mark has three states: true for an accepted removal that turns the policy off,
    // false when the policy is not off, and unset when it is off without a removal having been
    // asked for.
    const bool off = MacPolicy::Removal::isOff(document);
    if (request.proposal.removing.value_or(false) && off) {
      step.logs.push_back(line("removal accepted"));
      step.heartbeat.removal = true;
    } else if (!off) {
      step.heartbeat.removal = false;
    }
    step.policy = document;
    step.decision = withPolicy(Outcome::accepted, document);
  } else if (const auto* wait = std::get_if<MacPolicy::RatchetDecision::Wait>(&verdict.outcome)) {
    auto fields = keys(wait->fields);
    step.logs.push_back(
        line("waiting: %{public}s until %{public}s", {joined(fields), logDateText(wait->until)}));
    // A waiting change is stored too: this document goes through the same files and settle() as an
    // accepted one.
    step.policy = wait->policy;
    step.decision = withPolicy(Outcome::waiting, wait->policy);
    step.decision.until = wait->until;
    step.decision.fields = std::move(fields);
  } else {
    const auto& reject = std::get<MacPolicy::RatchetDecision::Reject>(verdict.outcome);
    auto fields = keys(reject.fields);
    step.logs.push_back(line("refused: %{public}s locked until %{public}s",
                             {joined(fields), logDateText(reject.lockedUntil)}));
    step.decision = {Outcome::rejected, std::nullopt, reject.lockedUntil, std::move(fields)};
    // Leaves before the step gets a policy or files, so settle() has nothing to store and no
    // follow-up runs.
    return;
  }
  step.changed = true;
  auto policyFiles = StateRules::policyFiles(*step.policy);
  step.files.insert(step.files.end(), policyFiles.begin(), policyFiles.end());
}

}  // namespace

std::optional<ProposalRequest> readProposal(platform::ByteView argument) {
  auto proposal = MacIPC::IPCMessage::decode<MacIPC::IPCMessage::Proposal>(argument);
  if (!proposal) return std::nullopt;
  // The policy is an encoded document inside the encoded message, so it takes a second decode that
  // can fail by itself.
  auto proposed = MacIPC::IPCMessage::decode<MacPolicy::PolicyDocument>(proposal->policy);
  if (!proposed) return std::nullopt;
  // Cleaned before any use: decide() compares this name with the stored one and hands the same
  // form to the ratchet, so a resent proposal still matches.
  proposal->op = PeerText::clean(proposal->op, PeerText::nameLimit);
  if (proposal->device) proposal->device = PeerText::clean(*proposal->device, PeerText::nameLimit);
  return ProposalRequest{std::move(*proposal), std::move(*proposed)};
}

ProposalStep decide(AuthorityState& state, const ProposalRequest& request,
                    const std::optional<MacPolicy::LockOpener>& opened,
                    const ProposalContext& context) {
  ProposalStep step;
  const auto& proposal = request.proposal;
  const bool sameOp = state.policy.op && *state.policy.op == proposal.op;
  // With version 7 stored, a proposal based on version 6 is stale, unless its op is the stored
  // policy's: a resend of the change that led to version 7 still carries the older base. Without a
  // base version this check is skipped.
  if (proposal.baseVersion && *proposal.baseVersion != state.policy.version && !sameOp) {
    step.decision = withPolicy(Outcome::stale, state.policy);
    return step;
  }

  const MacPolicy::TrustedNow now = state.clock.now();
  step.looseFiles = StateRules::liftLockUnknown(state, now, context.log);
  if (auto device = StateRules::bindDevice(state, proposal.device, now)) {
    step.looseFiles.push_back(std::move(*device));
  }
  // A repeat is answered from the stored policy before the proof and the token are looked at, so a
  // token spent the first time is not refused now. The step has no policy, so nothing is stored
  // again, but the follow-up does run.
  if (sameOp) {
    step.decision = withPolicy(Outcome::accepted, state.policy);
    step.changed = true;
    return step;
  }

  MacPolicy::UnlockScopes scopes = MacPolicy::UnlockScopes::none;
  if (opened) {
    // The proof was judged under an earlier hold of the lock. If the opener has been replaced or
    // taken away since, what it opened no longer counts.
    if (state.policy.locks.opener != opened) {
      step.decision = refusedUnlock(word(ProofRefusal::proofNotNeeded));
      return step;
    }
    // A proof opens the lock and nothing else. The misses are cleared here, even if the ratchet
    // goes on to reject the change.
    scopes = MacPolicy::UnlockScopes{.lockOpen = true, .keyRelease = false, .loosen = {}};
    state.proofMisses.clear();
  }
  std::optional<MacPolicy::UnlockToken> token;
  if (proposal.unlock) {
    auto check = checkUnlock(state, *proposal.unlock, now, *context.signingKeys);
    // A token that fails its check ends the proposal, even where the change might have passed
    // without one.
    if (const auto* refusal = std::get_if<MacPolicy::UnlockRefusal>(&check.result)) {
      const std::string word(platform::rawValue(*refusal));
      if (check.logged) step.logs.push_back(line("unlock refused: %{public}s", {word}));
      step.decision = refusedUnlock(word);
      return step;
    }
    token = std::get<MacPolicy::UnlockToken>(std::move(check.result));
    scopes = token->scopes();
  }

  // Reads lockUnknown after liftLockUnknown has had its chance to clear it, so the order of the
  // two matters.
  const auto verdict = MacPolicy::Ratchet::evaluate(state.policy, request.proposed, now, scopes,
                                                    proposal.op, state.lockUnknown.has_value());
  // The token is spent and the opened lock reported just when the policy changes; after a
  // rejection the token can be used again.
  if (verdict.changesPolicy()) {
    if (token) spendToken(state, *token, now, context, step);
    if (opened) {
      const std::string form = LockProof::formWord(*opened);
      step.logs.push_back(line("lock opened with its %{public}s", {form}));
      step.heartbeat.events.push_back({"unlock_used", context.wallNow, "lock_open:" + form});
    }
  }
  applyVerdict(verdict, request, step);
  return step;
}

void settle(AuthorityState& state, ProposalStep& step, bool written,
            const SnapshotMaker& makeSnapshot) {
  // Stale, refused, rejected and repeated proposals carry no policy, and their decision stands as
  // it is.
  if (!step.policy) return;
  if (!written) {
    step.decision = {Outcome::rejected, std::nullopt, std::nullopt, {}};
    // Replaces the earlier lines instead of adding to them, since they tell of a change that was
    // not made. It reads the version, so it must come before the policy is reset.
    step.logs = {{platform::LogLevel::error,
                  "policy v%{public}ld not stored: the change is refused",
                  {std::to_string(step.policy->version)}}};
    step.heartbeat = {};
    step.changed = false;
    step.policy.reset();
    step.spent.reset();
    return;
  }
  state.cureStanding(Standing::policyUnreadable);
  state.policy = std::move(*step.policy);
  // Built from the policy just moved into the state, so it must follow that line; the old
  // snapshot's `peek` is carried over.
  state.snapshot = makeSnapshot(state.policy, state.bundle.get(), state.snapshot.peek);
  if (step.spent) state.spent = std::move(*step.spent);
  step.policy.reset();
  step.spent.reset();
}

ProposalStep decideAndStore(AuthorityState& state, const ProposalRequest& request,
                            const std::optional<MacPolicy::LockOpener>& opened,
                            const ProposalContext& context, const EnforcedFiles& files,
                            const SnapshotMaker& makeSnapshot) {
  ProposalStep step = decide(state, request, opened, context);
  // Written whatever the decision, so a rejected change or a refused token still leaves its device
  // binding or lifted lock on disk.
  files.apply(step.looseFiles);
  // A document that did not encode has no files: it cannot be stored either.
  const bool written = step.policy && (step.files.empty() ? false : files.commit(step.files));
  settle(state, step, written, makeSnapshot);
  return step;
}

platform::Bytes propose(platform::ByteView argument, const ProposalServices& services) {
  const auto request = readProposal(argument);
  // Input that does not decode gets a default decision, and the state is not touched.
  if (!request) return encode(Decision{});

  std::optional<MacPolicy::LockOpener> opened;
  if (const auto& proof = request->proposal.proof) {
    LockProof::Look look;
    // The lock is held just long enough to take the look; judging the proof then does not hold up
    // other work on the state.
    services.withState([&](AuthorityState& state) {
      look = LockProof::look(state, MacPolicy::ProofPace::clock(*services.clock));
    });
    switch (LockProof::judge(look, *proof)) {
      case LockProof::Verdict::notNeeded:
        return encode(refusedUnlock(word(ProofRefusal::proofNotNeeded)));
      case LockProof::Verdict::tooMany:
        return encode(refusedUnlock(word(ProofRefusal::proofTooMany)));
      case LockProof::Verdict::wrong: {
        // Takes the lock a second time to record the miss, which later looks can take into
        // account.
        services.withState([&](AuthorityState& state) {
          LockProof::recordMiss(state, MacPolicy::ProofPace::clock(*services.clock));
        });
        const std::string form = LockProof::formWord(*look.opener);
        services.log.notice("lock proof refused (%{public}s)", {platform::logPublic(form)});
        services.heartbeat({{{"lock_proof_wrong", services.clock->now(), form}}, std::nullopt});
        return encode(refusedUnlock(word(ProofRefusal::proofWrong)));
      }
      case LockProof::Verdict::opened:
        opened = look.opener;
        break;
    }
  }

  ProposalStep step;
  const ProposalContext context{services.clock->now(), &services.signingKeys, services.log};
  services.withState([&](AuthorityState& state) {
    step = decideAndStore(state, *request, opened, context, *services.files, services.makeSnapshot);
  });
  for (const auto& each : step.logs) emit(services.log, each);
  // This tests whether a removal mark is set, not its value, so a mark of false is handed on as
  // well.
  if (!step.heartbeat.events.empty() || step.heartbeat.removal) services.heartbeat(step.heartbeat);
  if (step.changed) services.afterChange();
  return encode(step.decision);
}

}  // namespace netext::service
