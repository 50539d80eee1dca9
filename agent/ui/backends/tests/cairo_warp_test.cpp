// The runs a turned layer's rows are cut into: every pixel whose sample lies by the ink, once,
// each sample near the map's own, and a run marked inside never reaching past the source.

#include "agent/ui/backends/internal/cairo_warp.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/projective.hpp"

namespace ui::backends::internal {
namespace {

// The map's own sample of pixel x of row y, in 16.16 (half a pixel up and left), if before the eye.
std::optional<std::array<double, 2>> exactWarpSample(const ProjectiveTransform& map, int x, int y) {
  const auto& m = map.m;
  const double px = x + 0.5, py = y + 0.5;
  const double w = m[6] * px + m[7] * py + m[8];
  if (!(w > 0)) return std::nullopt;
  return std::array<double, 2>{((m[0] * px + m[1] * py + m[2]) / w - 0.5) * 65536,
                               ((m[3] * px + m[4] * py + m[5]) / w - 0.5) * 65536};
}

struct WarpRunsCase {
  const char* name;
  ProjectiveTransform toSource;
  int width, height;  // the target
  WarpRow row;        // its source and ink (the row's y set for each row)
};

TEST(CairoWarpTest, RunsCoverTheInkedSamplesOnceNearTheMapsOwn) {
  const auto turn = [](double degrees, Axis3 axis, double perspective) {
    // A source of 120 by 90 turned about its middle, seen from a target of 160 by 120.
    const ProjectiveTransform m =
        rotation3D(degrees * std::numbers::pi / 180, axis, {60, 45}, 0, perspective, {120, 90});
    return ProjectiveTransform::of(Transform::translation(20, 15))
        .concatenating(*m.inverted())
        .concatenating(ProjectiveTransform::of(Transform::translation(-20, -15)));
  };
  const WarpRow whole{.source = {120, 90}, .ink = {0, 0, 120, 90}};
  const WarpRow inked{.source = {120, 90}, .ink = {30, 20, 50, 40}};
  const std::vector<WarpRunsCase> cases{
      {"moved", ProjectiveTransform::of(Transform::translation(-20.3, -15.7)), 160, 120, whole},
      {"nod", turn(3, {1, 0, 0}, 0.5), 160, 120, whole},
      {"sway", turn(6, {0.3, 1, 0}, 0.5), 160, 120, whole},
      {"steep", turn(70, {0, 1, 0.2}, 1), 160, 120, whole},
      {"inked", turn(40, {1, 1, 0}, 1), 160, 120, inked},
      {"back", turn(160, {0, 1, 0}, 0.7), 160, 120, whole},
      {"edgeOn", turn(89.9, {1, 0, 0}, 1), 160, 120, whole},
  };
  for (const WarpRunsCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<WarpRun> runs;
    int covered = 0;
    for (int y = 0; y < c.height; ++y) {
      WarpRow row = c.row;
      row.y = y;
      row.width = c.width;
      warpRuns(c.toSource, row, runs);
      std::vector<int> seen(static_cast<std::size_t>(c.width), 0);
      for (const WarpRun& r : runs) {
        ASSERT_GE(r.x, 0);
        ASSERT_LE(r.x + r.count, c.width);
        for (int n = 0; n < r.count; ++n) {
          const int x = r.x + n;
          ++seen[static_cast<std::size_t>(x)];
          const std::int64_t fx = r.fx + n * r.stepX, fy = r.fy + n * r.stepY;
          const auto exact = exactWarpSample(c.toSource, x, y);
          ASSERT_TRUE(exact) << x << ", " << y;
          // Within a 1024th of a pixel (64 in 16.16) and the steps' rounding.
          EXPECT_NEAR(static_cast<double>(fx), (*exact)[0], 100) << x << ", " << y;
          EXPECT_NEAR(static_cast<double>(fy), (*exact)[1], 100) << x << ", " << y;
          if (r.inside) {
            ASSERT_TRUE(fx >= 0 && (fx >> 16) + 1 < c.row.source[0]) << x << ", " << y;
            ASSERT_TRUE(fy >= 0 && (fy >> 16) + 1 < c.row.source[1]) << x << ", " << y;
          }
        }
      }
      // A pixel is left out only where no neighbour of its sample is ink (or it is behind
      // the eye); none is visited twice.
      for (int x = 0; x < c.width; ++x) {
        const int times = seen[static_cast<std::size_t>(x)];
        ASSERT_LE(times, 1) << x << ", " << y;
        covered += times;
        const auto exact = exactWarpSample(c.toSource, x, y);
        if (times == 1 || !exact) continue;
        const auto [ex, ey] = *exact;
        const auto line = [](int pixel) { return static_cast<double>(pixel) * 65536; };
        const WarpRow& r = c.row;
        const bool byInk = ex >= line(r.ink[0] - 1) && ex < line(r.ink[0] + r.ink[2]) &&
                           ey >= line(r.ink[1] - 1) && ey < line(r.ink[1] + r.ink[3]);
        // Within the runs' tolerance of the band's edge, the sample may fall either side.
        const double edge =
            std::min({std::abs(ex - line(r.ink[0] - 1)), std::abs(ex - line(r.ink[0] + r.ink[2])),
                      std::abs(ey - line(r.ink[1] - 1)), std::abs(ey - line(r.ink[1] + r.ink[3]))});
        EXPECT_TRUE(!byInk || edge < 100) << x << ", " << y;
      }
    }
    if (std::string(c.name) != "edgeOn") {
      EXPECT_GT(covered, 1000);
    }
  }
}

TEST(CairoWarpTest, NoRunsForAMapOfNumbersThatAreNotFiniteOrNoInk) {
  std::vector<WarpRun> runs{{}};
  ProjectiveTransform broken;
  broken.m[6] = std::nan("");
  warpRuns(broken, {.y = 3, .width = 40, .source = {10, 10}, .ink = {0, 0, 10, 10}}, runs);
  EXPECT_TRUE(runs.empty());
  warpRuns({}, {.y = 3, .width = 40, .source = {10, 10}, .ink = {2, 2, 0, 5}}, runs);
  EXPECT_TRUE(runs.empty());
  warpRuns({}, {.y = 3, .width = 40, .source = {10, 10}, .ink = {0, 0, 10, 10}}, runs);
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs.front().x, 0);  // the sample of pixel 0 is (0, 3): ink
}

}  // namespace
}  // namespace ui::backends::internal
