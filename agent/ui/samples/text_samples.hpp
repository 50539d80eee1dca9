#pragma once

// Samples of richer text for tools/ui-look: shrinking to fit, underline and italic, a
// numeric text caught half way through its change, and a line revealed word by word.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace ui::samples {

std::vector<SampleView> textSamples();

}  // namespace ui::samples
