#pragma once

// Sample pages of the thread feed: rows at rest and pressed, their actions, skeletons, in both
// directions.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneThreads {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneThreads
