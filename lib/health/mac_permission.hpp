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

template <>
struct MacPolicy::RawValues<MacHealth::MacPermission> {
  using P = MacHealth::MacPermission;
  static constexpr std::array<std::pair<P, std::string_view>, 2> table{{
      {P::accessibility, "accessibility"},
      {P::screenRecording, "screen_recording"},
  }};
};

template <>
struct MacPolicy::RawValues<MacHealth::PermissionState> {
  using S = MacHealth::PermissionState;
  static constexpr std::array<std::pair<S, std::string_view>, 3> table{{
      {S::on, "on"},
      {S::off, "off"},
      {S::notWorking, "not_working"},
  }};
};
