#pragma once

// The urge room's samples of the partner views.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneUrge::partner_samples {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneUrge::partner_samples
