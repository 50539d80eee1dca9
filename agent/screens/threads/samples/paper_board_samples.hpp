#pragma once

// Sample pages of the thread composer: the who, where and audience strip in its forms, and the
// composer board in each of its eleven samples.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneThreads {

std::vector<ui::samples::SampleView> paperBoardSamples();

}  // namespace MarvaneThreads
