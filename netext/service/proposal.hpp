#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "lib/ipc/ipc_message.hpp"
#include "lib/policy/lock_opener.hpp"
#include "lib/policy/policy_document.hpp"
#include "netext/service/authority_state.hpp"
#include "netext/service/authority_state_effects.hpp"
#include "netext/service/enforced_files.hpp"
#include "platform/clock/clock.hpp"
#include "platform/core/bytes.hpp"
#include "platform/log/logger.hpp"

namespace netext::service {

// A proposal as read from the main application: its message, with the operation name and the
// device identifier made fit to store, and the proposed document.
struct ProposalRequest {
  MacIPC::IPCMessage::Proposal proposal;
  MacPolicy::PolicyDocument proposed;
};

// None when the message or its document does not decode.
std::optional<ProposalRequest> readProposal(platform::ByteView argument);

struct ProposalContext {
  platform::Date wallNow;                                     // the date of heartbeat events
  const std::vector<platform::Bytes>* signingKeys = nullptr;  // the backend's keys for unlocks
  platform::Logger log;                                       // for lines written under the lock
};

// The decision on one proposal and everything it asks for. `decide` fills it under the state
// lock without storing the new policy; `settle` stores it once its files are written.
struct ProposalStep {
  MacIPC::IPCMessage::Decision decision;
  // Lines and heartbeat notes for after the lock is released.
  std::vector<LogLine> logs;
  HeartbeatNotes heartbeat;
  // Accepted or waiting: open connections are judged again, the policy change is posted and
  // the heartbeat sender told.
  bool changed = false;

  // The change waiting to be stored, and the files that must be written for it, all or none.
  std::optional<MacPolicy::PolicyDocument> policy;
  std::optional<MacPolicy::SpentUnlocks> spent;
  std::vector<FileChange> files;
  // Files whose write may fail without undoing anything ("device.json", "lock-unknown.json").
  std::vector<FileChange> looseFiles;
};

// The decision, under the state lock: the stale rule, the lock-unknown lifting and the device
// binding, the repeat rule, the opened lock, the unlock token and the ratchet in trusted time.
// `opened` is the opener a proof opened before, if any.
ProposalStep decide(AuthorityState& state, const ProposalRequest& request,
                    const std::optional<MacPolicy::LockOpener>& opened,
                    const ProposalContext& context);

// Stores a decided change once its files are written (`written`). A change whose files could
// not be written is not made: the answer becomes "rejected" with no fields and nothing of it
// is logged as done or reported.
void settle(AuthorityState& state, ProposalStep& step, bool written,
            const SnapshotMaker& makeSnapshot);

// decide, the writing of its files (the guarded ones as one commit) and settle, under the lock.
ProposalStep decideAndStore(AuthorityState& state, const ProposalRequest& request,
                            const std::optional<MacPolicy::LockOpener>& opened,
                            const ProposalContext& context, const EnforcedFiles& files,
                            const SnapshotMaker& makeSnapshot);

// Runs work on the state with its lock held.
using WithState = std::function<void(const std::function<void(AuthorityState&)>&)>;

// What answering a proposal uses of its owner.
struct ProposalServices {
  WithState withState;
  const EnforcedFiles* files = nullptr;
  const platform::Clock* clock = nullptr;
  std::vector<platform::Bytes> signingKeys;
  SnapshotMaker makeSnapshot;
  platform::Logger log;
  // Hands events and the removal mark to the heartbeat sender; returns at once.
  std::function<void(const HeartbeatNotes&)> heartbeat;
  // After an accepted or waiting decision, with no lock held: judge open connections again,
  // post the policy change, tell the heartbeat sender.
  std::function<void()> afterChange;
};

// The whole answer to one proposal: reading, the lock proof, the decision, the follow-up. The
// result is the JSON of the decision.
platform::Bytes propose(platform::ByteView argument, const ProposalServices& services);

}  // namespace netext::service
