#pragma once

// Runs a probe copy of the agent and reads its answer from its exit status.
//
//   auto answer = MarvaneShell::runProbe(executable, MacPermission::accessibility, 3);
//
// The copy gets the agent's own environment (its display and buses are what it probes), the
// single probe flag as its argument and the null device for its standard streams. Past the
// time-out it is killed and gives no answer. Blocks the calling thread meanwhile.

#include <filesystem>
#include <optional>

#include "lib/health/mac_permission.hpp"

namespace MarvaneShell {

inline constexpr double kProbeTimeoutSeconds = 3;

// The child's exit status; nothing when it could not start, was killed at the time-out or
// ended by a signal.
std::optional<int> runProbeChild(const std::filesystem::path& executable,
                                 MacHealth::MacPermission permission, double timeoutSeconds);

// runProbeChild's status as the probe's answer (probeAnswer).
std::optional<bool> runProbe(const std::filesystem::path& executable,
                             MacHealth::MacPermission permission,
                             double timeoutSeconds = kProbeTimeoutSeconds);

}  // namespace MarvaneShell
