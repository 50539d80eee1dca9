#pragma once

// A thin bar of how a challenge's group splits: those standing (green), those on seeds
// (bronze) and the quiet ones (grey), each at least 8 points wide, 3 apart, cut at the
// trailing end when the small ones push past the width. Hidden from accessibility.
//
//   MVCohortBar{.standing = 12, .seeds = 3, .quiet = 5}

#include <vector>

#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVCohortBar {
  int standing = 0;
  int seeds = 0;
  int quiet = 0;  // numbers below 1 draw no segment

  struct Segment {
    ui::Color color;
    double width = 0;
  };
  // The segments in `width`, in order; sums are taken in doubles, so no count overflows.
  std::vector<Segment> segments(double width) const;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
