#pragma once

// Sample views of the canvas, masks, gradients and pixel effects, for tools/ui-look.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace ui::samples {

// "canvas-erasing-cut", "mask", "gradients" and "effects".
std::vector<SampleView> compositingSamples();

}  // namespace ui::samples
