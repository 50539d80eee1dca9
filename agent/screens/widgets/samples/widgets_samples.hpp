#pragma once

// Sample boards of the widgets room: the mascot widget's face over its scene under each sky, its
// takeovers and discreet look, the scene cards at each stage, and the faces' parts. There is no
// widget host on this desktop, so these boards are where the faces are seen.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneWidgets {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneWidgets
