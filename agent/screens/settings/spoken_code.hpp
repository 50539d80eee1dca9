#pragma once

// How the exercise's codes are spoken.

#include <string>

namespace MarvaneSettings {

// The characters of a code joined by single blanks, so a screen reader reads it digit by
// digit.
std::string spokenCode(const std::string& code);

}  // namespace MarvaneSettings
