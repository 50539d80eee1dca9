/*
 * Works out what a new policy, a lock-unknown marker, a device binding or a time reading does to
 * the enforced state. State changes are made in memory at once, while changes to disk are handed
 * back as FileChange values, so the two agree only after those are written. The disk is touched
 * here only to read the time anchor. Time comes in as a TrustedNow or from state.clock, and the
 * marker rule waits until it is trusted.
 */
#include "netext/service/authority_state_rules.hpp"

#include <cmath>

#include "lib/ipc/ipc_message.hpp"
#include "lib/policy/lock_copy.hpp"
#include "lib/policy/ratchet.hpp"
#include "lib/policy/unlock_device.hpp"

namespace netext::service::StateRules {

using MacIPC::IPCMessage::encode;
using platform::logPublic;

namespace {

// A whole number for a log line; 0 for a value that is not finite or out of range.
long long whole(double value) {
  const double truncated = std::trunc(value);
  // Casting a double that long long cannot hold is undefined; 9.2e18 lies just below 2^63 (about
  // 9.223e18), so whatever passes fits. For example, -1500.7 gives -1500.
  if (!std::isfinite(truncated) || std::fabs(truncated) >= 9.2e18) return 0;
  return static_cast<long long>(truncated);
}

}  // namespace

std::vector<FileChange> policyFiles(const MacPolicy::PolicyDocument& document) {
  platform::Bytes documentBytes = encode(document);
  platform::Bytes lockBytes = encode(MacPolicy::LockCopy(document));
  // One failed encoding drops all three files, so a policy is not stored without its matching lock
  // copy.
  if (documentBytes.empty() || lockBytes.empty()) return {};
  // The braces are evaluated left to right, so the first entry copies documentBytes before the
  // second moves it away.
  return {
      {std::string(EnforcedFiles::policy), documentBytes},
      {std::string(EnforcedFiles::lastGood), std::move(documentBytes)},
      {std::string(EnforcedFiles::lockCopy), std::move(lockBytes)},
  };
}

std::vector<FileChange> liftLockUnknown(AuthorityState& state, MacPolicy::TrustedNow now,
                                        const platform::Logger& log) {
  if (!state.lockUnknown || !now.isTrusted()) return {};
  // An untrusted start date is replaced by trusted now, so the whole lifetime still lies ahead: a
  // marker first met here on Monday at 10:00 is lifted by the first call from Thursday at 10:00
  // on.
  if (!state.lockUnknown->trusted) {
    state.lockUnknown = LockUnknown{now.date(), true};
    return {{std::string(EnforcedFiles::lockUnknown), encode(*state.lockUnknown)}};
  }
  if (now.date() >= state.lockUnknown->since.adding(LockUnknown::lifetime)) {
    state.lockUnknown.reset();
    log.notice("lock-unknown lifted after 72 hours of trusted time");
    // A change without bytes makes EnforcedFiles delete the file.
    return {{std::string(EnforcedFiles::lockUnknown), std::nullopt}};
  }
  return {};
}

std::optional<FileChange> bindDevice(AuthorityState& state, const std::optional<std::string>& asked,
                                     MacPolicy::TrustedNow now) {
  const bool holds = MacPolicy::Ratchet::lockHolds(state.policy, now);
  auto bound = MacPolicy::UnlockDevice::bound(state.device, asked, holds);
  // Besides sparing a needless write, this makes sure that state.device holds a value when it is
  // dereferenced below.
  if (!bound || bound == state.device) return std::nullopt;
  state.device = std::move(bound);
  // The identifier is stored as its bare characters, not through encode.
  return FileChange{std::string(EnforcedFiles::device),
                    platform::Bytes(state.device->begin(), state.device->end())};
}

std::optional<MacPolicy::TrustedClock::Anchor> readTimeAnchor(const EnforcedFiles& files) {
  const auto bytes = files.read(EnforcedFiles::timeAnchor);
  // A refused file also ends here, since read gives no bytes for it.
  if (!bytes) return std::nullopt;
  return MacIPC::IPCMessage::decode<MacPolicy::TrustedClock::Anchor>(*bytes);
}

bool restoreTimeAnchor(AuthorityState& state, const MacPolicy::TrustedClock::Anchor& anchor,
                       const platform::Logger& log) {
  if (state.clock.restore(anchor)) {
    log.notice("trusted time restored from this boot's anchor (server %{public}s, kid %{public}s)",
               {logPublic(logDateText(anchor.serverTime)), logPublic(anchor.kid.value_or("?"))});
    return true;
  }
  log.notice("time anchor on disk is from another boot: provisional until the server answers");
  return false;
}

ServerTimeResult adoptServerTime(AuthorityState& state, platform::Date serverTime,
                                 const std::optional<std::string>& kid, double roundTripSeconds,
                                 const platform::Logger& log) {
  // Taken before adopt, which may change what the clock gives; the log line needs the earlier time
  // and whether it was trusted.
  const MacPolicy::TrustedNow before = state.clock.now();
  ServerTimeResult result;
  result.adopted = state.clock.adopt(serverTime, kid);
  state.timeProblem.reset();
  std::string word = "taken";
  if (result.adopted && state.clock.anchor()) {
    result.anchorFile =
        FileChange{std::string(EnforcedFiles::timeAnchor), encode(*state.clock.anchor())};
  } else if (!result.adopted) {
    // A reading 2.5 s behind trusted now is logged as "older by 2500 ms, set aside".
    word = "older by " + std::to_string(whole(before.date().since(serverTime) * 1000.0)) +
           " ms, set aside";
  }
  // An unknown offset is logged as 0, the same as a wall clock that agrees.
  const double offset = state.clock.wallClockOffset().value_or(0);
  log.notice(
      "time: reading %{public}s (server %{public}s, %{public}ld ms, wall clock %{public}ld s off, "
      "kid %{public}s)%{public}s",
      {logPublic(word), logPublic(logDateText(serverTime)),
       logPublic(whole(roundTripSeconds * 1000.0)), logPublic(whole(offset)),
       logPublic(kid.value_or("?")), logPublic(before.isTrusted() ? "" : "; trusted from now")});
  return result;
}

}  // namespace netext::service::StateRules
