#pragma once

// Where the two texts of a roll stand: the old one slides up and fades out while the new one
// rises from below, passes its place by about 12 % of its height and settles back. Offsets
// are fractions of the layer's own height, positive down.
//
//   const auto at = RollingTextRules::placement(progress);
//   old.offset(0, at.fromOffset * h).opacity(at.fromOpacity) …

#include <optional>
#include <string_view>

namespace MarvaneChallengeCards::RollingTextRules {

struct Placement {
  double fromOffset = 0;  // × height
  double fromOpacity = 1;
  double toOffset = 0;  // × height
  double toOpacity = 1;
};

// Whether anything rolls: a different text before, and a roll not yet done (a progress that
// is not finite counts as done).
bool rolls(std::optional<std::string_view> from, std::string_view to, double progress);
// The overshooting ease: 0 at 0, 1 at 1, about 1.125 near 0.56.
double rollEase(double progress);
Placement placement(double progress);

}  // namespace MarvaneChallengeCards::RollingTextRules
