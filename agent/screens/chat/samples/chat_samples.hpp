#pragma once

// Sample views of the chat room: the voice-note bubble in each of its states, over a player
// whose engine stands still at a given place.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneChat {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneChat
