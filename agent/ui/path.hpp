#pragma once

#include <functional>
#include <string>
#include <vector>

#include "agent/ui/geometry.hpp"

namespace ui {

// A vector outline made of lines and Bézier curves; arcs and ellipses become cubics, so
// a renderer only meets these five kinds of element.
class Path {
 public:
  enum class Op { move, line, quad, cubic, close };
  struct Element {
    Op op;
    Point p[3];  // end point last: line p[0]; quad p[0] control, p[1] end; cubic p[0..2]
    friend bool operator==(const Element&, const Element&) = default;
  };

  void moveTo(Point p);
  void lineTo(Point p);
  void quadTo(Point control, Point end);
  void cubicTo(Point c1, Point c2, Point end);
  void close();

  void addRect(const Rect& r);
  void addEllipse(const Rect& r);
  void addLines(const std::vector<Point>& points);
  // Angles in radians from the x axis; y grows downwards, so growing angles run clockwise
  // on screen. `clockwise` follows the screen.
  void addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise);
  void addPath(const Path& other);
  // Room for `elements` elements, for a path whose length is known before it is traced.
  void reserve(std::size_t elements) { elements_.reserve(elements); }

  const std::vector<Element>& elements() const { return elements_; }
  bool empty() const { return elements_.empty(); }
  bool evenOdd = false;  // fill rule; non-zero winding otherwise

  // The control-point bounding box (exact for lines, an outer bound for curves).
  Rect bounds() const;
  Path transformed(const Transform& t) const;
  // The path as polylines, curves split into segments no further than `tolerance` off.
  std::vector<std::vector<Point>> flattened(double tolerance = 0.1) const;
  // Whether `p` is inside the filled path, by its fill rule.
  bool contains(Point p) const;
  // The part of the path between fractions `from` and `to` of its length, as lines.
  Path trimmed(double from, double to) const;
  friend bool operator==(const Path&, const Path&) = default;

 private:
  Point current_{};
  Point start_{};
  std::vector<Element> elements_;
};

enum class LineCap { butt, round, square };
enum class LineJoin { miter, round, bevel };

struct StrokeStyle {
  double lineWidth = 1;
  LineCap lineCap = LineCap::butt;
  LineJoin lineJoin = LineJoin::miter;
  double miterLimit = 10;
  std::vector<double> dash{};
  double dashPhase = 0;
  friend bool operator==(const StrokeStyle&, const StrokeStyle&) = default;
};

enum class RoundedCornerStyle { circular, continuous };

struct CornerRadii {
  double topLeading = 0, bottomLeading = 0, bottomTrailing = 0, topTrailing = 0;
  friend bool operator==(const CornerRadii&, const CornerRadii&) = default;
  static CornerRadii all(double r) { return {r, r, r, r}; }
};

// A rounded rectangle; continuous corners ease into the straight edges as a squircle
// does, instead of meeting them at a tangent circle.
Path roundedRectPath(const Rect& r, CornerRadii radii, RoundedCornerStyle style);

// A shape: an outline that fits itself to whatever rectangle it is given. Shapes take the
// whole size offered to them.
class Shape {
 public:
  using PathFn = std::function<Path(const Rect&)>;
  Shape(std::string name, PathFn fn) : name_(std::move(name)), fn_(std::move(fn)) {}

  Path path(const Rect& r) const;
  const std::string& name() const { return name_; }

  // The same shape inside a rectangle shrunk by `amount` on every side (what a border
  // drawn along the inside of the edge strokes).
  Shape inset(double amount) const;
  // Only the part between fractions `from` and `to` of the outline.
  Shape trim(double from, double to) const;

 private:
  std::string name_;
  PathFn fn_;
  double inset_ = 0;
  double trimFrom_ = 0, trimTo_ = 1;
};

Shape Rectangle();
Shape RoundedRectangle(double cornerRadius,
                       RoundedCornerStyle style = RoundedCornerStyle::continuous);
Shape UnevenRoundedRectangle(CornerRadii radii,
                             RoundedCornerStyle style = RoundedCornerStyle::continuous);
Shape Capsule(RoundedCornerStyle style = RoundedCornerStyle::continuous);
Shape Circle();
Shape Ellipse();
Shape PathShape(std::string name, Shape::PathFn fn);

}  // namespace ui
