#pragma once

// A date as a whole number of milliseconds since 1970, for file names and
// message fields. Dates beyond the 64-bit range are clamped to it, and a
// date that is not a number gives 0, so no date can stop the program.

#include <cstdint>

#include "platform/core/date.hpp"

namespace MacBrowsers {

// Rounded to the nearest integer, halves away from zero.
std::int64_t roundedMilliseconds(platform::Date date);
// Cut toward zero.
std::int64_t truncatedMilliseconds(platform::Date date);

}  // namespace MacBrowsers
