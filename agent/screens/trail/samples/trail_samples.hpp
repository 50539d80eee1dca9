#pragma once

// Sample pages of the journey trail: a column of trail rows with bands, friends, the bubble,
// a reading and the best day's flag; the stop sheet; the daily strip; the chapter pieces.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneTrail {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneTrail
