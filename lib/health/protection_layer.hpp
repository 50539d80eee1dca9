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

namespace MacHealth {
inline constexpr platform::RawValueTable<ProtectionLayer, 12> kProtectionLayerWords{{
    {ProtectionLayer::net, "net"},
    {ProtectionLayer::dns, "dns"},
    {ProtectionLayer::safari, "safari"},
    {ProtectionLayer::chrome, "chrome"},
    {ProtectionLayer::edge, "edge"},
    {ProtectionLayer::brave, "brave"},
    {ProtectionLayer::firefox, "firefox"},
    {ProtectionLayer::lockInProfile, "lockInProfile"},
    {ProtectionLayer::agent, "agent"},
    {ProtectionLayer::guardian, "guardian"},
    {ProtectionLayer::key, "key"},
    {ProtectionLayer::screenGuard, "screenGuard"},
}};
constexpr const auto& rawValueTable(ProtectionLayer) { return kProtectionLayerWords; }
}  // namespace MacHealth

namespace MacHealth {
inline constexpr platform::RawValueTable<Unavailability, 4> kUnavailabilityWords{{
    {Unavailability::notInEdition, "notInEdition"},
    {Unavailability::notGranted, "notGranted"},
    {Unavailability::notInstalled, "notInstalled"},
    {Unavailability::off, "off"},
}};
constexpr const auto& rawValueTable(Unavailability) { return kUnavailabilityWords; }
}  // namespace MacHealth
