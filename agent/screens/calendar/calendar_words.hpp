#pragma once

// The words a screen hands to the calendar's views: what assistive technologies read for a
// day strip's grips, the now marker's label and the legend's swatches. The views never look
// a word up themselves; the screen that shows them does, here:
//
//   strip.nowLabel = CalendarWords::now(table);
//   strip.gripLabel = [&table](std::size_t i, bool start) {
//     return CalendarWords::gripLabel(table, i, start);
//   };

#include <cstddef>
#include <string>
#include <vector>

#include "agent/core/phrase.hpp"
#include "agent/core/string_table.hpp"

namespace MarvaneCalendar::CalendarWords {

// The label above the current minute.
std::string now(const MarvaneCore::StringTable& table);
// The legend's swatches.
std::string rest(const MarvaneCore::StringTable& table);
std::string open(const MarvaneCore::StringTable& table);
// A grip's spoken name: "Start of window 2", "End of window 2" (the index counts from 0).
std::string gripLabel(const MarvaneCore::StringTable& table, std::size_t index, bool start);
// The night band's knobs.
std::string bedtime(const MarvaneCore::StringTable& table);
std::string wake(const MarvaneCore::StringTable& table);

// Every phrase of the room, for the string catalogue.
const std::vector<MarvaneCore::Phrase>& phrases();

}  // namespace MarvaneCalendar::CalendarWords
