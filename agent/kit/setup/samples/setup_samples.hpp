#pragma once

// Sample pages of the set-up kit for tools/ui-look: the set-up page, a guide, the
// get-the-apps panel, the checklist page and sheets of the smaller pieces and drawings.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneDesign::look {

std::vector<ui::samples::SampleView> setupSamples();

}  // namespace MarvaneDesign::look
