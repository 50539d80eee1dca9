#pragma once

// Sample views of the explainer stories: the everywhere moment at fixed times.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneStories {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneStories
