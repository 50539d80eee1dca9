#pragma once

// The challenge list's samples: identity rows, pills, faces, the active and upcoming cards and
// the finished rows, for challenge_cards_samples.cpp to list with the room's others.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneChallengeCards::look {

std::vector<ui::samples::SampleView> listSamples();

}  // namespace MarvaneChallengeCards::look
