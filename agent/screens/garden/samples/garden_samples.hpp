#pragma once

// Sample pages of the garden's pieces: the coin toss caught mid-flight, the pots and their
// ribbons, the pot sheet at the moments of its opening, and the meadow.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneGarden {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneGarden
