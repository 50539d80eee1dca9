#pragma once

// Rectangles of the shield's rules: in the pixels of one captured image, origin at its top-left
// corner, y growing downward. Doubles, so a grown or tiled rectangle keeps its fractions until it
// is made integral.

#include <algorithm>
#include <cmath>

namespace MacAIShield {

struct ShieldRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double maxX() const { return x + width; }
  double maxY() const { return y + height; }
  double midX() const { return x + width / 2; }
  double midY() const { return y + height / 2; }
  bool empty() const { return !(width > 0) || !(height > 0); }
  double area() const { return empty() ? 0 : width * height; }
  // Whether a point lies inside: left and top edges included, right and bottom edges not.
  bool contains(double px, double py) const {
    return !empty() && px >= x && px < maxX() && py >= y && py < maxY();
  }
  // The part both cover; empty (all zero) when they do not meet.
  ShieldRect intersection(const ShieldRect& other) const {
    const double left = std::max(x, other.x), top = std::max(y, other.y);
    const double right = std::min(maxX(), other.maxX()), bottom = std::min(maxY(), other.maxY());
    if (!(right > left) || !(bottom > top)) return {};
    return {left, top, right - left, bottom - top};
  }
  // The smallest rectangle of whole pixels that holds this one.
  ShieldRect integral() const {
    if (empty()) return {};
    const double left = std::floor(x), top = std::floor(y);
    return {left, top, std::ceil(maxX()) - left, std::ceil(maxY()) - top};
  }

  bool operator==(const ShieldRect&) const = default;
};

// Intersection over union; 0 when they do not meet.
inline double overlap(const ShieldRect& a, const ShieldRect& b) {
  const double shared = a.intersection(b).area();
  const double joined = a.area() + b.area() - shared;
  return joined > 0 ? shared / joined : 0;
}

}  // namespace MacAIShield
