#pragma once

// What the calendar room's view tests share: the fills and texts a drawing holds, found by
// colour or words, in window coordinates.

#include <string>
#include <vector>

#include "agent/ui/testing/harness.hpp"

namespace MarvaneCalendar::calendar_testing {

// The bounds of every fill drawn in the colour "#RRGGBB", in drawing order.
std::vector<ui::Rect> fillsOf(ui::Harness& h, const std::string& hex);
// The bounds of every stroke drawn in the colour "#RRGGBB", in drawing order.
std::vector<ui::Rect> strokesOf(ui::Harness& h, const std::string& hex);
// The first text drawn reading `words`, where it is drawn (offsets included).
ui::Rect drawnText(ui::Harness& h, const std::string& words);
// How many texts the drawing shows reading `words`.
std::size_t textsReading(ui::Harness& h, const std::string& words);

}  // namespace MarvaneCalendar::calendar_testing
