#include "lib/policy/removal_gate.hpp"

#include <string_view>

namespace MacPolicy {
namespace {

// Cooldowns that never delay removal: loosening an allowed site, a known app
// or the key's holder removes no protection that removal depends on.
bool countsForRemoval(std::string_view key) {
  return !key.starts_with("allow:") && !key.starts_with("knownApp:") && key != "key";
}

std::optional<platform::Date> latestCountedCooldown(const PolicyDocument::Locks& locks,
                                                    platform::Date now) {
  std::optional<platform::Date> latest;
  for (const auto& [key, cooldown] : locks.cooldowns) {
    if (!countsForRemoval(key) || !(cooldown.endsAt > now)) continue;
    if (!latest || cooldown.endsAt > *latest) latest = cooldown.endsAt;
  }
  return latest;
}

}  // namespace

RemovalGate RemovalGate::read(const std::optional<PolicyDocument>& policy, bool filterInstalled,
                              TrustedNow now) {
  if (!policy) return filterInstalled ? RemovalGate{Unreadable{}} : RemovalGate{Open{}};
  const platform::Date date = now.date();
  if (const auto& until = policy->locks.uninstallUntil) {
    if (*until > date) return {LockedUntil{*until}};
    if (!now.isTrusted()) return {CheckingTime{}};
  }
  if (const auto held = policy->sleep.heldUntil(now)) return {SleepStrictUntil{*held}};
  if (policy->key.isHeld()) return {KeyFirst{}};
  if (const auto waits = latestCountedCooldown(policy->locks, date)) return {WaitsUntil{*waits}};
  return {Open{}};
}

}  // namespace MacPolicy
