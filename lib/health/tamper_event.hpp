#pragma once

// The kinds of tampering the guardian reports, and which event words count
// as tamper words when the heartbeat queue must shed events.

#include <array>
#include <string_view>
#include <utility>

#include "lib/health/raw_words.hpp"

namespace MacHealth {

// Every case in order through allCases<TamperEvent>().
enum class TamperEvent {
  filterOff,         // "filter_off": the content filter is off
  profileRemoved,    // "profile_removed": the browser lock-in profile is gone
  hostShadowed,      // "host_shadowed": a user's manifest shadows the native-messaging host
  clockJump,         // "clock_jump": the wall clock jumped
  safeBoot,          // "safe_boot": the machine runs in safe mode
  adminRegained,     // "admin_regained": the everyday account is an administrator again
  sipOff,            // "sip_off": System Integrity Protection is off
  guestOn,           // "guest_on": the guest account is on
  newUser,           // "new_user": a new account appeared
  bundleUntrusted,   // "bundle_untrusted": the application bundle is no longer trusted
  agentStopped,      // "agent_stopped": the agent stopped
  appDeleted,        // "app_deleted": the application was deleted
  appRestored,       // "app_restored": the application was restored from the kept copy
  appRestoreFailed,  // "app_restore_failed": restoring the application failed
  usageReset,        // "usage_reset": a user's usage ledger of the day was lost or not kept
};

// Whether an event word is a tamper word: one of the TamperEvent words or
// "accessibility_off", "policy_unreadable" or "crash_loop". Exact and
// case-sensitive.
bool isTamper(std::string_view word);

}  // namespace MacHealth

namespace MacHealth {
inline constexpr platform::RawValueTable<TamperEvent, 15> kTamperEventWords{{
    {TamperEvent::filterOff, "filter_off"},
    {TamperEvent::profileRemoved, "profile_removed"},
    {TamperEvent::hostShadowed, "host_shadowed"},
    {TamperEvent::clockJump, "clock_jump"},
    {TamperEvent::safeBoot, "safe_boot"},
    {TamperEvent::adminRegained, "admin_regained"},
    {TamperEvent::sipOff, "sip_off"},
    {TamperEvent::guestOn, "guest_on"},
    {TamperEvent::newUser, "new_user"},
    {TamperEvent::bundleUntrusted, "bundle_untrusted"},
    {TamperEvent::agentStopped, "agent_stopped"},
    {TamperEvent::appDeleted, "app_deleted"},
    {TamperEvent::appRestored, "app_restored"},
    {TamperEvent::appRestoreFailed, "app_restore_failed"},
    {TamperEvent::usageReset, "usage_reset"},
}};
constexpr const auto& rawValueTable(TamperEvent) { return kTamperEventWords; }
}  // namespace MacHealth
