#pragma once

// The samples of the message action card, its overlay and the pieces round the message list,
// added to the room's samples.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneChat {

std::vector<ui::samples::SampleView> cardSamples();

}  // namespace MarvaneChat
