#pragma once

// The mascot as ui-look renders it: each stage with a mood, pose and outfit of its own,
// and the still stand-ins.

#include <vector>

#include "agent/ui/samples/sample_card.hpp"

namespace ui_look {

std::vector<ui::samples::SampleView> emberSamples();

}  // namespace ui_look
