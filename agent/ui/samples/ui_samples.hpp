#pragma once

// Every sample of the interface layer, for the registry: the composed card and its kin, the
// canvas and compositing, richer text and pictures.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace ui::samples {

std::vector<SampleView> uiSamples();

}  // namespace ui::samples
