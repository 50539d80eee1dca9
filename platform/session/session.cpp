/*
 * Compares two states field by field and gives one change for each difference. Going from locked
 * to unlocked while low power comes on gives `unlocked`, `lowPowerOn`. `willSleep` and `woke`
 * never come from here.
 */
#include "platform/session/session.hpp"

namespace platform::session {

std::vector<SessionChange> changesBetween(const SessionState& before, const SessionState& after) {
  std::vector<SessionChange> changes;
  if (before.locked != after.locked) {
    changes.push_back(after.locked ? SessionChange::locked : SessionChange::unlocked);
  }
  if (before.active != after.active) {
    changes.push_back(after.active ? SessionChange::becameActive : SessionChange::resignedActive);
  }
  if (before.lowPower != after.lowPower) {
    changes.push_back(after.lowPower ? SessionChange::lowPowerOn : SessionChange::lowPowerOff);
  }
  return changes;
}

}  // namespace platform::session
