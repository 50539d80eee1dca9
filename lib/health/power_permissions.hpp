#pragma once

// The system permissions each protective feature needs, by edition. Kept
// beside the permission model; the registry of features says which exist.

#include <vector>

#include "lib/health/mac_edition.hpp"
#include "lib/health/mac_permission.hpp"
#include "lib/health/power.hpp"

namespace MacHealth {

// In the store edition a feature the edition lacks needs nothing; otherwise
// aiShield needs screenRecording, pageGuard needs accessibility and every
// other feature needs nothing.
std::vector<MacPermission> permissionsFor(Power power, MacEdition edition);

}  // namespace MacHealth
