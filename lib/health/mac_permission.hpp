#pragma once

// The privacy permissions some protective features of the agent need, and the
// three states of a grant: the running agent cannot always use a permission
// that the system shows as granted.

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "lib/health/raw_words.hpp"

namespace MacHealth {

// Every permission in order through allCases<MacPermission>().
enum class MacPermission {
  accessibility,    // "accessibility"
  screenRecording,  // "screen_recording"
};

enum class PermissionState {
  on,          // "on": granted and working
  off,         // "off": not granted
  notWorking,  // "not_working": granted, yet not effective in the running process
};

// The state from what a freshly started process sees (`fresh`, absent when no
// fresh check answered) and what the running process sees (`here`): without
// a fresh answer `here` decides; a fresh no is off; a fresh yes is on when the
// running process agrees and notWorking when it does not.
PermissionState permissionState(std::optional<bool> fresh, bool here);

}  // namespace MacHealth

namespace MacHealth {
inline constexpr platform::RawValueTable<MacPermission, 2> kMacPermissionWords{{
    {MacPermission::accessibility, "accessibility"},
    {MacPermission::screenRecording, "screen_recording"},
}};
constexpr const auto& rawValueTable(MacPermission) { return kMacPermissionWords; }
}  // namespace MacHealth

namespace MacHealth {
inline constexpr platform::RawValueTable<PermissionState, 3> kPermissionStateWords{{
    {PermissionState::on, "on"},
    {PermissionState::off, "off"},
    {PermissionState::notWorking, "not_working"},
}};
constexpr const auto& rawValueTable(PermissionState) { return kPermissionStateWords; }
}  // namespace MacHealth
