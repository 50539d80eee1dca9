#pragma once

// The garden room's sample views, for tools/ui-look: the coin, the chest shut and open, and
// coin chips with and without a goal.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneDesign::look {

std::vector<ui::samples::SampleView> gardenSamples();

}  // namespace MarvaneDesign::look
