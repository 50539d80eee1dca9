// The path-data reader against a table of strings: absolute and relative commands, implicit
// repeats, number splitting, arcs, smooth curves, bad tokens and numbers out of range.

#include "agent/kit/design/art/svg_path.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "agent/kit/design/art/tests/path_written.hpp"

namespace MarvaneDesign {
namespace {

using ui::Path;
using ui::Point;
using Op = Path::Op;
using MarvaneDesign::testing::written;

TEST(MVSVGPath, ReadsTheTableOfStrings) {
  struct Case {
    const char* data;
    const char* path;
  };
  const Case cases[] = {
      // Implicit repeats: pairs after a move are lines, relative after a relative move.
      {"M10 10 20 20 30 10", "M10,10 L20,20 L30,10"},
      {"m10 10 20 20", "M10,10 L30,30"},
      {"M7.5 10.3 5.2 6.3M16.5 10.3l2.3-4", "M7.5,10.3 L5.2,6.3 M16.5,10.3 L18.8,6.3"},
      {"M2.5 2.5h9v9h-9z", "M2.5,2.5 L11.5,2.5 L11.5,11.5 L2.5,11.5 Z"},
      {"M 6 -64 C 6 -184, 270 -184, 270 -64", "M6,-64 C6,-184 270,-184 270,-64"},
      {"M0 0l3.258-3.238", "M0,0 L3.258,-3.238"},
      {"M0 0L-.946-.179", "M0,0 L-0.946,-0.179"},
      {"M0 0L3.45.195", "M0,0 L3.45,0.195"},
      {"M0 0L1.5.5", "M0,0 L1.5,0.5"},
      {"M0 0L10-5", "M0,0 L10,-5"},
      // Exponents: "1e+5" is "1e" (dropped) and 5; a plus separates.
      {"M1e-5 1e5", "M0,100000"},
      {"M1e+5 7", "M5,7"},
      {"M+5+6", "M5,6"},
      {"M1E2 2", "M100,2"},
      // Groups that do not fill are dropped; a lone number after M does nothing.
      {"M 1 2 3", "M1,2"},
      {"M 5", ""},
      {"M 5 L 3 4", "L3,4"},
      {"M0 0 L10 0 Z 5 5 L0 10", "M0,0 L10,0 Z L0,10"},
      {"M1 1 h", "M1,1"},
      {"M1 1 H 4 5", "M1,1 L4,1 L5,1"},
      {"M1 1 v2 3", "M1,1 L1,3 L1,6"},
      {"M0 0 Q1 1 2 0 3 -1 4 0", "M0,0 Q1,1 2,0 Q3,-1 4,0"},
      {"M0 0 q1 1 2 0", "M0,0 Q1,1 2,0"},
      // Smooth cubics mirror the last cubic control only right after a cubic.
      {"M0 0 C0 10 10 10 10 0 S20 -10 20 0", "M0,0 C0,10 10,10 10,0 C10,-10 20,-10 20,0"},
      {"M0 0 L10 0 S20 10 20 0", "M0,0 L10,0 C10,0 20,10 20,0"},
      {"M0 0 c0 10 10 10 10 0 s10 -10 10 0", "M0,0 C0,10 10,10 10,0 C10,-10 20,-10 20,0"},
      {"M0 0 C0 10 10 10 10 0 X S20 -10 20 0", "M0,0 C0,10 10,10 10,0 C10,0 20,-10 20,0"},
      // Letters that name no command drop their numbers; numbers before a command too.
      {"M0 0 T10 10 L5 5", "M0,0 L5,5"},
      {"3 4 M1 1", "M1,1"},
      {"M0 0 ж1 2 L3 3", "M0,0 L3,3"},
      // Bad tokens: a lone minus or stop, "1e", "2e5e1", other numerals.
      {"M- 1 2", "M1,2"},
      {"M. 1 2", "M1,2"},
      {"M1e 2 3", "M2,3"},
      {"M2e5e1 4 5", "M4,5"},
      {"M١ 4 5", "M4,5"},
      // Overflow is no number: the 1e400 is dropped and the next pair moves.
      {"M1e400 2 3", "M2,3"},
      {"M0 0 L-1e400 4 5", "M0,0 L4,5"},
      {"M0 0 L1e-400 4", "M0,0 L0,4"},
      {"", ""},
      {"   ,,  ", ""},
      // A close sets the current point back, so relative commands continue from there.
      {"M1 1 l4 0 z l0 4", "M1,1 L5,1 Z L1,5"},
      {"M1 1 Z m2 2", "M1,1 Z M3,3"},
  };
  for (const auto& c : cases) EXPECT_EQ(written(MVSVGPath::parse(c.data)), c.path) << c.data;
}

TEST(MVSVGPath, ArcsBecomeQuarterTurnCubics) {
  // The upper half of a circle of radius 10 about (12, 17.5): two quarters, then the close.
  const Path half = MVSVGPath::parse("M2 17.5a10 10 0 0 1 20 0z");
  ASSERT_EQ(half.elements().size(), 4u);
  EXPECT_EQ(half.elements()[1].op, Op::cubic);
  EXPECT_EQ(half.elements()[2].op, Op::cubic);
  const double k = 4.0 / 3.0 * std::tan(std::numbers::pi / 8) * 10;
  const Point expected[2][3] = {{{2, 17.5 - k}, {12 - k, 7.5}, {12, 7.5}},
                                {{12 + k, 7.5}, {22, 17.5 - k}, {22, 17.5}}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(half.elements()[i + 1].p[j].x, expected[i][j].x, 1e-9) << i << j;
      EXPECT_NEAR(half.elements()[i + 1].p[j].y, expected[i][j].y, 1e-9) << i << j;
    }
  EXPECT_EQ(half.elements()[3].op, Op::close);
  // The end of the last piece is the end point itself.
  EXPECT_EQ(half.elements()[2].p[2], (Point{22, 17.5}));

  // End point equal to the current point: nothing; a zero radius: a straight line.
  EXPECT_EQ(written(MVSVGPath::parse("M5 5 A3 3 0 0 1 5 5")), "M5,5");
  EXPECT_EQ(written(MVSVGPath::parse("M5 5 A0 3 0 0 1 9 5")), "M5,5 L9,5");
  EXPECT_EQ(written(MVSVGPath::parse("M5 5 a3 0 0 0 1 4 0")), "M5,5 L9,5");
  // Radii too small are scaled up until they just fit: half an ellipse, through (5, 3).
  const Path small = MVSVGPath::parse("M0 0 A1 1 0 0 1 10 0");
  ASSERT_EQ(small.elements().size(), 3u);
  EXPECT_NEAR(small.elements()[1].p[2].x, 5, 1e-9);
  EXPECT_NEAR(small.elements()[1].p[2].y, -5, 1e-9);
  // A fractional flag counts as set: the same arc as with 1.
  EXPECT_EQ(written(MVSVGPath::parse("M0 0 A5 5 0 0 0.5 10 0")),
            written(MVSVGPath::parse("M0 0 A5 5 0 0 1 10 0")));
  // Large arc with sweep off goes the long way round, three pieces.
  EXPECT_EQ(MVSVGPath::parse("M1 2a3 3 0 1 0 4 4").elements().size(), 4u);
  // Relative arcs repeat and the current point follows each end.
  EXPECT_EQ(MVSVGPath::parse("M0 0 a5 5 0 0 1 10 0 5 5 0 0 1 10 0").elements().back().p[2],
            (Point{20, 0}));
}

TEST(MVSVGPath, HugeNumbersNeverReachTheArcAsInfinity) {
  // Finite numbers whose sums and squares overflow still give finite curves or a line.
  for (const char* data :
       {"M0 0 A1e308 1e308 0 0 1 1e308 1e308", "M1e308 1e308 a1e308 1e308 0 1 1 1e308 1e308",
        "M0 0 A1e200 1e-200 45 1 0 1e-300 3", "M0 0 A5 5 1e308 0 1 10 0"}) {
    const Path p = MVSVGPath::parse(data);
    for (const auto& e : p.elements())
      for (const Point& q : e.p) {
        EXPECT_FALSE(std::isnan(q.x)) << data;
        EXPECT_FALSE(std::isnan(q.y)) << data;
      }
  }
}

TEST(MVSVGPath, ASegmentWhosePointWouldNotBeFiniteIsDropped) {
  // Finite numbers whose sums overflow, in every command, a smooth curve's reflected control
  // included: the segment goes and the pen stays where it was.
  for (const char* data : {
           "M1e308 0 c1e308 0 1e308 0 1e308 0 s1 0 1 0",
           "M0 0 C0 0 -1e308 0 1e308 0 S1 0 1 0",
           "M1e308 0 m1e308 0",
           "M1e308 0 l1e308 0",
           "M1e308 0 h1e308",
           "M0 -1e308 v-1e308",
           "M1e308 0 q1e308 0 1 0",
           "M1e308 0 q1 0 1e308 0",
           "M1e308 0 a1 1 0 0 1 1e308 0",
       }) {
    const Path p = MVSVGPath::parse(std::string(data) + " L5 6");
    for (const auto& e : p.elements())
      for (const Point& q : e.p) {
        EXPECT_TRUE(std::isfinite(q.x)) << data;
        EXPECT_TRUE(std::isfinite(q.y)) << data;
      }
    EXPECT_EQ(p.elements().back().p[0], (Point{5, 6})) << data;
  }
  // The pen stays: a relative line after the dropped one starts from the last finite point.
  const Path kept = MVSVGPath::parse("M1e308 2 l1e308 0 l-1e308 4");
  ASSERT_EQ(kept.elements().size(), 2u);
  EXPECT_EQ(kept.elements().back().p[0], (Point{0, 6}));
}

}  // namespace
}  // namespace MarvaneDesign
