#pragma once

// Sample pages of the desktop forum: rows at rest and lit, the post with its actions, the
// segmented control, in both directions.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneWideThreads {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneWideThreads
