#pragma once

// The pace the stories time a beat's intro lines at: the slower one for a reader who reads,
// the quicker one for one who skims or glances.

#include "agent/kit/onboarding/said_timing.hpp"

namespace MarvaneStories::internal {

inline MarvaneDesign::MVSaidPace saidPaceFor(MarvaneDesign::MVSayPace pace) {
  return pace == MarvaneDesign::MVSayPace::read ? MarvaneDesign::MVSaidPace::moment
                                                : MarvaneDesign::MVSaidPace::brisk;
}

}  // namespace MarvaneStories::internal
