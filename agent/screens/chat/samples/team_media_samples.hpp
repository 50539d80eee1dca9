#pragma once

// The samples of the team's media: its strip in each state, the grid with each footer, and
// the grid's two stand-ins, added to the room's samples.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneChat {

std::vector<ui::samples::SampleView> teamMediaSamples();

}  // namespace MarvaneChat
