#pragma once

// Firefox add-ons of outside proxy and VPN services, which the lock-in
// profile blocks in Firefox. Chromium browsers need no such list: their
// policy blocks every extension that asks for the proxy or VPN-provider
// permission.
//
// The identifiers are a deployment setting shipped with the system; the
// list may change without changing how the profile is built.
//
//   for (const auto& id : MacBrowsers::KnownProxyExtensions::firefox()) block(id);

#include <string>
#include <vector>

namespace MacBrowsers::KnownProxyExtensions {

// Distinct add-on identifiers, in the order the profile lists them.
const std::vector<std::string>& firefox();

}  // namespace MacBrowsers::KnownProxyExtensions
