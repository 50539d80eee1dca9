#pragma once

// Sample pages of the sheets room, for tools/ui-look: an article page of the reading kit,
// answer cards with a burst part way, the ticking sheet part way through its steps, and a
// standard sheet presented over a page.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneDesign::look {

std::vector<ui::samples::SampleView> sheetsSamples();

}  // namespace MarvaneDesign::look
