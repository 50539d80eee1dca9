#pragma once

// What a horizontal swipe on a community page means: a switch to the other side, a reply to
// the message under the finger, or nothing (it belongs to a scroller, a control, the composer,
// a long press or a vertical scroll); and the arithmetic that finishes a side switch. Pure
// functions of plain values: recognising the gesture and animating the switch are the page's.
//
//   const auto outcome = MVSideSwipeRules::decide(MVSideSwipeRules::Page{}, motion, context);
//   if (const auto* to = std::get_if<MVSideSwipeRules::ToSide>(&outcome)) ...
//   progress->setValue(MVSideSwipeRules::position(target, MVSideSwipeRules::fraction(d, w)));

#include <variant>

namespace MarvaneCommunity::MVSideSwipeRules {

enum class Side { leading, trailing };

// What the touch began on.
struct Replyable {
  bool towardTrailing = false;  // the way the row's reply swipe goes
  friend bool operator==(const Replyable&, const Replyable&) = default;
};
struct Page {
  friend bool operator==(const Page&, const Page&) = default;
};
struct Scroller {
  friend bool operator==(const Scroller&, const Scroller&) = default;
};
struct Control {
  friend bool operator==(const Control&, const Control&) = default;
};
struct Composer {
  friend bool operator==(const Composer&, const Composer&) = default;
};
using Start = std::variant<Replyable, Page, Scroller, Control, Composer>;

// The page's situation.
struct Context {
  Side side = Side::leading;
  bool switchShown = true;
  bool atHome = true;
  bool covered = false;
  bool keyboardUp = false;
  bool rightToLeft = false;
  friend bool operator==(const Context&, const Context&) = default;
};

// The finger so far: `dx` positive to the right on screen, `startX` in the page's space,
// `held` seconds the touch rested before it moved.
struct Motion {
  double dx = 0;
  double dy = 0;
  double startX = 0;
  double held = 0;
  int fingers = 1;
  friend bool operator==(const Motion&, const Motion&) = default;
};

struct ToSide {
  Side side = Side::leading;
  friend bool operator==(const ToSide&, const ToSide&) = default;
};
struct Reply {
  friend bool operator==(const Reply&, const Reply&) = default;
};
struct NoSwipe {
  friend bool operator==(const NoSwipe&, const NoSwipe&) = default;
};
using Outcome = std::variant<ToSide, Reply, NoSwipe>;

inline constexpr double minDistance = 10;  // points the finger must travel across
inline constexpr double dominance = 1.5;   // times the vertical travel
inline constexpr double holdLimit = 0.5;   // seconds: a touch held this long is no swipe
inline constexpr double edgeInset = 24;    // points from x = 0 kept for the system's edge
inline constexpr double commitShare = 0.35;
inline constexpr double flingSpeed = 400;  // points per second

Outcome decide(const Start& start, const Motion& motion, const Context& context);
// Whether a swipe from `start` may switch sides in `context`.
bool canSwitch(const Start& start, const Context& context);
// `value` with its sign turned once for a right-to-left layout and once for the trailing side.
double oriented(double value, Side side, bool rightToLeft);
// The share of `width` travelled, within 0…1; the distance itself on a width of 1 or less.
double fraction(double distance, double width);
// Where a swipe toward `target` stands on the sides' scale, 0 leading and 1 trailing.
double position(Side target, double fraction);
// Whether a released swipe switches: a fling either way decides, else the distance travelled.
bool commits(double distance, double velocity, double width);

}  // namespace MarvaneCommunity::MVSideSwipeRules
