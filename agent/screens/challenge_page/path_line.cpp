/*
 * Turns two points, a look and a progress into a stroked curve. The progress is clamped and the
 * cubic trimmed to that share, then stroked with a colour and a stroke style that two separate
 * switches choose, so a new look needs a case in both.
 */
#include "agent/screens/challenge_page/path_line.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/tokens/challenge_colors.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

const ui::Color& lineInk(MVPathLineLook look) {
  switch (look) {
    case MVPathLineLook::passed:
      return MVChallengeInk::linePassed;
    case MVPathLineLook::seed:
      return MVChallengeInk::lineSeed;
    case MVPathLineLook::muted:
      return MVChallengeInk::lineMuted;
    case MVPathLineLook::ahead:
      break;
  }
  return MVChallengeInk::lineAhead;
}

}  // namespace

ui::Path MVPathLine::curve() const {
  // Both control points lie at half height, each in line with its own end, which makes the ends
  // vertical. From {195, -41} to {243.8, 41} the middle is 0, so the controls are {195, 0} and
  // {243.8, 0}.
  const double middle = (from.y + to.y) / 2;
  ui::Path path;
  path.moveTo(from);
  path.cubicTo({from.x, middle}, {to.x, middle}, to);
  return path;
}

ui::StrokeStyle MVPathLine::strokeOf(MVPathLineLook look) {
  ui::StrokeStyle style{.lineWidth = 7, .lineCap = ui::LineCap::round, .dash = {}};
  switch (look) {
    case MVPathLineLook::passed:
      style.lineWidth = 10;
      break;
    case MVPathLineLook::seed:
      // Round caps add half the width at each end, so at width 7 a dash of 3 looks 10 long and the
      // gap of 12 looks 5.
      style.dash = {3, 12};
      break;
    case MVPathLineLook::ahead:
      style.dash = {2, 14};
      break;
    case MVPathLineLook::muted:
      break;
  }
  return style;
}

ui::View MVPathLine::body(ui::Context&) const {
  // A progress that is no number draws nothing, as 0 does.
  const double drawn = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0;
  if (drawn <= 0) return ui::EmptyView();
  const ui::Path whole = curve();
  const ui::Path shown = drawn < 1 ? whole.trimmed(0, drawn) : whole;
  return ui::stroke(
             ui::PathShape("pathLine",
                           [shown](const ui::Rect& in) {
                             // The curve is only moved to the rectangle's origin, never scaled to
                             // its size.
                             return shown.transformed(ui::Transform::translation(in.x, in.y));
                           }),
             lineInk(look), strokeOf(look))
      .accessibilityHidden();
}

}  // namespace MarvaneChallengePage
