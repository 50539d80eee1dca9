#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace ui {

// Lengths are points, as the views are written in; the renderer scales to pixels.
inline constexpr double infinity = std::numeric_limits<double>::infinity();

enum class Axis { horizontal, vertical };

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
  Point operator+(Point o) const { return {x + o.x, y + o.y}; }
  Point operator-(Point o) const { return {x - o.x, y - o.y}; }
};

struct Size {
  double width = 0;
  double height = 0;
  friend bool operator==(const Size&, const Size&) = default;
  double along(Axis a) const { return a == Axis::horizontal ? width : height; }
  double across(Axis a) const { return a == Axis::horizontal ? height : width; }
  static Size onAxis(Axis a, double along, double across) {
    return a == Axis::horizontal ? Size{along, across} : Size{across, along};
  }
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;

  Rect() = default;
  Rect(double x, double y, double w, double h) : x(x), y(y), width(w), height(h) {}
  Rect(Point origin, Size size)
      : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

  Point origin() const { return {x, y}; }
  Size size() const { return {width, height}; }
  double minX() const { return x; }
  double minY() const { return y; }
  double maxX() const { return x + width; }
  double maxY() const { return y + height; }
  double midX() const { return x + width / 2; }
  double midY() const { return y + height / 2; }
  bool contains(Point p) const { return p.x >= x && p.x < maxX() && p.y >= y && p.y < maxY(); }
  Rect insetBy(double dx, double dy) const {
    return {x + dx, y + dy, std::max(0.0, width - 2 * dx), std::max(0.0, height - 2 * dy)};
  }
  Rect offsetBy(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
  Rect unionWith(const Rect& o) const {
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(maxX(), o.maxX()) - l, std::max(maxY(), o.maxY()) - t};
  }
};

// Insets per edge. Leading and trailing follow the layout direction: the layer lays
// out left to right and mirrors whole containers for right-to-left.
struct EdgeInsets {
  double top = 0;
  double leading = 0;
  double bottom = 0;
  double trailing = 0;
  friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
  static EdgeInsets all(double v) { return {v, v, v, v}; }
  static EdgeInsets symmetric(double horizontal, double vertical) {
    return {vertical, horizontal, vertical, horizontal};
  }
};

// A size offered to a view by its parent. An absent dimension asks for the view's
// ideal size along it; zero asks for its minimum and infinity for its maximum.
struct ProposedSize {
  std::optional<double> width;
  std::optional<double> height;
  friend bool operator==(const ProposedSize&, const ProposedSize&) = default;

  static ProposedSize unspecified() { return {}; }
  static ProposedSize zero() { return {0.0, 0.0}; }
  static ProposedSize infinite() { return {infinity, infinity}; }
  static ProposedSize exactly(Size s) { return {s.width, s.height}; }

  std::optional<double> along(Axis a) const { return a == Axis::horizontal ? width : height; }
  std::optional<double> across(Axis a) const { return a == Axis::horizontal ? height : width; }
  static ProposedSize onAxis(Axis a, std::optional<double> along, std::optional<double> across) {
    return a == Axis::horizontal ? ProposedSize{along, across} : ProposedSize{across, along};
  }
  // Unspecified dimensions replaced, as views that have no ideal size of their own do.
  Size replacingUnspecified(Size by = {10, 10}) const {
    return {width.value_or(by.width), height.value_or(by.height)};
  }
};

// A point in a rectangle in unit coordinates: (0, 0) top leading, (1, 1) bottom trailing.
struct UnitPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const UnitPoint&, const UnitPoint&) = default;
  static constexpr UnitPoint topLeading() { return {0, 0}; }
  static constexpr UnitPoint top() { return {0.5, 0}; }
  static constexpr UnitPoint topTrailing() { return {1, 0}; }
  static constexpr UnitPoint leading() { return {0, 0.5}; }
  static constexpr UnitPoint center() { return {0.5, 0.5}; }
  static constexpr UnitPoint trailing() { return {1, 0.5}; }
  static constexpr UnitPoint bottomLeading() { return {0, 1}; }
  static constexpr UnitPoint bottom() { return {0.5, 1}; }
  static constexpr UnitPoint bottomTrailing() { return {1, 1}; }
  Point in(const Rect& r) const { return {r.x + x * r.width, r.y + y * r.height}; }
};

// A 2-D affine map, row-vector convention: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  friend bool operator==(const Transform&, const Transform&) = default;

  static Transform translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
  static Transform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Transform rotation(double radians) {
    double s = std::sin(radians), k = std::cos(radians);
    return {k, s, -s, k, 0, 0};
  }
  // This map first, then `then`.
  Transform concatenating(const Transform& t) const {
    return {a * t.a + b * t.c, a * t.b + b * t.d,          c * t.a + d * t.c,
            c * t.b + d * t.d, tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  bool isIdentity() const { return *this == Transform{}; }
};

}  // namespace ui
