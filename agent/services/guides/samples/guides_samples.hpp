#pragma once

// The browser pages' samples: the browsers page with a board that needs a few
// things, and the Safari page part way through its checklist.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneGuides {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneGuides
