#pragma once

// Samples of the challenge page's views: the winding path of a fortnight, the month cards,
// and the tab pieces the page and the challenge cards share.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneChallengePage {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneChallengePage
