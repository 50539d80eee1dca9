#pragma once

// Where the growth track draws a fraction and which stop a touch or an adjustment picks. The
// track lays itself out left to right and mirrors by these rules alone, so a right-to-left
// layout reads as the same track turned around.
//
//   const double f = GrowthTrackRules::pickFraction(touch.x, width, direction);
//   if (auto i = GrowthTrackRules::adjustedIndex(track, GrowthTrackRules::Step::increment)) …

#include <functional>
#include <optional>
#include <vector>

#include "agent/ui/geometry.hpp"
#include "agent/ui/text_measurer.hpp"

namespace MarvaneChallengeCards::GrowthTrackRules {

inline constexpr double inset = 22;  // the track's ends stand this far in from the view's
inline constexpr double height = 64;

// The fraction a touch at `x` (from the view's left edge) picks, within 0…1; a view narrower
// than its insets divides by 1 rather than by nothing.
double pickFraction(double x, double width, ui::LayoutDirection direction);
// Where a fraction sits along the view; unclamped, as the thumb follows it. A fraction that is
// not finite sits at the leading end.
double trackX(double fraction, double width, ui::LayoutDirection direction);
// The fill: from the leading end, never negative, none for a fraction that is not finite.
struct Fill {
  double x = inset;
  double width = 0;
};
Fill fill(double fraction, double width, ui::LayoutDirection direction);
// A stop is passed once the fill lies beyond it; one at the fill's end is still ahead.
bool passed(double stopFraction, double fraction);
// The axis a drag keeps to, from its first move: vertical unless clearly sideways.
ui::Axis lockedAxis(ui::Size translation);

enum class Step { increment, decrement };
struct Track {
  const std::vector<int>& stops;
  double fraction = 0;
  std::optional<int> selected;
  const std::function<double(int)>& stopFraction;  // by index
};
// The index an adjustment picks from where the track stands; none when it has no stops.
std::optional<std::size_t> adjustedIndex(const Track& track, Step step);

}  // namespace MarvaneChallengeCards::GrowthTrackRules
