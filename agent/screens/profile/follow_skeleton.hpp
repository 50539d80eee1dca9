#pragma once

// Placeholders of a loading list of people: a follow button's face, and a person row (an
// avatar circle over two bars whose widths the seed picks, any seed, negative ones too). Both
// pulse and read as "Loading".
//
//   MVFollowButtonSkeleton{.size = MVFollowButton::Size::small}
//   MVPersonRowSkeleton{.seed = index}

#include "agent/screens/profile/follow_button.hpp"

namespace MarvaneProfile {

struct MVFollowButtonSkeleton {
  MVFollowButton::Size size = MVFollowButton::Size::large;

  ui::View body(ui::Context& ctx) const;
};

// The bar widths of the skeleton row for a seed: its value modulo 4 (3 for −1) picks them.
struct MVSkeletonBars {
  double name;
  double line;
};
MVSkeletonBars skeletonBars(long long seed);

// The skeleton row, built as ui::View(mvPersonRowSkeleton(seed)).
ui::View mvPersonRowSkeleton(long long seed);

}  // namespace MarvaneProfile
