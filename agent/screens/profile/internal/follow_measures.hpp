#pragma once

// The follow button's measures at each of its two sizes, shared with its skeleton.

#include "agent/screens/profile/follow_button.hpp"
#include "agent/ui/font.hpp"

namespace MarvaneProfile::internal {

struct FollowMeasures {
  double symbol, gap, font;
  ui::TextStyle relativeTo;
  double padding, faceHeight, radius, depth, skeletonWidth;
};

inline const FollowMeasures& followMeasures(MVFollowButton::Size size) {
  static constexpr FollowMeasures kLarge{17, 8, 16, ui::TextStyle::headline, 20, 48, 16, 4, 0};
  static constexpr FollowMeasures kSmall{13, 4, 13, ui::TextStyle::subheadline, 10, 32, 12, 3, 92};
  return size == MVFollowButton::Size::large ? kLarge : kSmall;
}

}  // namespace MarvaneProfile::internal
