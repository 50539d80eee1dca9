// Projective maps of the plane and the turn in depth that records one on a group.

#include "agent/ui/projective.hpp"

#include <algorithm>
#include <cmath>

#include "agent/ui/turns_in_depth.hpp"

namespace ui {

ProjectiveTransform ProjectiveTransform::concatenating(const ProjectiveTransform& then) const {
  ProjectiveTransform out;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) sum += then.m[r * 3 + k] * m[k * 3 + c];
      out.m[r * 3 + c] = sum;
    }
  return out;
}

std::optional<Point> ProjectiveTransform::apply(Point p) const {
  const double w = m[6] * p.x + m[7] * p.y + m[8];
  if (!(w > 1e-12)) return std::nullopt;
  return Point{(m[0] * p.x + m[1] * p.y + m[2]) / w, (m[3] * p.x + m[4] * p.y + m[5]) / w};
}

std::optional<ProjectiveTransform> ProjectiveTransform::inverted() const {
  const auto& a = m;
  const double c00 = a[4] * a[8] - a[5] * a[7], c01 = a[5] * a[6] - a[3] * a[8],
               c02 = a[3] * a[7] - a[4] * a[6];
  const double det = a[0] * c00 + a[1] * c01 + a[2] * c02;
  if (!std::isfinite(det) || std::abs(det) < 1e-12) return std::nullopt;
  ProjectiveTransform out{{c00, a[2] * a[7] - a[1] * a[8], a[1] * a[5] - a[2] * a[4],  //
                           c01, a[0] * a[8] - a[2] * a[6], a[2] * a[3] - a[0] * a[5],  //
                           c02, a[1] * a[6] - a[0] * a[7], a[0] * a[4] - a[1] * a[3]}};
  for (double& v : out.m) v /= det;
  return out;
}

ProjectiveTransform rotation3D(double radians, Axis3 axis, Point anchor, double anchorZ,
                               double perspective, Size size) {
  const double length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
  if (!std::isfinite(radians) || !std::isfinite(length) || length == 0 ||
      !std::isfinite(anchor.x) || !std::isfinite(anchor.y))
    return {};
  const double x = axis.x / length, y = axis.y / length, z = axis.z / length;
  const double c = std::cos(radians), s = std::sin(radians), t = 1 - c;
  // Rodrigues' rotation about the unit axis.
  const double r[9] = {t * x * x + c,     t * x * y - s * z, t * x * z + s * y,
                       t * x * y + s * z, t * y * y + c,     t * y * z - s * x,
                       t * x * z - s * y, t * y * z + s * x, t * z * z + c};
  const double az = std::isfinite(anchorZ) ? anchorZ : 0;
  const double far = std::max(size.width, size.height);
  const double k = std::isfinite(perspective) && far > 0 ? perspective / far : 0;
  // A point (dx, dy) from the anchor goes to v = R (dx, dy, -az) + (0, 0, az), seen with the
  // weight 1 - k v.z: (X, Y, W) = (ax W + v.x, ay W + v.y, W), linear in (dx, dy, 1).
  const double w0 = 1 - k * (az - r[8] * az), wx = -k * r[6], wy = -k * r[7];
  const ProjectiveTransform fromAnchor{
      {r[0] + anchor.x * wx, r[1] + anchor.x * wy, -r[2] * az + anchor.x * w0,  //
       r[3] + anchor.y * wx, r[4] + anchor.y * wy, -r[5] * az + anchor.y * w0,  //
       wx, wy, w0}};
  return ProjectiveTransform::of(Transform::translation(-anchor.x, -anchor.y))
      .concatenating(fromAnchor);
}

// One turn is the one-turn case of turns in depth: the same group, recorded the same way.
ViewModifier rotation3DEffect(double radians, Axis3 axis, UnitPoint anchor, double anchorZ,
                              double perspective) {
  return turnsInDepthEffect({{.radians = radians,
                              .axis = axis,
                              .anchor = anchor,
                              .anchorZ = anchorZ,
                              .perspective = perspective}});
}

}  // namespace ui
