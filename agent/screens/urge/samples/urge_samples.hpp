#pragma once

// Sample pages of the urge room's pieces: the night room put together from them, the
// confetti at two moments, and sheets of each piece in its states.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneUrge {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneUrge
