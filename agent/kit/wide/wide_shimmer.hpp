#pragma once

// What a wide screen shows while its content loads:
// - mvWideShimmer: a soft band of light sweeping left to right over the drawn parts of a
//   placeholder. Every shimmering view follows one clock and the window's coordinates, so
//   one band passes over all of them in turn. No band while the view is not in front or
//   with reduce motion; under a frozen moment (MVChallengeFrozenKey) the band stands where
//   the clock puts it then.
// - mvSkeletonLoading: the shimmer in the wide layout, a slow pulse on the phone layout;
//   either way the block reads as one element labelled "Loading".
// - mvWideAppearsAfter: keeps its content invisible (holding its place) until a delay has
//   passed since it appeared, then shows it at once; each new appearance waits again.
// - mvWideOnlyAppearsAfter: a quarter-second mvWideAppearsAfter in the wide layout only.
//
//   mvWideOnlyAppearsAfter(mvSkeletonLoading(
//       ui::fill(ui::RoundedRectangle(12), skeletonFill(MVLayout::wide)).frame(240, 18)))

#include <optional>

#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// The width of the main screen in points, which the sweep crosses; the agent's root writes
// it from its display. Unwritten, the sweep takes a screen of 1600 points.
struct mvWideScreenWidth {
  using Value = std::optional<double>;
  static Value defaultValue() { return std::nullopt; }
};

namespace MVWideShimmer {
inline constexpr double kBandWidth = 700;
inline constexpr double kCycle = 1.8;      // seconds
inline constexpr double kSweep = 0.72;     // of the cycle; the band rests beyond after
inline constexpr double kNoScreen = 1600;  // points, when there is no main screen
// The band's left edge in window points at `t` (seconds since 2001) on a screen `width`
// points wide: a smoothstep from −700 to the width over the sweep, then resting there.
double bandX(double t, double width);
// The band's colour for the appearance: white at 7.5 % in dark, 75 % in light.
ui::Color bandColor(ui::ColorScheme scheme);
}  // namespace MVWideShimmer

ui::View mvWideShimmer(ui::View content);
ui::View mvSkeletonLoading(ui::View content);
ui::View mvWideAppearsAfter(ui::View content, double delay);
ui::View mvWideOnlyAppearsAfter(ui::View content);

// The fill of a skeleton block: the shimmer ground on wide pages, the sunken one on phones.
const ui::Color& skeletonFill(MVLayout layout);

}  // namespace MarvaneDesign
