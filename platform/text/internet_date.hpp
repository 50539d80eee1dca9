#pragma once

// Dates in the internet form of ISO 8601 (RFC 3339), as feeds, backends and
// stored files carry them:
//
//   platform::text::internetDateText(date);          // "2025-03-01T09:30:00Z"
//   platform::text::readInternetDate("2025-06-01T11:30:00+02:00", SecondFractions::refused);
//   platform::text::readInternetDate("2027-01-01T00:00:00.250Z", SecondFractions::allowed);
//
// Days are those of the platform's Gregorian calendar: Julian before its
// reform on 1582-10-15, so the distant past is "0001-01-01T00:00:00Z" both
// ways. Years run from 1 to 9999.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date.hpp"

namespace platform::text {

// Whether a reader takes a fraction of a second after the seconds.
enum class SecondFractions : bool { refused, allowed };

// "YYYY-MM-DDTHH:MM:SS", with ".f..." (one digit or more) when fractions are
// allowed, then "Z" or an offset "+HH:MM" / "-HH:MM". "T" and "Z" may be
// lower case. Nothing for any other text, for fields out of range (2025-02-29,
// 24:00:00, a leap second) and for years outside 1 to 9999.
std::optional<Date> readInternetDate(std::string_view text, SecondFractions fractions);

// The date in UTC to the whole second, a fraction dropped towards the past.
// Dates before year 1 (and not-a-number) are written as the distant past,
// dates after 9999 as its last second.
std::string internetDateText(Date date);

}  // namespace platform::text
