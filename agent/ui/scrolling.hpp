#pragma once

// Scroll views: what they tell their views (their geometry), how they show where they are
// (indicators), how the wheel and the touchpad move them, and how a drag's end is foretold.
//
//   ui::ScrollView(rows)
//       .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::visible))
//       .modifier(ui::onScrollGeometryChange(
//           [](const ui::ScrollGeometry& g) { return g.visibleRect.minY() > 0.5; },
//           [shadow](bool, bool scrolled) { shadow.set(scrolled); }));
//
// The window host delivers the wheel to InputRouter::scroll (input.hpp): the innermost
// scroll view under the pointer whose content is longer than itself along the wheel's main
// axis moves by the wheel's distance, kept between the content's start and its end. Scroll
// views do not bounce: they stop at either end.
//
// Indicators are thin capsules along the trailing edge (vertical views) or the bottom edge
// (horizontal views), as long as the share of the content in sight and placed as far
// along as the view is scrolled. Automatic ones show when the wheel moves the view, stay
// for kIndicatorShown seconds on the motion clock, then fade out over kIndicatorFade
// seconds; without a motion clock they do not show.

#include <cmath>
#include <functional>
#include <type_traits>

#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace ui {

// Where a scroll view stands: its content's offset (the visible part's origin in the
// content), the content's size, the view's own size, the part of the content in sight, and
// the insets around the content (none: nothing here insets a scroll view's content).
struct ScrollGeometry {
  Point contentOffset{};
  Size contentSize{};
  Size containerSize{};
  Rect visibleRect{};
  EdgeInsets contentInsets{};
  friend bool operator==(const ScrollGeometry&, const ScrollGeometry&) = default;
};

// Calls `action` with the geometry before and after whenever a scroll view inside the
// modified view (the first one, in tree order) changes its geometry: scrolled, resized,
// or its content grew. Its first layout counts as a change from an empty geometry. The
// action runs once the views are built, so it may change state.
ViewModifier onScrollGeometryChange(
    std::function<void(const ScrollGeometry& before, const ScrollGeometry& after)> action);

// Watches one value made from the geometry: `action` gets the value before and after
// whenever it changes (by ==).
template <class Of, class Action>
requires std::equality_comparable<std::invoke_result_t<Of, const ScrollGeometry&>> ViewModifier
onScrollGeometryChange(Of of, Action action) {
  return onScrollGeometryChange([of = std::move(of), action = std::move(action)](
                                    const ScrollGeometry& before, const ScrollGeometry& after) {
    auto a = of(before), b = of(after);
    if (!(a == b)) action(a, b);
  });
}

// When scroll views inside the modified view show their indicators: while they scroll
// (automatic), whenever their content is longer than they are (visible), or never.
enum class ScrollIndicatorVisibility { automatic, visible, hidden };
ViewModifier scrollIndicators(ScrollIndicatorVisibility visibility);

// Scroll views inside the modified view draw their content beyond their bounds when
// `disabled`, rather than clipping it.
ViewModifier scrollClipDisabled(bool disabled = true);

inline constexpr double kIndicatorShown = 0.8;  // seconds an indicator stays after scrolling
inline constexpr double kIndicatorFade = 0.3;   // seconds it takes to fade out
inline constexpr double kIndicatorWidth = 5;    // thickness of the capsule
inline constexpr double kIndicatorInset = 2;    // from the view's edges
inline constexpr double kIndicatorMinLength = 20;
// The distance one step of a mouse wheel scrolls; a touchpad's smooth deltas count in the
// same steps.
inline constexpr double kPointsPerWheelStep = 40;

// Where the indicator of a scroll view with frame `view` along `axis` goes, for content of
// length `contentLength` scrolled `offset` points; none when the content fits.
std::optional<Rect> scrollIndicatorFrame(Rect view, Axis axis, double contentLength, double offset);
// How opaque an automatic indicator is `since` seconds after the view last scrolled.
double scrollIndicatorOpacity(double since);

// A drag's prediction: where the pointer would come to rest if it carried on at its
// release velocity (points per second) and slowed at a constant kDragDeceleration along
// its path. The distance left is v² / (2 · kDragDeceleration), in the direction of travel.
inline constexpr double kDragDeceleration = 2000;  // points per second squared
Point predictedDragEnd(Point location, Point velocity);

}  // namespace ui
