#pragma once

// Sample views of the learning views: lesson bars and blocks, stones, beads and the legend,
// course rows and rings, the course path in both families, the trail and the part dots.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneLearn {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneLearn
