#pragma once

#include <string_view>

namespace platform::codesign {

// Whether text may stand as a team or code identifier: not empty, and only
// the ASCII letters, the digits, "-" and ".". Nothing that could change the
// meaning of a requirement (space, quote, bracket, operator) gets through.
bool isIdentifierText(std::string_view text) noexcept;

}  // namespace platform::codesign
