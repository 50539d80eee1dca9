#pragma once

// Maps of the plane that keep straight lines straight (perspective views of a plane), as a
// display list's group records them (display_list.hpp) and rotation3DEffect makes them
// (projective.hpp).

#include <array>
#include <optional>

#include "agent/ui/geometry.hpp"

namespace ui {

// A map of the plane taking (x, y) to (X / W, Y / W), where (X, Y, W) is the matrix (row by
// row) times (x, y, 1).
struct ProjectiveTransform {
  std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};
  friend bool operator==(const ProjectiveTransform&, const ProjectiveTransform&) = default;

  static ProjectiveTransform of(const Transform& t) {
    return {{t.a, t.c, t.tx, t.b, t.d, t.ty, 0, 0, 1}};
  }
  // This map first, then `then`.
  ProjectiveTransform concatenating(const ProjectiveTransform& then) const;
  // The point's image, or nullopt where the map sends it to infinity (behind the eye).
  std::optional<Point> apply(Point p) const;
  std::optional<ProjectiveTransform> inverted() const;
  bool isAffine() const { return m[6] == 0 && m[7] == 0 && m[8] == 1; }
};

struct Axis3 {
  double x = 0, y = 1, z = 0;
};

}  // namespace ui
