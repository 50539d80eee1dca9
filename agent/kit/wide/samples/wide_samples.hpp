#pragma once

// Sample pages of the wide kit: the cover over an application and over a settings page, the
// kit's wide page chrome, and then the wide controls' pages (wide_control_samples.hpp).

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneDesign::look {

std::vector<ui::samples::SampleView> wideSamples();

}  // namespace MarvaneDesign::look
