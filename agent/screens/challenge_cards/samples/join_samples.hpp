#pragma once

// The join flow's samples: the join key in each phase, full and compact, held at moments of
// its motion, for challenge_cards_samples.cpp to list with the room's others.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneChallengeCards::look {

std::vector<ui::samples::SampleView> joinSamples();

}  // namespace MarvaneChallengeCards::look
