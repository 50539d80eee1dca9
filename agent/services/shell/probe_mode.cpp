/*
 * Translates between probe flags and permissions in both directions, and turns one live reading
 * into an exit status. The starting side uses probeFlag; the copy uses probeMode and then
 * probeStatus.
 */
#include "agent/services/shell/probe_mode.hpp"

#include <algorithm>

#include "agent/services/shell/permission_rules.hpp"

namespace MarvaneShell {

using MacHealth::MacPermission;

std::optional<MacPermission> probeMode(const std::vector<std::string>& arguments) {
  const auto given = [&](std::string_view flag) {
    return std::find(arguments.begin(), arguments.end(), flag) != arguments.end();
  };
  if (given(kAccessibilityProbeFlag)) return MacPermission::accessibility;
  if (given(kScreenRecordingProbeFlag)) return MacPermission::screenRecording;
  return std::nullopt;
}

std::string_view probeFlag(MacPermission permission) {
  // Every value other than accessibility gets the screen recording flag, and probeStatus splits
  // the same way; a further permission would need its own case in both.
  return permission == MacPermission::accessibility ? kAccessibilityProbeFlag
                                                    : kScreenRecordingProbeFlag;
}

int probeStatus(MacPermission permission, PermissionReadings& readings) {
  const bool granted = permission == MacPermission::accessibility ? readings.accessibilityTrusted()
                                                                  : readings.screenCaptureAllowed();
  return granted ? kProbeGranted : kProbeDenied;
}

}  // namespace MarvaneShell
