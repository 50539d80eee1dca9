#pragma once

// The achievement badges as tools/ui-look renders them: every rarity earned and locked at the
// grid's 56 points and the showcase's 168, each face, a badge tilted, and the showcase caught
// mid-sway.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneDesign::look {

std::vector<ui::samples::SampleView> challengeBadgeSamples();

}  // namespace MarvaneDesign::look
