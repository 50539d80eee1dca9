#pragma once

// The strip of big numbers under the desktop challenge page's head, with the caller's status
// pill at its right end: one row when it fits the width offered, else the stats over the pill.
//
//   MVWideChallengeStatus{.stats = {MVWideBigStat{.value = "12", .line = "days clean"},
//                                   MVWideBigStat{.value = "3", .line = "seeds left"}},
//                         .trailing = MVWideStatusPill{.text = "On track",
//                                                      .tone = MVWideStatusPill::Tone::leaf}}

#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideChallengeStatus {
  std::vector<ui::View> stats{};
  ui::View trailing{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
