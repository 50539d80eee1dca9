#pragma once

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace ui::samples {

// Text editors (growing, scrolled, prompted, centred), menu rows, a slider and an inline
// picker.
std::vector<SampleView> editingSamples();

}  // namespace ui::samples
