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

template <>
struct MacPolicy::RawValues<MacHealth::Power> {
  using P = MacHealth::Power;
  static constexpr std::array<std::pair<P, std::string_view>, 19> table{{
      {P::adultBlocker, "adultBlocker"},
      {P::safeDNS, "safeDNS"},
      {P::sitesAndKeywords, "sitesAndKeywords"},
      {P::searches, "searches"},
      {P::browserLockIn, "browserLockIn"},
      {P::extensionCheck, "extensionCheck"},
      {P::appSchedules, "appSchedules"},
      {P::blockNewApps, "blockNewApps"},
      {P::workarounds, "workarounds"},
      {P::sleepMode, "sleepMode"},
      {P::morningWords, "morningWords"},
      {P::urgeSOS, "urgeSOS"},
      {P::autoPanic, "autoPanic"},
      {P::uninstallLock, "uninstallLock"},
      {P::emberKey, "emberKey"},
      {P::aiShield, "aiShield"},
      {P::guardian, "guardian"},
      {P::endpointGuard, "endpointGuard"},
      {P::pageGuard, "pageGuard"},
  }};
};
