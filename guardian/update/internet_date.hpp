#pragma once

// Dates in the ISO 8601 internet form with whole seconds, as the update status file and the
// release feed carry them:
//
//   MacUpdate::internetDateText(date);                  // "2025-03-01T09:30:00Z"
//   MacUpdate::wholeSecondInternetDate("2025-06-01T09:30:00+02:00");  // a Date
//   MacUpdate::wholeSecondInternetDate("2025-06-01T09:30:00.5Z");     // nothing: a fraction

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date.hpp"

namespace MacUpdate {

// The date in UTC to the whole second (a fraction is dropped towards the past), years 1 to
// 9999; "0001-01-01T00:00:00Z" for the distant past.
std::string internetDateText(platform::Date date);

// "YYYY-MM-DDTHH:MM:SS" followed by "Z" or an offset "+HH:MM" / "-HH:MM"; nothing for any
// other text, a fraction of a second included, and for fields out of range.
std::optional<platform::Date> wholeSecondInternetDate(std::string_view text);

}  // namespace MacUpdate
