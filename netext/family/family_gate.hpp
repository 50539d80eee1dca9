#pragma once

#include <string_view>

#include "netext/rules/filter_config.hpp"

namespace netext::family {

// The names never sent to a family check: the system's own service, certificate-revocation and
// captive-portal traffic must never wait behind one.
struct FamilyGate {
  // True when the host (normalised: lower case, no trailing dot) or one of its parent domains
  // is among the configured never-ask suffixes. Matches only at label boundaries.
  static bool neverAsks(std::string_view host,
                        const rules::FilterConfig& config = *rules::FilterConfig::defaults());
};

}  // namespace netext::family
