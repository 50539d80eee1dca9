#pragma once

// The samples of the community switch beyond its resting states: with less room than its
// words ask, and caught part way through a new choice under reduce motion, where its pills
// cross-fade. Appended to the room's list by threads_samples.cpp.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneThreads {

std::vector<ui::samples::SampleView> switchSamples();

}  // namespace MarvaneThreads
