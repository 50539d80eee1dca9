#pragma once

// Sample pages of the wide controls for tools/ui-look: a settings page made of them (rule
// rows with one under the pointer, a stat strip, a segmented control, a search field and a
// loading block caught mid-sweep), and a sheet of the other controls.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneDesign::look {

std::vector<ui::samples::SampleView> wideControlSamples();

}  // namespace MarvaneDesign::look
