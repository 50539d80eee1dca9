/*
 * Joins neighbouring points with curves, each solid or dotted by its entry in a list that solidFor
 * derives from the lesson states.
 */
#include "agent/screens/learn/path_road.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/learn/internal/strokes.hpp"

namespace MarvaneLearn {

using namespace MarvaneDesign;

// For read, read, next, upcoming the result is true, true, false, false.
std::vector<bool> MVPathRoad::solidFor(const std::vector<MVLessonStone::State>& states) {
  using State = MVLessonStone::State;
  std::vector<bool> out(states.size(), false);
  // Adding to i, not subtracting from the unsigned size, keeps an empty list from wrapping round
  // to a huge bound.
  for (std::size_t i = 0; i + 1 < states.size(); ++i)
    out[i] =
        states[i] == State::read && (states[i + 1] == State::read || states[i + 1] == State::next);
  return out;
}

namespace {

ui::Shape roadCurve(ui::Point from, ui::Point to) {
  return ui::PathShape("road", [from, to](const ui::Rect& r) {
    const ui::Point p0{r.x + from.x, r.y + from.y};
    const ui::Point p1{r.x + to.x, r.y + to.y};
    // Both control points lie at mid height, straight below or above their ends, which makes the
    // curve upright there. From (20, 0) to (80, 100) they are (20, 50) and (80, 50).
    const double m = (p0.y + p1.y) / 2;
    ui::Path path;
    path.moveTo(p0);
    path.cubicTo({p0.x, m}, {p1.x, m}, p1);
    return path;
  });
}

ui::View roadSegment(ui::Point from, ui::Point to, bool solid, double width) {
  if (solid)
    return ui::stroke(roadCurve(from, to), MVColor::brand,
                      internal::strokeOf(width, ui::LineCap::round))
        .accessibilityIdentifier("road-solid");
  // A 0.1 dash with round caps shows as a dot about as wide as the road.
  return ui::stroke(roadCurve(from, to), MVColor::line,
                    internal::strokeOf(width, ui::LineCap::round, {0.1, 2.8 * width}))
      .accessibilityIdentifier("road-dotted");
}

}  // namespace

ui::View MVPathRoad::body(ui::Context&) const {
  std::vector<ui::View> segments;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    if (!points[i] || !points[i + 1]) continue;
    // A solid list shorter than the points leaves the remaining segments dotted.
    segments.push_back(
        roadSegment(*points[i], *points[i + 1], i < solid.size() && solid[i], width));
  }
  return ui::ZStack(ui::Alignment::topLeading(), std::move(segments)).accessibilityHidden();
}

}  // namespace MarvaneLearn
