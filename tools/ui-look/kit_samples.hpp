#pragma once

// The kit's controls as ui-look renders them, beside the layer's own samples.

#include <vector>

#include "agent/ui/samples/sample_card.hpp"

namespace ui_look {

std::vector<ui::samples::SampleView> kitSamples();

}  // namespace ui_look
