#pragma once

// The protection layers whose state the health model watches, and the reasons
// a layer or a protective feature cannot be had. Both travel as their words.

#include <array>
#include <string_view>
#include <utility>

#include "lib/health/raw_words.hpp"

namespace MacHealth {

// Every layer in order through allCases<ProtectionLayer>().
enum class ProtectionLayer {
  net,            // the content filter of the network extension
  dns,            // the DNS proxy of the network extension
  safari,         // the browser extension in Safari
  chrome,         // the browser extension in Chrome
  edge,           // the browser extension in Edge
  brave,          // the browser extension in Brave
  firefox,        // the browser extension in Firefox
  lockInProfile,  // the lock-in configuration profile
  agent,          // the login agent
  guardian,       // the root guardian daemon
  key,            // the administrator key
  screenGuard,    // the screen guard
};

// Why a layer or a protective feature cannot be had.
enum class Unavailability {
  notInEdition,  // the edition in use lacks it
  notGranted,    // a permission it needs is not granted
  notInstalled,  // what it runs in is not installed
  off,           // it is turned off
};

}  // namespace MacHealth

template <>
struct MacPolicy::RawValues<MacHealth::ProtectionLayer> {
  using L = MacHealth::ProtectionLayer;
  static constexpr std::array<std::pair<L, std::string_view>, 12> table{{
      {L::net, "net"},
      {L::dns, "dns"},
      {L::safari, "safari"},
      {L::chrome, "chrome"},
      {L::edge, "edge"},
      {L::brave, "brave"},
      {L::firefox, "firefox"},
      {L::lockInProfile, "lockInProfile"},
      {L::agent, "agent"},
      {L::guardian, "guardian"},
      {L::key, "key"},
      {L::screenGuard, "screenGuard"},
  }};
};

template <>
struct MacPolicy::RawValues<MacHealth::Unavailability> {
  using U = MacHealth::Unavailability;
  static constexpr std::array<std::pair<U, std::string_view>, 4> table{{
      {U::notInEdition, "notInEdition"},
      {U::notGranted, "notGranted"},
      {U::notInstalled, "notInstalled"},
      {U::off, "off"},
  }};
};
