#pragma once

// The design room's samples: the base controls in their states, the bottom sheet and the
// toolbar pages, code and text fields, and the platform marks.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneDesign::look {

std::vector<ui::samples::SampleView> designSamples();

}  // namespace MarvaneDesign::look
