#pragma once

// The join and create flows' samples: the join key in each phase, full and compact, held at
// moments of its motion, and the name field, for challenge_cards_samples.cpp to list.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneChallengeCards::look {

std::vector<ui::samples::SampleView> joinSamples();

}  // namespace MarvaneChallengeCards::look
