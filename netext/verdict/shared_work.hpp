#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "netext/verdict/flow_facts.hpp"

namespace netext::verdict {

// Network work that the system does for every app at once: name resolution and certificate
// checks. Refusing such a flow for an app rule or a shut door would break every app, so those
// rules pass it by.
struct SharedWork {
  // The system services whose connections serve all apps.
  static constexpr std::array<std::string_view, 2> services{"com.apple.mDNSResponder",
                                                            "com.apple.trustd"};

  static bool isService(std::string_view signingID) noexcept {
    return std::find(services.begin(), services.end(), signingID) != services.end();
  }

  // The flow was opened by one of the services on behalf of another app.
  static bool byProcess(const FlowFacts& facts) noexcept;
  // The flow is shared work: opened by a service for another app, or a DNS flow (port 53) that
  // names its host.
  static bool applies(const FlowFacts& facts) noexcept;
};

}  // namespace netext::verdict
