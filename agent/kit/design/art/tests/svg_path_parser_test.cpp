// The challenge art's path reader against its grammar: numbers without exponents, flags of one
// character, circular arcs, the characters that end the parse, and no endless loop.

#include "agent/kit/design/art/svg_path_parser.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "agent/kit/design/art/tests/path_written.hpp"

namespace MarvaneDesign {
namespace {

using MarvaneDesign::testing::written;

TEST(SvgPathParser, ReadsTheTableOfStrings) {
  struct Case {
    const char* data;
    const char* path;
  };
  const Case cases[] = {
      // Pairs after a move are lines; a minus or a second point starts a new number.
      {"M9.5 5.5 16 12l-6.5 6.5", "M9.5,5.5 L16,12 L9.5,18.5"},
      {"M6 10.8l6-6 6 6", "M6,10.8 L12,4.8 L18,10.8"},
      {"M0 0c2.8-1.2 5.4-1 7.6.8", "M0,0 C2.8,-1.2 5.4,-1 7.6,0.8"},
      {"M0 0L1.4.3", "M0,0 L1.4,0.3"},
      {"M0 0L-.8+2", "M0,0 L-0.8,2"},
      {"1 2 3 4", "M1,2 L3,4"},
      {"m1 1 2 2", "M1,1 L3,3"},
      // A smooth cubic reflects the last second control point only after a cubic.
      {"M12 9c-1.8-3.4-5.5-3.8-5.5-1.5S10 9 12 9z",
       "M12,9 C10.2,5.6 6.5,5.2 6.5,7.5 C6.5,9.8 10,9 12,9 Z"},
      {"M0 0Q5 5 10 0S20 5 20 0", "M0,0 Q5,5 10,0 C10,0 20,5 20,0"},
      {"M0 0L10 0S20 5 20 0", "M0,0 L10,0 C10,0 20,5 20,0"},
      {"M4 4S20 5 20 0", "M4,4 C4,4 20,5 20,0"},
      {"M0 0h5v5H1V2", "M0,0 L5,0 L5,5 L1,5 L1,2"},
      // After a close, relative commands start from the subpath start.
      {"M5 5L10 10Zl1 1", "M5,5 L10,10 Z L6,6"},
      {"M5 5L10 10zm1 1h1", "M5,5 L10,10 Z M6,6 L7,6"},
      // Missing numbers read 0 and still draw.
      {"M0 0L5", "M0,0 L5,0"},
      {"M1 1L", "M1,1 L0,0"},
      {"M1 1L2\t3", "M1,1 L2,0"},
      {"M1 1L.", "M1,1 L0,0"},
      {"M0 0L\u0661 2", "M0,0 L0,2"},
      // What ends the parse: an exponent, T, a letter that is no command, any other mark.
      {"M1 1L2 3e5 4 4", "M1,1 L2,3"},
      {"M1 1L2 2T5 5L9 9", "M1,1 L2,2"},
      {"M1 1L2 2\u0436 5 5L9 9", "M1,1 L2,2"},
      {"M1 1L2 2#L9 9", "M1,1 L2,2"},
      {"M1 1L2 2\rL9 9", "M1,1 L2,2"},
      {"M1 1 E 2 2", "M1,1"},
      // An arc to the current point draws nothing but moves on.
      {"M3 3A5 5 0 0 1 3 3L4 4", "M3,3 L4,4"},
  };
  for (const Case& c : cases) EXPECT_EQ(written(svgPathParser(c.data)), c.path) << c.data;
}

std::vector<ui::Point> endPoints(const ui::Path& path) {
  std::vector<ui::Point> out;
  for (const auto& e : path.elements()) {
    switch (e.op) {
      case ui::Path::Op::move:
      case ui::Path::Op::line:
        out.push_back(e.p[0]);
        break;
      case ui::Path::Op::quad:
        out.push_back(e.p[1]);
        break;
      case ui::Path::Op::cubic:
        out.push_back(e.p[2]);
        break;
      case ui::Path::Op::close:
        break;
    }
  }
  return out;
}

bool passesThrough(const ui::Path& path, ui::Point p) {
  for (const ui::Point q : endPoints(path))
    if (std::hypot(q.x - p.x, q.y - p.y) < 1e-9) return true;
  return false;
}

TEST(SvgPathParser, ArcsAreCircularAndSweepWithTheScreen) {
  const ui::Path circle = svgPathParser("M3.4 12a8.6 8.6 0 1 0 17.2 0a8.6 8.6 0 1 0 -17.2 0Z");
  for (const ui::Point p : endPoints(circle))
    EXPECT_NEAR(std::hypot(p.x - 12, p.y - 12), 8.6, 1e-9);
  EXPECT_TRUE(passesThrough(circle, {12, 20.6}));  // the first half runs below the centre
  EXPECT_TRUE(passesThrough(circle, {20.6, 12}));
  EXPECT_TRUE(passesThrough(circle, {12, 3.4}));

  // Flags 0 and 1, written apart or together: a quarter turn around (−2, 0) to (−2, 2).
  for (const char* data : {"M0 0a2 2 0 0 1-2 2", "M0 0a2 2 0 01-2 2"}) {
    const std::vector<ui::Point> ends = endPoints(svgPathParser(data));
    ASSERT_GE(ends.size(), 2u) << data;
    EXPECT_NEAR(ends.back().x, -2, 1e-9) << data;
    EXPECT_NEAR(ends.back().y, 2, 1e-9) << data;
    for (const ui::Point p : ends) EXPECT_NEAR(std::hypot(p.x + 2, p.y), 2, 1e-9) << data;
  }

  // Radii of zero give a half circle over the chord, here above it (sweep 1 from the left).
  const ui::Path half = svgPathParser("M0 0A0 0 0 0 1 10 0");
  EXPECT_TRUE(passesThrough(half, {5, -5}));
  EXPECT_FALSE(passesThrough(half, {5, 5}));
  // The larger radius serves; the rotation is dropped.
  const ui::Path wide = svgPathParser("M0 0A3 5 45 0 1 10 0");
  for (const ui::Point p : endPoints(wide)) EXPECT_NEAR(std::hypot(p.x - 5, p.y), 5, 1e-9);
}

TEST(SvgPathParser, EndsWhereNothingIsReadAndKeepsEveryPointFinite) {
  // A number straight after a close would repeat the close forever.
  EXPECT_LE(svgPathParser("Z5").elements().size(), 1u);
  EXPECT_EQ(written(svgPathParser("M1 1Z5 5L2 2")), "M1,1 Z");
  // Digits past the range of a double read 0; sums past it end the parse before drawing.
  const std::string huge = "17" + std::string(307, '0');
  EXPECT_EQ(written(svgPathParser("M" + std::string(400, '9') + " 1")), "M0,1");
  const ui::Path summed = svgPathParser("M" + huge + " 0l" + huge + " 0L1 1");
  EXPECT_EQ(summed.elements().size(), 1u);
  const ui::Path arc = svgPathParser("M-" + huge + " 0A1 1 0 0 1 " + huge + " 0L1 1");
  for (const auto& e : arc.elements())
    for (const ui::Point& p : e.p) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace MarvaneDesign
