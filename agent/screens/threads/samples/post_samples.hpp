#pragma once

// The samples of the thread page's pieces: the post, the reply tree and its rows, appended to
// the room's list by threads_samples.cpp.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneThreads {

std::vector<ui::samples::SampleView> postSamples();

}  // namespace MarvaneThreads
