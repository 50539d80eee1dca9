#pragma once

// The onboarding kit as tools/ui-look renders it: a narrated line caught mid-way, a set-up
// page with its shield, step rows, ready rows and chrome, and the try-it scenes, each with a
// drawn stand-in for the mascot.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneDesign::look {

std::vector<ui::samples::SampleView> onboardingSamples();

}  // namespace MarvaneDesign::look
