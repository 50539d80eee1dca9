/*
 * Builds the state at start from the extension folder. The policy comes first, through recovery
 * from its file, the last good copy or the lock copy, and is written back where the files do not
 * match it. Then come the markers and the rule bundle, and last the snapshot, which needs both
 * policy and bundle. Damage does not stop the start: it leaves a standing reason, a heartbeat
 * event or a log line.
 */
#include "netext/service/authority_state_load.hpp"

#include <string>

#include "lib/ipc/ipc_message.hpp"
#include "lib/policy/lock_copy.hpp"
#include "lib/policy/spent_unlocks.hpp"
#include "netext/rules/rule_bundle_choice.hpp"
#include "netext/service/authority_state_rules.hpp"

namespace netext::service {

namespace {

using MacIPC::IPCMessage::decode;
using MacPolicy::PolicyRecovery::Source;
using platform::logPublic;

// A missing bundle and one that RuleBundle refuses both give null; other exceptions pass through
// to the caller.
std::shared_ptr<const rules::RuleBundle> readBundle(const std::optional<platform::Bytes>& bytes,
                                                    const std::vector<platform::Bytes>& keys) {
  if (!bytes) return nullptr;
  try {
    return rules::RuleBundle::read(*bytes, keys);
  } catch (const rules::RuleBundle::Failure&) {
    return nullptr;
  }
}

// Lays a lock copy over a document read from "policy.json" when the copy is newer.
bool layNewerLockCopy(MacPolicy::PolicyDocument& policy,
                      const std::optional<platform::Bytes>& lockBytes) {
  if (!lockBytes) return false;
  const auto copy = decode<MacPolicy::LockCopy>(*lockBytes);
  // Equal versions change nothing. With policy v7 and copy v8, the document becomes v8 with the
  // copy's locks and key and keeps the rest of v7.
  if (!copy || copy->version <= policy.version) return false;
  policy.version = copy->version;
  policy.locks = copy->locks;
  policy.key = copy->key;
  return true;
}

// The bytes of a policy file for the recovery. One that is there but refused (a link, another
// owner, writable by others) is damaged, not absent: it is given as bytes that decode as
// nothing, so the recovery treats it as unreadable without anything of it being read.
std::optional<platform::Bytes> recoveryBytes(const EnforcedFiles& files, std::string_view name) {
  auto found = files.find(name);
  if (found.refused) return platform::Bytes{};
  return std::move(found.bytes);
}

// A kill between the writes of the three policy files leaves the copies a version behind the
// document (and a policy laid by hand has no copies at all): all three are written again as
// one, as a change is, when any of them is not what the document gives.
void bringCopiesUpToDate(const EnforcedFiles& files, const MacPolicy::PolicyDocument& policy,
                         const platform::Logger& log) {
  const auto wanted = StateRules::policyFiles(policy);
  bool current = true;
  // A missing file reads as none and so differs from the wanted bytes. After the first difference
  // the remaining files are not read.
  for (const auto& file : wanted) current = current && files.read(file.name) == file.bytes;
  if (current) return;
  // A failed commit is only logged; the start goes on with the policy already in memory.
  if (files.commit(wanted)) {
    log.notice("policy files brought up to date with v%{public}ld", {logPublic(policy.version)});
  } else {
    log.error("policy files of v%{public}ld not brought up to date", {logPublic(policy.version)});
  }
}

// Gives the log a visible word where the list is empty.
std::string namesOrNone(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& name : names) out += (out.empty() ? "" : ",") + name;
  return out.empty() ? "none" : out;
}

void logRefusedFolder(const EnforcedFiles::FolderRefusal& refused, const platform::Logger& log) {
  log.fault(
      "extension folder refused: %{public}s is %{public}s; the folder moved to %{public}s, a new "
      "one keeps %{public}s, left behind: %{public}s",
      {logPublic(refused.untrusted.at.string()),
       logPublic(platform::rawValue(refused.untrusted.fault)),
       logPublic(refused.aside ? refused.aside->string() : std::string("nowhere")),
       logPublic(namesOrNone(refused.kept)), logPublic(namesOrNone(refused.left))});
}

void loadRules(AuthorityState& state, const EnforcedFiles& files, const StateLoadInputs& inputs) {
  // The adopted bundle and the built-in one are checked against the same keys, and either may be
  // null when the choice is made.
  auto adopted = readBundle(files.read(EnforcedFiles::rules), inputs.ruleKeys);
  auto baseline = readBundle(inputs.baseline, inputs.ruleKeys);
  state.bundle = rules::RuleBundleChoice::atStart(std::move(adopted), std::move(baseline));
  // The start goes on without rules; the standing reason shows it.
  if (!state.bundle) state.addStanding(Standing::noRules);
}

}  // namespace

StateLoadReport loadState(AuthorityState& state, const EnforcedFiles& files,
                          const StateLoadInputs& inputs, const platform::Logger& log) {
  StateLoadReport report;
  const auto& refused = inputs.refusedFolder;
  if (refused) logRefusedFolder(*refused, log);
  auto policyBytes = recoveryBytes(files, EnforcedFiles::policy);
  // Noted before a placeholder may stand in for the missing file, since only a file that is really
  // there can be moved aside below.
  const bool policyThere = policyBytes.has_value();
  if (refused && !policyThere) policyBytes = platform::Bytes{};
  const auto lockBytes = recoveryBytes(files, EnforcedFiles::lockCopy);
  auto loaded = MacPolicy::PolicyRecovery::load(
      policyBytes, recoveryBytes(files, EnforcedFiles::lastGood), lockBytes);
  report.source = loaded.source;
  state.policy = std::move(loaded.policy);
  // Only for a document read from its own file; for the other sources the recovery has already
  // been given the lock copy.
  if (loaded.source == Source::policy) {
    report.lockCopyNewer = layNewerLockCopy(state.policy, lockBytes);
  }

  // Done before the recovered policy is written back, as the move would otherwise take the new
  // file away. The earlier damaged file is removed first, so at most the latest one is kept.
  if (loaded.unreadable && policyThere) {
    files.remove(EnforcedFiles::unreadable);
    files.move(EnforcedFiles::policy, EnforcedFiles::unreadable);
  }
  // A refused folder is reported even when its policy decoded well; the event's detail names the
  // source that was used.
  if (loaded.unreadable || refused) {
    state.addStanding(Standing::policyUnreadable);
    report.events.push_back(
        {"policy_unreadable", inputs.now, std::string(platform::rawValue(loaded.source))});
  }
  // A recovered policy is written back so that the next start finds it in the policy file. A fresh
  // one is not written here.
  if (loaded.source == Source::lastGood || loaded.source == Source::lock ||
      loaded.source == Source::unknown) {
    files.apply(StateRules::policyFiles(state.policy));
  } else if (loaded.source == Source::policy) {
    // Runs after a newer lock copy was laid over the policy, so the merged document is what the
    // files are compared with and, if needed, replaced by.
    bringCopiesUpToDate(files, state.policy, log);
  }

  // A marker that does not decode counts as none, so a new one may be made below.
  if (const auto bytes = files.read(EnforcedFiles::lockUnknown)) {
    state.lockUnknown = decode<LockUnknown>(*bytes);
  }
  if (const auto bytes = files.read(EnforcedFiles::spentUnlocks)) {
    state.spent = decode<MacPolicy::SpentUnlocks>(*bytes).value_or(MacPolicy::SpentUnlocks{});
  }
  // An empty file counts as no bound device.
  if (const auto bytes = files.read(EnforcedFiles::device); bytes && !bytes->empty()) {
    state.device = std::string(bytes->begin(), bytes->end());
  }

  if (loaded.source != Source::policy) {
    // A marker already on file keeps its start time; replacing it at each start would begin the
    // 72-hour wait again. A new one is untrusted because its time is only the wall clock's.
    if (loaded.source == Source::unknown && !state.lockUnknown) {
      state.lockUnknown = LockUnknown{inputs.now, false};
      files.write(EnforcedFiles::lockUnknown, MacIPC::IPCMessage::encode(*state.lockUnknown));
    }
    log.fault(
        "policy came up from %{public}s (unreadable=%{bool,public}d, locked=%{bool,public}d, "
        "lockUnknown=%{bool,public}d)",
        {logPublic(platform::rawValue(loaded.source)), logPublic(loaded.unreadable),
         logPublic(state.policy.locks.uninstallUntil.has_value()),
         logPublic(state.lockUnknown.has_value())});
  } else if (report.lockCopyNewer) {
    log.fault("lock copy v%{public}ld is newer than the policy file: its lock is kept",
              {logPublic(state.policy.version)});
  }

  // The rules are loaded before the snapshot is made, because the maker uses the bundle the state
  // holds.
  loadRules(state, files, inputs);
  // The peek value given here is provisional: each snapshot taken for a provider sets it anew from
  // safe mode.
  state.snapshot = inputs.makeSnapshot(state.policy, state.bundle.get(), true);
  return report;
}

void logStartupSummary(const AuthorityState& state, platform::Date now,
                       const platform::Logger& log) {
  std::string standing;
  for (const auto& reason : state.standing) {
    if (!standing.empty()) standing += ",";
    standing += reason;
  }
  // Without a bundle the line shows 0 hosts and rules v0, and its standing list tells why.
  const auto hosts =
      state.bundle ? state.bundle->count(rules::RuleBundle::Section::suffixHosts) : 0;
  const bool safeMode = state.crashLoop.inSafeMode(now);
  log.notice(
      "loaded policy v%{public}ld adult=%{bool,public}d rules v%{public}llu (%{public}ld hosts) "
      "standing=%{public}s safeMode=%{bool,public}d",
      {logPublic(state.policy.version), logPublic(state.policy.blocker.adult),
       logPublic(state.rulesVersion().value_or(0)), logPublic(hosts), logPublic(standing),
       logPublic(safeMode)});
}

}  // namespace netext::service
