/*
 * Keeps a photo covering its crop window by sending each edit through clamp, which limits the zoom
 * first and then the offsets that this zoom allows. The edits compute a raw placement and leave
 * the limits to clamp, and box clamps again before it converts a placement into fractions. Offsets
 * count in window sides and the picture's shorter side is the unit of scale, so the results do not
 * depend on pixel size.
 */
#include "agent/kit/pictures/crop_math.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/content/fractions.hpp"

namespace MarvaneDesign::CropMath {

namespace {

double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

double zoomWithin(double zoom, double fallback) {
  return std::isfinite(zoom) ? std::clamp(zoom, 1.0, maxZoom) : fallback;
}

// The shorter side of a picture that has one: a size that is not finite counts as empty.
double shorterSide(ui::Size s) {
  if (!std::isfinite(s.width) || !std::isfinite(s.height)) return 0;
  const double m = std::min(s.width, s.height);
  return m > 0 ? m : 0;
}

// The quarter after `turns`, read from its two low bits so that a stored count near the
// integer's limit never overflows when a turn is added.
int quarter(int turns) { return turns & 3; }

}  // namespace

ui::Size turnedSize(int turns, ui::Size size) {
  return quarter(turns) % 2 == 1 ? ui::Size{size.height, size.width} : size;
}

// The offset limit is half of what the picture extends beyond the window. For 4000 by 3000 at zoom
// 2, lx = (8000 / 3000 - 1) / 2 = 0.83 and ly = 0.5; at zoom 1, ly is 0 and only sideways movement
// remains.
Placement clamp(const Placement& p, ui::Size image) {
  Placement q{.zoom = zoomWithin(p.zoom, 1), .x = 0, .y = 0, .turns = quarter(p.turns)};
  const ui::Size turned = turnedSize(q.turns, image);
  const double m = shorterSide(turned);
  if (m <= 0) return q;
  const double lx = std::max(0.0, (turned.width * q.zoom / m - 1) / 2);
  const double ly = std::max(0.0, (turned.height * q.zoom / m - 1) / 2);
  q.x = std::clamp(finiteOr(p.x, 0), -lx, lx);
  q.y = std::clamp(finiteOr(p.y, 0), -ly, ly);
  return q;
}

Placement drag(const Placement& p, double dx, double dy, ui::Size image) {
  return clamp({p.zoom, p.x + dx, p.y + dy, p.turns}, image);
}

Placement zoomAbout(const Placement& p, double zoom, ui::Point anchor, ui::Size image) {
  const double z = zoomWithin(zoom, p.zoom);
  // The distance from the anchor to the picture's centre grows by r. From zoom 1 to 2 with anchor
  // 0.5 and x 0, x becomes 0.5 - 2 * 0.5 = -0.5. Near an edge, clamp may still shift the anchor.
  const double r = z / p.zoom;
  return clamp({z, anchor.x - r * (anchor.x - p.x), anchor.y - r * (anchor.y - p.y), p.turns},
               image);
}

Placement turn(const Placement& p, ui::Size image) {
  // With y pointing down, a clockwise turn sends (x, y) to (-y, x). A fourth turn gives 4, which
  // clamp folds back to 0.
  return clamp({p.zoom, -p.y, p.x, quarter(p.turns) + 1}, image);
}

double sliderPosition(double zoom) {
  // Written as a negation so that NaN also lands on 0.
  if (!(zoom > 1)) return 0;
  return clampedFraction(std::log(std::min(zoom, maxZoom)) / std::log(maxZoom));
}

Placement zoomToSlider(const Placement& p, double position, ui::Size image) {
  const double z = zoomWithin(std::pow(maxZoom, clampedFraction(position)), p.zoom);
  // The same as zooming about the window's centre, where the anchor terms vanish.
  const double r = z / p.zoom;
  return clamp({z, r * p.x, r * p.y, p.turns}, image);
}

CropBox box(const Placement& p, ui::Size image) {
  const Placement q = clamp(p, image);
  const ui::Size turned = turnedSize(q.turns, image);
  const double m = shorterSide(turned);
  if (m <= 0) return {.turns = q.turns, .left = 0, .top = 0, .width = 1, .height = 1};
  // The window's side in picture units. For 4000 by 3000 at zoom 2 and no offset, c is 1500, so
  // the box is 0.375 wide and 0.5 high with left at 0.3125 and top at 0.25. A positive x moves the
  // picture right and therefore the box left.
  const double c = m / q.zoom;
  CropBox b{.turns = q.turns,
            .left = 0,
            .top = 0,
            .width = std::min(1.0, c / turned.width),
            .height = std::min(1.0, c / turned.height)};
  // The outer limit keeps left plus width from passing 1 through rounding.
  b.left =
      std::min(std::max(0.0, (turned.width / 2 - q.x * c - c / 2) / turned.width), 1 - b.width);
  b.top =
      std::min(std::max(0.0, (turned.height / 2 - q.y * c - c / 2) / turned.height), 1 - b.height);
  return b;
}

// Turns do not matter here, since swapping the sides leaves the shorter one the same.
double drawScale(const Placement& p, ui::Size image, double side) {
  const double m = shorterSide(image);
  if (m <= 0) return 1;
  return p.zoom * side / m;
}

}  // namespace MarvaneDesign::CropMath
