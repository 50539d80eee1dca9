#pragma once

// The agent's two probe modes: a copy started with "--accessibility-probe" or
// "--screen-recording-probe" only answers with its exit status (0 granted, 1 not) and starts
// nothing else. With both, the Accessibility probe answers.
//
//   if (auto probe = MarvaneShell::probeMode(args)) return probeStatus(*probe, readings);

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/health/mac_permission.hpp"

namespace MarvaneShell {

inline constexpr std::string_view kAccessibilityProbeFlag = "--accessibility-probe";
inline constexpr std::string_view kScreenRecordingProbeFlag = "--screen-recording-probe";

// Which probe the arguments ask for (any argument exactly a flag), if any.
std::optional<MacHealth::MacPermission> probeMode(const std::vector<std::string>& arguments);

// The flag that starts a probe copy for the permission.
std::string_view probeFlag(MacHealth::MacPermission permission);

// What this process may do on the desktop, read afresh at each call.
class PermissionReadings {
 public:
  virtual ~PermissionReadings() = default;
  // Another application's windows can be read (the stand-in for a trusted process).
  virtual bool accessibilityTrusted() = 0;
  // The screen can be captured.
  virtual bool screenCaptureAllowed() = 0;
};

// The probe copy's exit status.
int probeStatus(MacHealth::MacPermission permission, PermissionReadings& readings);

}  // namespace MarvaneShell
