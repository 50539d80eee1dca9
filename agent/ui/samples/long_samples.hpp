#pragma once

// Long content for tools/ui-look: a lazy list of sections whose header stays on top while it
// is scrolled into the second section, a lazy grid of emoji part way down, and a feed whose
// owner lays out its rows, scrolled to a row in the middle.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace ui::samples {

std::vector<SampleView> longSamples();

}  // namespace ui::samples
