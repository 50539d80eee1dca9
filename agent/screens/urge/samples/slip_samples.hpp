#pragma once

// The urge room's samples of the slip flow, its tracker and the undo toast.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneUrge::slip_samples {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneUrge::slip_samples
