#pragma once

// Sample pages of the wide kit for tools/ui-look: the cover over an application and over
// a settings page, and the kit's wide page chrome.

#include <vector>

#include "agent/ui/samples/sample_card.hpp"

namespace MarvaneDesign::look {

std::vector<ui::samples::SampleView> wideSamples();

}  // namespace MarvaneDesign::look
