#pragma once

// The protective features of the system. Each travels as its case name.

#include <array>
#include <string_view>
#include <utility>

#include "lib/health/raw_words.hpp"

namespace MacHealth {

// Every feature in order through allCases<Power>().
enum class Power {
  adultBlocker,
  safeDNS,
  sitesAndKeywords,
  searches,
  browserLockIn,   // missing from the store edition
  extensionCheck,  // missing from the store edition
  appSchedules,
  blockNewApps,
  workarounds,
  sleepMode,
  morningWords,
  urgeSOS,
  autoPanic,
  uninstallLock,
  emberKey,
  aiShield,       // missing from the store edition
  guardian,       // missing from the store edition
  endpointGuard,  // missing from the store edition
  pageGuard,      // missing from the store edition
};

}  // namespace MacHealth

namespace MacHealth {
inline constexpr platform::RawValueTable<Power, 19> kPowerWords{{
    {Power::adultBlocker, "adultBlocker"},
    {Power::safeDNS, "safeDNS"},
    {Power::sitesAndKeywords, "sitesAndKeywords"},
    {Power::searches, "searches"},
    {Power::browserLockIn, "browserLockIn"},
    {Power::extensionCheck, "extensionCheck"},
    {Power::appSchedules, "appSchedules"},
    {Power::blockNewApps, "blockNewApps"},
    {Power::workarounds, "workarounds"},
    {Power::sleepMode, "sleepMode"},
    {Power::morningWords, "morningWords"},
    {Power::urgeSOS, "urgeSOS"},
    {Power::autoPanic, "autoPanic"},
    {Power::uninstallLock, "uninstallLock"},
    {Power::emberKey, "emberKey"},
    {Power::aiShield, "aiShield"},
    {Power::guardian, "guardian"},
    {Power::endpointGuard, "endpointGuard"},
    {Power::pageGuard, "pageGuard"},
}};
constexpr const auto& rawValueTable(Power) { return kPowerWords; }
}  // namespace MacHealth
