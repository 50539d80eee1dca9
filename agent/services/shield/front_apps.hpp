#pragma once

// Which front applications make the shield look more often, and the names of the notices by
// which the shield and the main application tell each other what changed.

#include <optional>
#include <set>
#include <string>

#include "agent/services/shield/shield_cadence.hpp"

namespace MacAIShield {

namespace FrontApps {

// Browsers, picture and video applications, messaging and social applications: exact
// identifiers (a companion "com.google.Chrome.helper" is not one of them).
const std::set<std::string>& watch();
ShieldCadence::FrontKind kind(const std::optional<std::string>& identifier);

}  // namespace FrontApps

namespace ShieldNames {
inline constexpr const char* modelChanged = "in.corvella.marvane.mac.aishield-model-changed";
inline constexpr const char* statusChanged = "in.corvella.marvane.mac.aishield-status-changed";
}  // namespace ShieldNames

}  // namespace MacAIShield
