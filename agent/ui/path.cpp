/*
 * Records outlines as lists of drawing elements, then measures, hit-tests, trims and reshapes
 * them. The drawing methods append elements and keep the current point and the start of the open
 * subpath in step with them, and the rectangle, ellipse and arc builders go through those same
 * methods. Hit testing and trimming don't solve curves: they flatten the outline to polylines
 * first and work on straight segments. A shape is a function from a rectangle to such an outline,
 * with an inset applied before the function runs and a trim after it.
 */
#include "agent/ui/path.hpp"

#include <cmath>
#include <numbers>

namespace ui {

namespace {
constexpr double kKappa = 0.5522847498307936;  // cubic approximating a quarter circle

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
double dist(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Appends the curve's points after p0, which the caller must already have in `out`. The depth
// limit caps one curve at 8192 segments however small the tolerance.
void flattenCubic(Point p0, Point p1, Point p2, Point p3, double tol, std::vector<Point>& out,
                  int depth = 0) {
  // A cubic whose control points sit at the thirds of its chord is the chord itself. The curve
  // strays from the chord by at most three quarters of the larger offset measured here, so
  // stopping at `tol` keeps the error within it.
  double d = std::max(dist(p1, lerp(p0, p3, 1.0 / 3)), dist(p2, lerp(p0, p3, 2.0 / 3)));
  if (d <= tol || depth > 12) {
    out.push_back(p3);
    return;
  }
  // Halves the curve by repeated midpoints (de Casteljau). `m` lies on the curve and ends one half
  // and starts the other; the first half goes first so that points come out in drawing order.
  Point a = lerp(p0, p1, 0.5), b = lerp(p1, p2, 0.5), c = lerp(p2, p3, 0.5);
  Point ab = lerp(a, b, 0.5), bc = lerp(b, c, 0.5), m = lerp(ab, bc, 0.5);
  flattenCubic(p0, a, ab, m, tol, out, depth + 1);
  flattenCubic(m, bc, c, p3, tol, out, depth + 1);
}
}  // namespace

void Path::moveTo(Point p) {
  elements_.push_back({Op::move, {p}});
  current_ = start_ = p;
}
void Path::lineTo(Point p) {
  elements_.push_back({Op::line, {p}});
  current_ = p;
}
void Path::quadTo(Point c, Point e) {
  elements_.push_back({Op::quad, {c, e}});
  current_ = e;
}
void Path::cubicTo(Point c1, Point c2, Point e) {
  elements_.push_back({Op::cubic, {c1, c2, e}});
  current_ = e;
}
void Path::close() {
  elements_.push_back({Op::close, {}});
  current_ = start_;
}

// Runs clockwise on screen, as addEllipse does. Under the non-zero rule one nested in the other
// therefore leaves no hole; that takes `evenOdd`.
void Path::addRect(const Rect& r) {
  moveTo({r.minX(), r.minY()});
  lineTo({r.maxX(), r.minY()});
  lineTo({r.maxX(), r.maxY()});
  lineTo({r.minX(), r.maxY()});
  close();
}

void Path::addEllipse(const Rect& r) {
  double rx = r.width / 2, ry = r.height / 2, cx = r.midX(), cy = r.midY();
  double kx = rx * kKappa, ky = ry * kKappa;
  moveTo({cx + rx, cy});
  cubicTo({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry});
  cubicTo({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy});
  cubicTo({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry});
  cubicTo({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy});
  close();
}

void Path::addLines(const std::vector<Point>& points) {
  for (std::size_t i = 0; i < points.size(); ++i) i == 0 ? moveTo(points[i]) : lineTo(points[i]);
}

// Whole turns are added until the sweep has the sign of the direction asked for: clockwise from
// 3π/2 to 0 starts as -3π/2 and becomes π/2. A sweep that already has the right sign is kept, even
// beyond a full turn.
void Path::addArc(Point c, double radius, double a0, double a1, bool clockwise) {
  double sweep = a1 - a0;
  constexpr double twoPi = 2 * std::numbers::pi;
  if (clockwise) {
    while (sweep < 0) sweep += twoPi;
  } else {
    while (sweep > 0) sweep -= twoPi;
  }
  Point first{c.x + radius * std::cos(a0), c.y + radius * std::sin(a0)};
  // On a path that already has elements the arc is joined to them by a straight line.
  empty() ? moveTo(first) : lineTo(first);
  // One cubic for each quarter turn or part of one. The small subtraction keeps rounding from
  // splitting an exact quarter in two, and a zero sweep still gets one segment, so `step` never
  // divides by zero.
  int segments =
      std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-9)));
  double step = sweep / segments;
  // Handle length along the tangent; for a quarter turn it equals kKappa times the radius. It
  // takes the sign of `step`, which turns the handles round for counterclockwise arcs.
  double k = 4.0 / 3.0 * std::tan(step / 4) * radius;
  for (int i = 0; i < segments; ++i) {
    double s = a0 + step * i, e = s + step;
    Point p0{c.x + radius * std::cos(s), c.y + radius * std::sin(s)};
    Point p3{c.x + radius * std::cos(e), c.y + radius * std::sin(e)};
    cubicTo({p0.x - k * std::sin(s), p0.y + k * std::cos(s)},
            {p3.x + k * std::sin(e), p3.y - k * std::cos(e)}, p3);
  }
}

// No line joins the two outlines, and the fill rule stays this path's own.
void Path::addPath(const Path& other) {
  for (const auto& e : other.elements_) elements_.push_back(e);
  current_ = other.current_;
  start_ = other.start_;
}

Rect Path::bounds() const {
  bool any = false;
  double l = 0, t = 0, r = 0, b = 0;
  // The first point seeds the box, so that it isn't stretched to the origin. A path without points
  // gives a zero rectangle.
  auto add = [&](Point p) {
    if (!any) {
      l = r = p.x;
      t = b = p.y;
      any = true;
    }
    l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
  };
  for (const auto& e : elements_) {
    // Counts the points the element uses; its spare slots hold zeros that would pull the origin
    // into the box.
    int n = e.op == Op::close ? 0 : e.op == Op::quad ? 2 : e.op == Op::cubic ? 3 : 1;
    for (int i = 0; i < n; ++i) add(e.p[i]);
  }
  return {l, t, r - l, b - t};
}

Path Path::transformed(const Transform& t) const {
  Path out = *this;
  for (auto& e : out.elements_)
    for (auto& p : e.p) p = t.apply(p);
  out.current_ = t.apply(current_);
  out.start_ = t.apply(start_);
  return out;
}

// Each move opens a polyline; drawing before any move starts from the origin. A close appends the
// start point, so closed outlines end where they began.
std::vector<std::vector<Point>> Path::flattened(double tol) const {
  std::vector<std::vector<Point>> polys;
  Point cur{}, start{};
  for (const auto& e : elements_) {
    switch (e.op) {
      case Op::move:
        polys.push_back({e.p[0]});
        cur = start = e.p[0];
        break;
      case Op::line:
        if (polys.empty()) polys.push_back({cur});
        polys.back().push_back(e.p[0]);
        cur = e.p[0];
        break;
      case Op::quad: {
        if (polys.empty()) polys.push_back({cur});
        // Raises the quadratic to the identical cubic: from (0,0) by control (3,3) to (6,0), the
        // controls become (2,2) and (4,2).
        Point c1 = lerp(cur, e.p[0], 2.0 / 3), c2 = lerp(e.p[1], e.p[0], 2.0 / 3);
        flattenCubic(cur, c1, c2, e.p[1], tol, polys.back());
        cur = e.p[1];
        break;
      }
      case Op::cubic:
        if (polys.empty()) polys.push_back({cur});
        flattenCubic(cur, e.p[0], e.p[1], e.p[2], tol, polys.back());
        cur = e.p[2];
        break;
      case Op::close:
        if (!polys.empty()) polys.back().push_back(start);
        cur = start;
        break;
    }
  }
  return polys;
}

bool Path::contains(Point p) const {
  // Every polyline counts as closed when filled; a ray to the right crosses its edges.
  int winding = 0, crossings = 0;
  for (const auto& poly : flattened(0.05)) {
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const Point a = poly[i], b = poly[(i + 1) % poly.size()];
      // An edge counts when just one end is at or above the ray's height. A vertex on the ray is
      // thus not counted twice, and level edges are skipped before the division below.
      if ((a.y <= p.y) == (b.y <= p.y)) continue;
      const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (x <= p.x) continue;
      ++crossings;
      winding += b.y > a.y ? 1 : -1;
    }
  }
  // Inside two nested outlines of the same direction, winding is 2 and crossings are 2: filled by
  // non-zero, empty by even-odd.
  return evenOdd ? crossings % 2 == 1 : winding != 0;
}

Path Path::trimmed(double from, double to) const {
  from = std::clamp(from, 0.0, 1.0);
  to = std::clamp(to, 0.0, 1.0);
  Path out;
  if (to <= from) return out;
  auto polys = flattened(0.05);
  double total = 0;
  for (const auto& poly : polys)
    for (std::size_t i = 1; i < poly.size(); ++i) total += dist(poly[i - 1], poly[i]);
  // Distances run through all polylines in turn, without the gaps between them. A 10 by 10
  // rectangle trimmed from 0 to 0.5 keeps 20 of 40: its top and right edges.
  double a = from * total, b = to * total, walked = 0;
  for (const auto& poly : polys) {
    bool drawing = false;
    for (std::size_t i = 1; i < poly.size(); ++i) {
      double len = dist(poly[i - 1], poly[i]);
      double s = walked, e = walked + len;
      walked = e;
      if (len == 0 || e < a || s > b) continue;
      Point p0 = lerp(poly[i - 1], poly[i], std::max(0.0, (a - s) / len));
      Point p1 = lerp(poly[i - 1], poly[i], std::min(1.0, (b - s) / len));
      if (!drawing) out.moveTo(p0);
      drawing = true;
      out.lineTo(p1);
    }
  }
  return out;
}

Path roundedRectPath(const Rect& r, CornerRadii radii, RoundedCornerStyle style) {
  Path p;
  p.reserve(17);  // at most four elements a corner, and the close
  // Half the shorter side, so that neighbouring corners can't overlap. At 100 by 40 it is 20: a
  // continuous radius of 10 needs 15.3 and fits, while 14 needs 21.4 and is drawn circular.
  double limit = std::min(r.width, r.height) / 2;
  // A radius that is no number is none; an infinite one is as round as the rectangle allows.
  auto clampR = [&](double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, limit); };
  double tl = clampR(radii.topLeading), tr = clampR(radii.topTrailing);
  double br = clampR(radii.bottomTrailing), bl = clampR(radii.bottomLeading);
  // Continuous corners spread each corner over 1.52866 radii of the edge; where the edge
  // is too short for that, the corner falls back to a circular one.
  constexpr double kSpread = 1.52866;
  auto continuous = [&](double v) {
    return style == RoundedCornerStyle::continuous && v * kSpread <= limit;
  };

  // Each corner is drawn in a local frame: `o` the corner point, `u` the direction of
  // travel along the incoming edge, `v` along the outgoing one; at(a, b) lies a back
  // along the incoming edge and b along the outgoing one.
  auto corner = [&](Point o, Point u, Point v, double rad, bool first) {
    // For the top right corner at (100,0), at(10, 0) is (90,0) and at(0, 10) is (100,10).
    auto at = [&](double a, double b) {
      return Point{o.x - u.x * a + v.x * b, o.y - u.y * a + v.y * b};
    };
    if (rad <= 0) {
      first ? p.moveTo(o) : p.lineTo(o);
      return;
    }
    if (!continuous(rad)) {
      first ? p.moveTo(at(rad, 0)) : p.lineTo(at(rad, 0));
      p.cubicTo(at(rad * (1 - kKappa), 0), at(0, rad * (1 - kKappa)), at(0, rad));
      return;
    }
    // Offsets in radii. The list reads the same backwards with a and b swapped, which keeps the
    // corner symmetric, so change these numbers in pairs.
    auto q = [&](double a, double b) { return at(a * rad, b * rad); };
    first ? p.moveTo(q(kSpread, 0)) : p.lineTo(q(kSpread, 0));
    p.cubicTo(q(1.08849, 0), q(0.86840, 0), q(0.63149, 0.07491));
    p.cubicTo(q(0.37282, 0.16906), q(0.16906, 0.37282), q(0.07491, 0.63149));
    p.cubicTo(q(0, 0.86840), q(0, 1.08849), q(0, kSpread));
  };
  // Clockwise on screen from the top-left corner.
  corner({r.minX(), r.minY()}, {0, -1}, {1, 0}, tl, true);
  corner({r.maxX(), r.minY()}, {1, 0}, {0, 1}, tr, false);
  corner({r.maxX(), r.maxY()}, {0, 1}, {-1, 0}, br, false);
  corner({r.minX(), r.maxY()}, {-1, 0}, {0, -1}, bl, false);
  p.close();
  return p;
}

Path Shape::path(const Rect& r) const {
  // The outline is rebuilt for the smaller box rather than scaled, so a fixed corner radius stays
  // as given.
  Rect box = inset_ != 0 ? r.insetBy(inset_, inset_) : r;
  Path p = fn_(box);
  if (trimFrom_ > 0 || trimTo_ < 1) return p.trimmed(trimFrom_, trimTo_);
  return p;
}

// Insets add up: 2 and then 3 gives 5. A later trim instead replaces the earlier one.
Shape Shape::inset(double amount) const {
  Shape s = *this;
  s.inset_ += amount;
  return s;
}

Shape Shape::trim(double from, double to) const {
  Shape s = *this;
  s.trimFrom_ = from;
  s.trimTo_ = to;
  return s;
}

Shape Rectangle() {
  return Shape("rectangle", [](const Rect& r) {
    Path p;
    p.addRect(r);
    return p;
  });
}

Shape RoundedRectangle(double cornerRadius, RoundedCornerStyle style) {
  return UnevenRoundedRectangle(CornerRadii::all(cornerRadius), style);
}

Shape UnevenRoundedRectangle(CornerRadii radii, RoundedCornerStyle style) {
  // Radii are limited each time a path is made, so one shape serves rectangles of different sizes.
  return Shape("roundedRectangle",
               [radii, style](const Rect& r) { return roundedRectPath(r, radii, style); });
}

Shape Capsule(RoundedCornerStyle) {
  // The ends of a capsule are half circles whatever the corner style: a continuous
  // corner cannot spread further than the half height.
  return Shape("capsule", [](const Rect& r) {
    return roundedRectPath(r, CornerRadii::all(std::min(r.width, r.height) / 2),
                           RoundedCornerStyle::circular);
  });
}

Shape Circle() {
  return Shape("circle", [](const Rect& r) {
    // Centred on the shorter side: in 100 by 40 the circle is 40 wide and starts 30 from the left.
    double d = std::min(r.width, r.height);
    Path p;
    p.addEllipse({r.midX() - d / 2, r.midY() - d / 2, d, d});
    return p;
  });
}

Shape Ellipse() {
  return Shape("ellipse", [](const Rect& r) {
    Path p;
    p.addEllipse(r);
    return p;
  });
}

Shape PathShape(std::string name, Shape::PathFn fn) {
  return Shape(std::move(name), std::move(fn));
}

}  // namespace ui
