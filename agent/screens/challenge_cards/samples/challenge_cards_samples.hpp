#pragma once

// The challenge cards' samples, for the gallery and tools/ui-look.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneChallengeCards {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneChallengeCards
