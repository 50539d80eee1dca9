#pragma once

// Sample pages of the desktop day and streak views: day bars and strips, the night band,
// and streak paths with their flight.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneCalendar {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneCalendar
