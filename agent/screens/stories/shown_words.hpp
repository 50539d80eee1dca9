#pragma once

// The narration a story shows at a moment: the spoken lines at their clock and the heading,
// revealed word by word on its own clock or shown whole. Both stories make it, and a new play
// keeps the old one's as the words that fade out.

#include <optional>
#include <vector>

#include "agent/kit/onboarding/said_timing.hpp"

namespace MarvaneStories {

struct MVShownWords {
  std::vector<MarvaneDesign::MVSaid> said;
  double saidT = 0;
  MarvaneDesign::MVSaid heading;
  std::optional<double> headT{};  // none: the heading shows whole
  friend bool operator==(const MVShownWords&, const MVShownWords&) = default;
};

}  // namespace MarvaneStories
