#pragma once

// Sample pages of the streak leaderboard: the podium with none, two and five spots, rows and
// their skeletons, the face stack and the number tiles.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneCommunity {

std::vector<ui::samples::SampleView> streakSamples();

}  // namespace MarvaneCommunity
