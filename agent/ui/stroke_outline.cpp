// A stroke's outline traced as a stroker traces it: along one edge of each line, round its
// end cap, back along the other edge and round its start cap; a closed line's two edges
// apart. Each line's outline is wound one way (a closed line's hole the other), so the
// non-zero rule fills the union of lines that cross.

#include "agent/ui/stroke_outline.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace ui {

namespace {

using StrokePolygon = std::vector<Point>;

struct StrokeLine {
  std::vector<Point> points;
  bool closed = false;
};

Point scaledBy(Point p, double k) { return {p.x * k, p.y * k}; }
double lengthOf(Point p) { return std::hypot(p.x, p.y); }
bool finitePoint(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The path's subpaths as polylines, each closed or open; points that repeat in a row are
// one, so every segment has a direction.
std::vector<StrokeLine> strokeLinesOf(const Path& path, double tolerance) {
  std::vector<StrokeLine> out;
  Path sub;
  bool started = false;
  Point current{}, start{};
  const auto flush = [&](bool closed) {
    if (started) {
      for (auto& poly : sub.flattened(tolerance)) {
        StrokeLine line{.points = {}, .closed = closed};
        for (Point p : poly)
          if (finitePoint(p) && (line.points.empty() || lengthOf(p - line.points.back()) > 1e-9))
            line.points.push_back(p);
        if (closed && line.points.size() > 1 &&
            lengthOf(line.points.back() - line.points.front()) <= 1e-9)
          line.points.pop_back();
        if (!line.points.empty()) out.push_back(std::move(line));
      }
    }
    sub = Path();
    started = false;
  };
  for (const Path::Element& e : path.elements()) {
    if (e.op == Path::Op::move) {
      flush(false);
      sub.moveTo(e.p[0]);
      started = true;
      current = start = e.p[0];
      continue;
    }
    if (e.op == Path::Op::close) {
      flush(true);
      current = start;
      continue;
    }
    if (!started) {
      sub.moveTo(current);
      start = current;
      started = true;
    }
    if (e.op == Path::Op::line) {
      sub.lineTo(e.p[0]);
      current = e.p[0];
    } else if (e.op == Path::Op::quad) {
      sub.quadTo(e.p[0], e.p[1]);
      current = e.p[1];
    } else {
      sub.cubicTo(e.p[0], e.p[1], e.p[2]);
      current = e.p[2];
    }
  }
  flush(false);
  return out;
}

// The dash pattern as alternating on and off lengths, or none when it dashes nothing (no
// entries, a bad one, or a total too small to walk along `length` points of path).
std::vector<double> dashPattern(const StrokeStyle& style, double length) {
  std::vector<double> d = style.dash;
  if (d.empty()) return d;
  double total = 0;
  for (double v : d) {
    if (!std::isfinite(v) || v < 0) return {};
    total += v;
  }
  if (d.size() % 2 == 1) d.insert(d.end(), style.dash.begin(), style.dash.end());
  if (!(total > 0) || length / total > 1e5) return {};
  return d;
}

// The dashes of `lines` as open lines of their own; a dash of no length is a dot.
std::vector<StrokeLine> dashed(const std::vector<StrokeLine>& lines, const StrokeStyle& style) {
  double length = 0;
  for (const StrokeLine& l : lines)
    for (std::size_t i = 1; i < l.points.size(); ++i)
      length += lengthOf(l.points[i] - l.points[i - 1]);
  const std::vector<double> d = dashPattern(style, length);
  if (d.empty()) return lines;
  double total = 0;
  for (double v : d) total += v;
  std::vector<StrokeLine> out;
  for (const StrokeLine& l : lines) {
    std::vector<Point> pts = l.points;
    if (l.closed && pts.size() > 1) pts.push_back(pts.front());
    // Each line starts the pattern afresh at the phase.
    double phase = std::fmod(std::isfinite(style.dashPhase) ? style.dashPhase : 0, total);
    if (phase < 0) phase += total;
    std::size_t index = 0;
    while (phase >= d[index]) {
      phase -= d[index];
      index = (index + 1) % d.size();
    }
    double remaining = d[index] - phase;
    StrokeLine piece;
    const auto on = [&] { return index % 2 == 0; };
    if (on()) piece.points.push_back(pts.front());
    for (std::size_t i = 1; i < pts.size(); ++i) {
      const Point a = pts[i - 1], b = pts[i];
      const double segment = lengthOf(b - a);
      double t = 0;
      while (t < segment) {
        const double step = std::min(remaining, segment - t);
        t += step;
        remaining -= step;
        const Point at = a + scaledBy(b - a, t / segment);
        if (on()) piece.points.push_back(at);
        if (remaining > 0) break;
        if (on()) out.push_back(std::exchange(piece, {}));
        index = (index + 1) % d.size();
        remaining = d[index];
        if (on()) piece.points.push_back(at);
      }
    }
    if (!piece.points.empty()) out.push_back(std::move(piece));
  }
  for (StrokeLine& l : out)
    l.points.erase(std::unique(l.points.begin(), l.points.end(),
                               [](Point a, Point b) { return lengthOf(a - b) <= 1e-9; }),
                   l.points.end());
  return out;
}

// The points of an arc of `radius` about `center` from angle `from` turning `sweep`
// radians, its ends left out, no further than `tolerance` from the circle.
void addArc(StrokePolygon& out, Point center, double radius, double from, double sweep,
            double tolerance) {
  double step = std::numbers::pi / 4;
  if (radius > tolerance) step = std::min(step, 2 * std::acos(1 - tolerance / radius));
  const int steps = std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / step)), 1, 1024);
  for (int i = 1; i < steps; ++i) {
    const double a = from + sweep * i / steps;
    out.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
  }
}

double angleOf(Point v) { return std::atan2(v.y, v.x); }
double crossOf(Point a, Point b) { return a.x * b.y - a.y * b.x; }
double dotOf(Point a, Point b) { return a.x * b.x + a.y * b.y; }

// One side of a stroke: the left edge of `p` (the side its direction turned a quarter
// towards positive angles faces), with the joins at its inner vertices or, closed, at all.
// An outer corner gets the style's join; an inner one meets where the two edges cross, or,
// where they do not (a turn sharper than the segments are long), passes through the vertex.
struct StrokeSide {
  const std::vector<Point>& p;
  bool closed;
  double w;
  const StrokeStyle& style;
  double tolerance;

  std::size_t segments() const { return closed ? p.size() : p.size() - 1; }
  Point dir(std::size_t i) const {
    const Point d = p[(i + 1) % p.size()] - p[i];
    return scaledBy(d, 1 / lengthOf(d));
  }
  Point normal(std::size_t i) const {
    const Point d = dir(i);
    return scaledBy({-d.y, d.x}, w);
  }

  void join(StrokePolygon& out, std::size_t vertex) const {
    const std::size_t m = segments();
    const std::size_t before = (vertex + m - 1) % m, after = vertex % m;
    const Point v = p[vertex], d1 = dir(before), d2 = dir(after);
    const Point n1 = normal(before), n2 = normal(after);
    const double cross = crossOf(d1, d2);
    if (std::abs(cross) < 1e-12 && dotOf(d1, d2) > 0) {
      out.push_back(v + n2);
      return;
    }
    if (cross > 0) {  // this side is the inside of the turn
      const Point a1 = p[before] + n1, b1 = v + n1, a2 = v + n2,
                  b2 = p[(after + 1) % p.size()] + n2;
      const Point r = b1 - a1, q = b2 - a2;
      const double den = crossOf(r, q);
      if (std::abs(den) > 1e-12) {
        const double t = crossOf(a2 - a1, q) / den, u = crossOf(a2 - a1, r) / den;
        if (t >= 0 && t <= 1 && u >= 0 && u <= 1) {
          out.push_back(a1 + scaledBy(r, t));
          return;
        }
      }
      out.insert(out.end(), {b1, v, a2});
      return;
    }
    out.push_back(v + n1);
    const double turn = std::atan2(std::abs(cross), dotOf(d1, d2));
    const double halfCos = std::cos(turn / 2);
    if (style.lineJoin == LineJoin::round) {
      addArc(out, v, w, angleOf(n1), std::atan2(crossOf(n1, n2), dotOf(n1, n2)), tolerance);
    } else if (style.lineJoin == LineJoin::miter && halfCos > 1e-9 &&
               1 / halfCos <= style.miterLimit) {
      const Point mid = n1 + n2;
      if (const double midLength = lengthOf(mid); midLength > 1e-12)
        out.push_back(v + scaledBy(mid, w / (halfCos * midLength)));
    }
    out.push_back(v + n2);
  }

  // The side's points, from the first vertex's edge to the last's.
  void trace(StrokePolygon& out) const {
    if (!closed) out.push_back(p.front() + normal(0));
    for (std::size_t i = closed ? 0 : 1; i < (closed ? p.size() : p.size() - 1); ++i) join(out, i);
    if (!closed) out.push_back(p.back() + normal(segments() - 1));
  }
};

// The cap at `end`, met along `d` with the left edge at `end + n`: from that edge round to
// the right one (which the caller adds).
void addCap(StrokePolygon& out, Point end, Point d, Point n, double w, const StrokeStyle& style,
            double tolerance) {
  if (style.lineCap == LineCap::square) {
    out.push_back(end + n + scaledBy(d, w));
    out.push_back(end - n + scaledBy(d, w));
  } else if (style.lineCap == LineCap::round) {
    addArc(out, end, w, angleOf(n), -std::numbers::pi, tolerance);
  }
}

double signedArea(const StrokePolygon& poly) {
  double a = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Point p = poly[i], q = poly[(i + 1) % poly.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2;
}

// The outline of one line's stroke: an open line's is one polygon round both sides and its
// caps; a closed line's is its two edges, the outer wound as the open ones and the inner
// the other way, so the hole stays open under the non-zero rule.
void addLine(std::vector<StrokePolygon>& out, const StrokeLine& line, double w,
             const StrokeStyle& style, double tolerance) {
  const std::vector<Point>& p = line.points;
  if (p.size() == 1) {
    if (line.closed || style.lineCap == LineCap::butt) return;
    StrokePolygon dot;
    if (style.lineCap == LineCap::round) {
      dot.push_back({p[0].x + w, p[0].y});
      addArc(dot, p[0], w, 0, 2 * std::numbers::pi, tolerance);
    } else {
      dot = {{p[0].x - w, p[0].y - w},
             {p[0].x + w, p[0].y - w},
             {p[0].x + w, p[0].y + w},
             {p[0].x - w, p[0].y + w}};
    }
    out.push_back(std::move(dot));
    return;
  }
  const std::vector<Point> back(p.rbegin(), p.rend());
  const StrokeSide left{p, line.closed, w, style, tolerance};
  const StrokeSide right{back, line.closed, w, style, tolerance};
  if (line.closed) {
    StrokePolygon outer, inner;
    left.trace(outer);
    right.trace(inner);
    if (std::abs(signedArea(outer)) < std::abs(signedArea(inner))) std::swap(outer, inner);
    if (signedArea(outer) < 0) std::reverse(outer.begin(), outer.end());
    if (signedArea(inner) > 0) std::reverse(inner.begin(), inner.end());
    out.push_back(std::move(outer));
    out.push_back(std::move(inner));
    return;
  }
  StrokePolygon poly;
  left.trace(poly);
  addCap(poly, p.back(), left.dir(left.segments() - 1), left.normal(left.segments() - 1), w, style,
         tolerance);
  right.trace(poly);
  addCap(poly, p.front(), right.dir(right.segments() - 1), right.normal(right.segments() - 1), w,
         style, tolerance);
  if (signedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
  out.push_back(std::move(poly));
}

}  // namespace

Path strokeOutline(const Path& path, const StrokeStyle& style, double tolerance) {
  Path out;
  if (!std::isfinite(style.lineWidth) || !(style.lineWidth > 0)) return out;
  tolerance = std::isfinite(tolerance) ? std::max(tolerance, 1e-3) : 0.1;
  const double w = style.lineWidth / 2;
  std::vector<StrokePolygon> polygons;
  for (const StrokeLine& line : dashed(strokeLinesOf(path, tolerance), style))
    addLine(polygons, line, w, style, tolerance);
  for (const StrokePolygon& poly : polygons) {
    if (poly.size() < 3) continue;
    out.moveTo(poly.front());
    for (std::size_t i = 1; i < poly.size(); ++i) out.lineTo(poly[i]);
    out.close();
  }
  return out;
}

Shape StrokedShape(Shape shape, StrokeStyle style) {
  std::string name = "stroked " + shape.name();
  return Shape(std::move(name), [shape = std::move(shape), style = std::move(style)](
                                    const Rect& r) { return strokeOutline(shape.path(r), style); });
}

}  // namespace ui
