#pragma once

#include <optional>
#include <vector>

#include "lib/health/heartbeat.hpp"
#include "lib/policy/policy_recovery.hpp"
#include "netext/service/authority_state.hpp"
#include "netext/service/enforced_files.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"
#include "platform/log/logger.hpp"

namespace netext::service {

// What loading at start needs besides the files.
struct StateLoadInputs {
  platform::Date now;                       // the wall clock
  std::vector<platform::Bytes> ruleKeys;    // keys a rule bundle must be signed with
  std::optional<platform::Bytes> baseline;  // the built-in bundle's bytes, none when missing
  SnapshotMaker makeSnapshot;
  // The folder found at start was not ours alone and was replaced (EnforcedFiles::prepare).
  std::optional<EnforcedFiles::FolderRefusal> refusedFolder = std::nullopt;
};

struct StateLoadReport {
  MacPolicy::PolicyRecovery::Source source = MacPolicy::PolicyRecovery::Source::fresh;
  // The lock copy was newer than a readable "policy.json" and its lock was laid over it.
  bool lockCopyNewer = false;
  // Heartbeat events for the sender ("policy_unreadable").
  std::vector<MacHealth::Heartbeat::Event> events;
};

// Fills a freshly made state from the extension folder, at start, with the state lock held:
// the policy with its fallbacks (a damaged "policy.json" moved aside, the chosen document
// written back), the lock-unknown marker, spent unlocks, the bound device, the rule bundle and
// the providers' snapshot. Logs at fault level when the policy did not come from its file.
//
// A policy file that is there but not to be trusted counts as damaged, never as missing: it is
// moved aside and the recovery runs as for one that does not decode.
//
// A refused folder is told as a damaged policy file is (the standing, the heartbeat event, a
// fault in the log naming the folder and the files kept), and in it a missing "policy.json"
// counts as damaged too: whoever could write the folder may have deleted it, and the start then
// comes up blocking rather than fresh.
//
// A lock copy newer than a readable "policy.json" (left by a write of the policy that did not
// complete) wins for the lock: its version, locks and key are laid over the document. Whenever
// "policy.json" is read, copies that lag behind it are written again with it, as one.
StateLoadReport loadState(AuthorityState& state, const EnforcedFiles& files,
                          const StateLoadInputs& inputs, const platform::Logger& log);

// The start-up summary line, written once the anchor is restored and the start counted.
void logStartupSummary(const AuthorityState& state, platform::Date now,
                       const platform::Logger& log);

}  // namespace netext::service
