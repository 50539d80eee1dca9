#pragma once

// Sample views of geometry after layout and of colour mixing, for tools/ui-look.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace ui::samples {

// "frame-in-space", "anchored-bubble", "equal-columns-grid", "adaptive-grid", "hit-reach",
// "oklab-mix", "turn-in-depth", "bar-under-scroll" and "canvas-bitmap".
std::vector<SampleView> geometrySamples();

}  // namespace ui::samples
