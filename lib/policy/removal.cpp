#include "lib/policy/removal.hpp"

#include <variant>

#include "lib/policy/ratchet.hpp"
#include "lib/policy/unlock_scopes.hpp"

namespace MacPolicy::Removal {
namespace {

// The operation name under which removal is judged by the ratchet.
constexpr std::string_view kLeaveOperation = "guardian-leave";

bool blockerOff(const PolicyDocument::Blocker& b) {
  return !b.adult && !b.strict && !b.safeDNS && !b.safeSearch && !b.youTubeStrict;
}

bool workaroundsOff(const PolicyDocument::Workarounds& w) {
  return !w.privateWindows && !w.newBrowsers && !w.vpnApps && !w.virtualMachines && !w.newApps &&
         !w.mirroring;
}

bool videoOff(const PolicyDocument::Video& v) {
  return !v.youtubeShorts && !v.instagramReels && !v.tiktok;
}

std::optional<Refusal> judgeLive(const PolicyDocument& live, TrustedNow now) {
  if (Ratchet::lockHolds(live, now)) return Refusal::locked;
  if (live.key.isHeld()) return Refusal::keyHeld;
  if (isOff(live)) return std::nullopt;
  return Refusal::protectionsOn;
}

std::optional<Refusal> judgeCopy(const PolicyDocument& copy, TrustedNow now) {
  if (Ratchet::lockHolds(copy, now)) return Refusal::locked;
  if (copy.key.isHeld()) return Refusal::keyHeld;
  // The ratchet is asked as if removal were proposed now. Its rule that a
  // repeated operation is an idempotent retry does not apply to this
  // question: a copy whose `op` happened to be the leave operation would
  // otherwise be "accepted" unchanged, unjudged. Clearing the copy's `op`
  // leaves every other rule as it is.
  PolicyDocument current = copy;
  current.op.reset();
  const auto decision =
      Ratchet::evaluate(current, proposal(copy), now, UnlockScopes::none, kLeaveOperation, false);
  if (std::holds_alternative<RatchetDecision::Accept>(decision.outcome)) return std::nullopt;
  if (std::holds_alternative<RatchetDecision::Wait>(decision.outcome)) {
    return Refusal::protectionsOn;
  }
  return Refusal::locked;
}

}  // namespace

bool isOff(const PolicyDocument& d) {
  return blockerOff(d.blocker) && d.lists.sites.empty() && d.lists.keywords.empty() &&
         d.apps.empty() && workaroundsOff(d.workarounds) && !d.sleep.on && !d.sleep.locked &&
         !d.morning.on && !d.autoPanic.on && !d.aiShield.on && !d.browsers.lockIn &&
         videoOff(d.video) && d.sites.empty() && !d.locks.uninstallUntil.has_value();
}

PolicyDocument proposal(const PolicyDocument& from) {
  PolicyDocument off = from;
  off.blocker = PolicyDocument::Blocker{};
  off.lists.sites.clear();
  off.lists.keywords.clear();
  off.apps.clear();
  off.workarounds = PolicyDocument::Workarounds{};
  off.sleep.on = false;
  off.sleep.locked = false;
  off.sleep.lockedUntil.reset();
  off.morning.on = false;
  off.autoPanic.on = false;
  off.aiShield.on = false;
  off.browsers.lockIn = false;
  off.video = PolicyDocument::Video{};
  off.sites.clear();
  off.locks.uninstallUntil.reset();
  off.locks.uninstallStartedAt.reset();
  off.locks.owner.reset();
  return off;
}

std::optional<Refusal> guardianRefusal(const std::optional<PolicyDocument>& live,
                                       const std::optional<PolicyDocument>& copy, TrustedNow now) {
  if (live) return judgeLive(*live, now);
  if (copy) return judgeCopy(*copy, now);
  return std::nullopt;
}

}  // namespace MacPolicy::Removal
