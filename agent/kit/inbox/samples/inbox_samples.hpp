#pragma once

// The inbox room's sample views, for tools/ui-look: the undo strip part-way through its
// window, with a short and a long sentence, and the language picker with a choice.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneDesign::look {

std::vector<ui::samples::SampleView> inboxSamples();

}  // namespace MarvaneDesign::look
