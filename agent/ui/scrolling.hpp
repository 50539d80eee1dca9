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
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "agent/ui/geometry.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace ui {

// Where a scroll view stands: its content's offset (the visible part's origin in the
// content), the content's size, the view's own size, the part of the content in sight, and
// the margins around the content (scrollContentMargins).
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

// Scrolling to a child. Children marked with scrollTarget(id) (and the cells of lazy
// stacks and grids, by their ids) can be brought into view by a ScrollPosition that the
// owner keeps and hands to the scroll views with the scrollPosition modifier; a task or
// an onChange action may ask it:
//
//   auto position = std::make_shared<ui::ScrollPosition>();
//   ui::ScrollView(rows).modifier(ui::scrollPosition(position));
//   position->scrollTo(lastId, ui::UnitPoint::bottom(), ui::Animation::easeOut(0.3));
//
// The target's point at `anchor` comes to rest on the scroll view's point at `anchor` (top:
// its top edge at the view's top; bottom: its bottom edge at the view's bottom; centre:
// middle on middle), as far as the content lets it. Without an animation the view jumps
// there; with one it glides there frame by frame on the motion clock. A request for a
// target that is not there yet waits for it.
class ScrollPosition final : public Observable {
 public:
  struct Request {
    std::uint64_t id = 0;
    UnitPoint anchor = UnitPoint::top();
    std::optional<Animation> animation{};
    std::uint64_t serial = 0;  // counts the requests, so that each is served once
  };
  void scrollTo(std::uint64_t id, UnitPoint anchor = UnitPoint::top(),
                std::optional<Animation> animation = std::nullopt);
  template <class Id>
  requires(!std::is_same_v<Id, std::uint64_t>) void scrollTo(
      const Id& id, UnitPoint anchor = UnitPoint::top(),
      std::optional<Animation> animation = std::nullopt) {
    scrollTo(static_cast<std::uint64_t>(std::hash<Id>{}(id)), anchor, animation);
  }
  const std::optional<Request>& request() const { return request_; }

 private:
  std::optional<Request> request_;
  std::uint64_t serial_ = 0;
};
ViewModifier scrollPosition(std::shared_ptr<ScrollPosition> position);
ViewModifier scrollTarget(std::uint64_t id);
template <class Id>
requires(!std::is_same_v<Id, std::uint64_t>) ViewModifier scrollTarget(const Id& id) {
  return scrollTarget(static_cast<std::uint64_t>(std::hash<Id>{}(id)));
}

// Where a scroll view comes to rest once the wheel stops: anywhere, or with a target's
// leading edge (a child marked scrollTarget, or a lazy cell) on the content's leading
// margin, the nearest one, gliding there over kSnapGlide seconds.
enum class ScrollSnap { none, viewAligned };
ViewModifier scrollSnap(ScrollSnap snap);
inline constexpr double kSnapGlide = 0.25;
// How long after its last wheel event a scroll view or a feed counts the wheel as still
// (it snaps, it stops tracking).
inline constexpr double kWheelQuiet = 0.2;
// Room around the content inside scroll views, scrolled with it: a carousel's first card
// rests `leading` points in; view-aligned snapping lines targets up on that margin.
ViewModifier scrollContentMargins(EdgeInsets margins);
// The offset a view-aligned scroll view rests at from `offset`: the target start (from the
// content's start) nearest to the snap line `margin` points into the view, kept within
// [0, maxOffset]; `offset` itself when there are no targets.
double viewAlignedRest(double offset, const std::vector<double>& starts, double margin,
                       double maxOffset);

}  // namespace ui
