/*
 * Decides in a fixed order what a swipe means: first the finger's motion, then where the touch
 * began, then a reply, and last a change of side. The functions below `decide` turn a drag into a
 * position and settle its release.
 */
#include "agent/screens/community/side_swipe_rules.hpp"

#include <algorithm>
#include <cmath>

namespace MarvaneCommunity::MVSideSwipeRules {

namespace {

bool switchAllowed(const Context& c) {
  return c.switchShown && c.atHome && !c.covered && !c.keyboardUp;
}

// The other side shows when the finger drags the current one off toward it.
Outcome sideRule(const Motion& m, const Context& c, bool towardTrailing) {
  if (c.side == Side::trailing) return towardTrailing ? Outcome{ToSide{Side::leading}} : NoSwipe{};
  if (c.rightToLeft && m.startX < edgeInset) return NoSwipe{};
  return towardTrailing ? Outcome{NoSwipe{}} : ToSide{Side::trailing};
}

}  // namespace

Outcome decide(const Start& start, const Motion& m, const Context& c) {
  if (m.fingers != 1) return NoSwipe{};
  // Comparisons with a value that is not a number are false: no swipe.
  if (!(m.held < holdLimit)) return NoSwipe{};
  const double across = std::abs(m.dx);
  // With dx 12 and dy 8 the travel passes the minimum of 10, but 12 is not more than 1.5 times 8,
  // so it is no swipe.
  if (!(across > minDistance) || !(across > dominance * std::abs(m.dy))) return NoSwipe{};
  if (std::holds_alternative<Scroller>(start) || std::holds_alternative<Control>(start) ||
      std::holds_alternative<Composer>(start))
    return NoSwipe{};
  const bool towardTrailing = (m.dx > 0) != c.rightToLeft;
  // This comes before the switch check, so a reply still works while the page is covered or the
  // keyboard is up.
  if (const auto* row = std::get_if<Replyable>(&start);
      row && row->towardTrailing == towardTrailing)
    return Reply{};
  if (!switchAllowed(c)) return NoSwipe{};
  return sideRule(m, c, towardTrailing);
}

bool canSwitch(const Start& start, const Context& context) {
  const bool mayStart =
      std::holds_alternative<Replyable>(start) || std::holds_alternative<Page>(start);
  return mayStart && switchAllowed(context);
}

// On a left-to-right page, -50 on the leading side and 50 on the trailing side both give -50.
double oriented(double value, Side side, bool rightToLeft) {
  double v = value;
  if (rightToLeft) v = -v;
  if (side == Side::trailing) v = -v;
  return v;
}

double fraction(double distance, double width) {
  const double share = width > 1 ? distance / width : distance;
  // A share that is not a number is no travel.
  if (!std::isfinite(share)) return share > 0 ? 1 : 0;
  return std::clamp(share, 0.0, 1.0);
}

double position(Side target, double fraction) {
  return target == Side::trailing ? fraction : 1 - fraction;
}

bool commits(double distance, double velocity, double width) {
  if (velocity >= flingSpeed) return true;
  if (velocity <= -flingSpeed) return false;
  // On a 390-point page this is 136.5 points.
  return distance >= commitShare * width;
}

}  // namespace MarvaneCommunity::MVSideSwipeRules
