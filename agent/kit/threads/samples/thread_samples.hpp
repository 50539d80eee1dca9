#pragma once

// Sample pages of the thread kit: the icon sheet (left to right and right to left), pills and
// tags, list rows at rest, hovered and pressed, heads and notices, and the list skeleton.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneDesign::look {

std::vector<ui::samples::SampleView> threadSamples();

}  // namespace MarvaneDesign::look
