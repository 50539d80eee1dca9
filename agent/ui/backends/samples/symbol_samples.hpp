#pragma once

// The sheet of every symbol the back end draws ("symbols"): each at 28 points, then at 13 in
// regular and bold weight, over its name.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace ui::backends {

std::vector<samples::SampleView> symbolSamples();

}  // namespace ui::backends
