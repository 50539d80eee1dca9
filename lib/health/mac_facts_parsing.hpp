#pragma once

// Readers of the two command outputs that fill machine facts. Output they do
// not recognise gives nothing, never a false "no".

#include <optional>
#include <string_view>

namespace MacHealth::MacFactsParsing {

// The status text of the System Integrity Protection tool
// ("/usr/bin/csrutil status"): true for "...status: enabled.", false for
// "disabled" or "enabled" with any other continuation (a custom
// configuration), nothing without a status line. Letter case is ignored.
std::optional<bool> sipEnabled(std::string_view csrutilOutput);

// The value of "kern.safeboot": "1" true, "0" false, anything else nothing;
// white space and line breaks at both ends are ignored.
std::optional<bool> safeBoot(std::string_view sysctlValue);

}  // namespace MacHealth::MacFactsParsing
