#include "lib/policy/lock_hold.hpp"

#include <algorithm>

namespace MacPolicy::LockHold {

using Case = PolicyField::Case;

bool isHeld(const PolicyField& field) {
  switch (field.kind()) {
    case Case::adultBlocker:
    case Case::strict:
    case Case::sleep:
    case Case::aiShield:
    case Case::uninstallLock:
    case Case::lockIn:
    case Case::requireMarvane:
      return true;
    default:
      return false;
  }
}

LockRule rule(const PolicyField& field, bool locked, const PolicyDocument& current,
              TrustedNow now) {
  if (locked) return isHeld(field) ? LockRule::held : LockRule::wait;
  const auto& sleep = current.sleep;
  if (field.kind() == Case::sleep && sleep.locked) {
    if (!sleep.lockedUntil) return LockRule::wait;
    if (sleep.heldUntil(now)) return LockRule::held;
    return LockRule::now;
  }
  return LockRule::now;
}

std::optional<platform::Date> heldUntil(const PolicyField& field, bool locked,
                                        const PolicyDocument& current, TrustedNow now) {
  std::optional<platform::Date> latest;
  const auto consider = [&latest](platform::Date date) {
    latest = latest ? std::max(*latest, date) : date;
  };
  if (locked && isHeld(field) && current.locks.uninstallUntil) {
    consider(*current.locks.uninstallUntil);
  }
  if (field.kind() == Case::sleep) {
    if (const auto sleepEnd = current.sleep.heldUntil(now)) consider(*sleepEnd);
  }
  return latest;
}

std::map<std::string, PolicyDocument::Cooldown> waitsAfterOpening(
    const std::map<std::string, PolicyDocument::Cooldown>& cooldowns,
    const PolicyDocument& current) {
  std::map<std::string, PolicyDocument::Cooldown> kept;
  if (!current.sleep.locked) return kept;
  if (const auto sleep = cooldowns.find(PolicyField::sleep().key()); sleep != cooldowns.end()) {
    kept.insert(*sleep);
  }
  return kept;
}

}  // namespace MacPolicy::LockHold
