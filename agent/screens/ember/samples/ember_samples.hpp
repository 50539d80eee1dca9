#pragma once

// The mascot's samples: each stage with a mood, pose and outfit of its own,
// and the still stand-ins.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneEmber {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneEmber
