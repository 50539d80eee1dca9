// The crop geometry: clamping, dragging, zooming about a point, turning, the slider and the
// box, with the numbers of the cropper's own cases, turns near the integer's limit and
// numbers that are none.

#include "agent/kit/pictures/crop_math.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace MarvaneDesign {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Twice as wide as high: at zoom 1 there is room to move along one axis only, and a quarter turn
// swaps that axis. A square has no room at zoom 1.
const ui::Size kWide{200, 100};
const ui::Size kSquare{100, 100};

// The decimals come out of floating-point steps and get a tolerance; turns is an integer and has
// to match exactly.
void expectNear(const Placement& got, const Placement& want) {
  EXPECT_NEAR(got.zoom, want.zoom, 1e-12);
  EXPECT_NEAR(got.x, want.x, 1e-12);
  EXPECT_NEAR(got.y, want.y, 1e-12);
  EXPECT_EQ(got.turns, want.turns);
}

// Offsets are fractions of the window, and the limit is half of what the picture sticks out. At
// zoom 1 the wide picture is two windows across, so x may reach (2 - 1) / 2 = 0.5 and y stays 0; a
// square at zoom 3 may reach 1. Zoom is held between 1 and 5, or set to 1 if not finite, and turns
// wrap so that -1 becomes 3. An image size that is empty or infinite sets the offsets to 0 but
// keeps the zoom.
TEST(CropMathClamp, HoldsThePictureOverTheWholeWindow) {
  struct Case {
    Placement in;
    ui::Size image;
    Placement out;
  } cases[] = {
      {{0.5, 3, 0, 0}, kWide, {1, 0.5, 0, 0}},
      {{0.5, 3, 0, 1}, kWide, {1, 0, 0, 1}},  // turned it is 100 × 200
      {{1, 0.3, -0.2, 0}, kSquare, {1, 0, 0, 0}},
      {{3, 2, -2, 0}, kSquare, {3, 1, -1, 0}},
      {{9, 0, 0, -1}, kSquare, {5, 0, 0, 3}},
      {{1, 0, 0, 7}, kSquare, {1, 0, 0, 3}},
      {{kNaN, 0, 0, 0}, kSquare, {1, 0, 0, 0}},
      {{kInf, 0, 0, 0}, kSquare, {1, 0, 0, 0}},
      {{3, kNaN, kInf, 0}, kSquare, {3, 0, 0, 0}},
      {{2, 0.4, 0.4, 2}, {0, 0}, {2, 0, 0, 2}},
      {{2, 0.4, 0.4, 0}, {kInf, 100}, {2, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.in.zoom << " " << c.in.x << " " << c.in.turns);
    expectNear(CropMath::clamp(c.in, c.image), c.out);
  }
}

// Adding 1 to INT_MAX would overflow, which is undefined for signed integers. Reduced first it is
// 3, and the added turn wraps to 0. INT_MIN is a multiple of 4 and so reduces to 0.
TEST(CropMathClamp, TurnsAtTheIntegersLimitReduceBeforeATurnIsAdded) {
  const Placement stored{.zoom = 2, .x = 0.2, .y = -0.1, .turns = INT_MAX};  // 3 in its low bits
  expectNear(CropMath::turn(stored, kSquare), {2, 0.1, 0.2, 0});
  EXPECT_EQ(CropMath::clamp({1, 0, 0, INT_MIN}, kSquare).turns, 0);
  EXPECT_EQ(CropMath::box(stored, kWide).turns, 3);
}

TEST(CropMathEdits, DragZoomTurnAndSlider) {
  // 30 points right in a 300-point window.
  expectNear(CropMath::drag({3, 0, 0, 0}, 30.0 / 300, 0, kSquare), {3, 0.1, 0, 0});
  // At zoom 1 a square just covers the window, so the whole drag is clamped away.
  expectNear(CropMath::drag({1, 0, 0, 0}, 0.1, 0.1, kSquare), {1, 0, 0, 0});
  // The offset turns with the picture: (x, y) becomes (-y, x).
  expectNear(CropMath::turn({2, 0.2, -0.1, 3}, kSquare), {2, 0.1, 0.2, 0});
  // About the window's centre the offsets scale with the zoom; about a point that point stays.
  expectNear(CropMath::zoomAbout({2, 0.2, 0.1, 0}, 4, {0, 0}, kSquare), {4, 0.4, 0.2, 0});
  // The distance to the point is scaled by 4 / 2: 0.5 + (0.2 - 0.5) × 2 = -0.1 and 0.5 + (0.1 -
  // 0.5) × 2 = -0.3.
  expectNear(CropMath::zoomAbout({2, 0.2, 0.1, 0}, 4, {0.5, 0.5}, kSquare), {4, -0.1, -0.3, 0});
  // The zoom is held to 5 before the offsets scale, so they grow by 2.5 and not by 4.5.
  expectNear(CropMath::zoomAbout({2, 0.2, 0.1, 0}, 9, {0, 0}, kSquare), {5, 0.5, 0.25, 0});
  expectNear(CropMath::zoomAbout({2, 0.2, 0.1, 0}, kNaN, {0, 0}, kSquare), {2, 0.2, 0.1, 0});
  expectNear(CropMath::zoomToSlider({1, 0, 0, 0}, 1, kSquare), {5, 0, 0, 0});
  expectNear(CropMath::zoomToSlider({5, 0, 0, 0}, 0, kSquare), {1, 0, 0, 0});
  // Doubling the zoom doubles the offsets before they are clamped.
  const double half = std::log(2) / std::log(5);
  // Position t stands for zoom 5^t, so half, about 0.43, means zoom 2. The limit of x is 1.5
  // there, and 0.5 stays as it is.
  expectNear(CropMath::zoomToSlider({1, 0.25, 0, 0}, half, kWide), {2, 0.5, 0, 0});
  expectNear(CropMath::zoomToSlider({1, 0, 0, 0}, kNaN, kSquare), {1, 0, 0, 0});
}

// The position is log(zoom) / log(5), held between 0 and 1. Infinity goes to the upper end here,
// while clamp resets such a zoom to 1.
TEST(CropMathSlider, IsLogarithmicBetweenOneAndFive) {
  struct Case {
    double zoom, position;
  } cases[] = {{0.5, 0}, {1, 0}, {std::sqrt(5.0), 0.5}, {5, 1}, {8, 1}, {kNaN, 0}, {kInf, 1}};
  for (const Case& c : cases) EXPECT_NEAR(CropMath::sliderPosition(c.zoom), c.position, 1e-12);
}

// At zoom 1 the window covers half of the wide picture's width, from 0.25 on; moving the picture
// by half a window takes 0.25 off and leaves 0. After one turn the same fractions apply to top and
// height. Without an image size the box is the whole picture.
TEST(CropMathBox, FractionsOfTheTurnedPicture) {
  struct Case {
    Placement p;
    ui::Size image;
    CropBox box;
  } cases[] = {
      {{1, 0, 0, 0}, kWide, {0, 0.25, 0, 0.5, 1}},
      {{1, 0.5, 0, 0}, kWide, {0, 0, 0, 0.5, 1}},  // the picture moved right: the crop's left
      {{1, 0, 0, 1}, kWide, {1, 0, 0.25, 1, 0.5}},
      {{2, 0.5, 0.5, 0}, kSquare, {0, 0, 0, 0.5, 0.5}},
      {{1, 0, 0, 2}, {0, 0}, {2, 0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    const CropBox b = CropMath::box(c.p, c.image);
    EXPECT_EQ(b.turns, c.box.turns);
    EXPECT_NEAR(b.left, c.box.left, 1e-12);
    EXPECT_NEAR(b.top, c.box.top, 1e-12);
    EXPECT_NEAR(b.width, c.box.width, 1e-12);
    EXPECT_NEAR(b.height, c.box.height, 1e-12);
  }
}

TEST(CropMathDrawScale, ScalesTheShorterSideToZoomWindows) {
  // The shorter side of 100 is drawn 2 × 300 = 600 points long, a scale of 6, turned or not.
  EXPECT_DOUBLE_EQ(CropMath::drawScale({2, 0, 0, 0}, kWide, 300), 6);
  EXPECT_DOUBLE_EQ(CropMath::drawScale({2, 0, 0, 1}, kWide, 300), 6);
  EXPECT_DOUBLE_EQ(CropMath::drawScale({2, 0, 0, 0}, {0, 0}, 300), 1);
  EXPECT_EQ(CropMath::turnedSize(-1, kWide), (ui::Size{100, 200}));
}

}  // namespace
}  // namespace MarvaneDesign
