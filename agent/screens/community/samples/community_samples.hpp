#pragma once

// Sample pages of the community chrome: the top bar's boards, the feed's chrome board, the
// leaderboard, the community rows and header.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneCommunity {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneCommunity
