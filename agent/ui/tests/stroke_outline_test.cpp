// The outline of a stroke: the points it covers for each cap, join and dash, closed
// subpaths joined all round with their hole left open, curves followed, and a stroked
// shape that takes the pointer only on its ring.

#include "agent/ui/stroke_outline.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "agent/ui/testing/view_fixture.hpp"

namespace {

using namespace ui;

Path strokeLine(std::vector<Point> points) {
  Path p;
  p.addLines(points);
  return p;
}

TEST(StrokeOutline, CoversWhatTheStrokeCoversForEachCapJoinAndDash) {
  const Path line = strokeLine({{0, 0}, {100, 0}});
  const Path corner = strokeLine({{0, 0}, {100, 0}, {100, 100}});
  const Path sharp = strokeLine({{0, 0}, {100, 0}, {0, 10}});
  Path square;
  square.addRect({0, 0, 100, 100});
  Path dot;
  dot.moveTo({50, 50});
  dot.lineTo({50, 50});
  const struct {
    const char* name;
    Path path;
    StrokeStyle style;
    std::vector<Point> inside, outside;
  } cases[] = {
      {"butt caps",
       line,
       {.lineWidth = 10},
       {{50, 4}, {1, 0}, {99, -4}},
       {{50, 6}, {-1, 0}, {101, 0}}},
      {"square caps",
       line,
       {.lineWidth = 10, .lineCap = LineCap::square},
       {{-4, 0}, {104, 4}},
       {{-6, 0}, {106, 0}}},
      {"round caps",
       line,
       {.lineWidth = 10, .lineCap = LineCap::round},
       {{-3, 3}, {103, -3}},
       {{-4, 4}, {104, 4}}},
      {"miter join",
       corner,
       {.lineWidth = 10},
       {{104, -4}, {104, 50}, {98, 2}},
       {{106, -6}, {94, 50}}},
      {"bevel join",
       corner,
       {.lineWidth = 10, .lineJoin = LineJoin::bevel},
       {{102, -2}},
       {{104, -4}}},
      {"round join",
       corner,
       {.lineWidth = 10, .lineJoin = LineJoin::round},
       {{103, -3}},
       {{104, -4}}},
      {"a miter past its limit is bevelled", sharp, {.lineWidth = 10}, {{50, 3}}, {{120, -3}}},
      {"a miter within a higher limit",
       sharp,
       {.lineWidth = 10, .miterLimit = 30},
       {{120, -3}},
       {{210, -5}}},
      {"a closed square, joined at its start too",
       square,
       {.lineWidth = 10},
       {{0, 50}, {4, 50}, {-4, -4}, {104, 104}},
       {{50, 50}, {6, 50}, {-6, -6}}},
      {"dashes",
       line,
       {.lineWidth = 2, .dash = {10, 10}},
       {{5, 0}, {25, 0}, {85, 0}},
       {{15, 0}, {35, 0}, {95, 0}}},
      {"dashes from a phase",
       line,
       {.lineWidth = 2, .dash = {10, 10}, .dashPhase = 5},
       {{2, 0}, {20, 0}},
       {{10, 0}, {30, 0}}},
      {"one dash length for both", line, {.lineWidth = 2, .dash = {10}}, {{5, 0}}, {{15, 0}}},
      {"a dot with round caps",
       dot,
       {.lineWidth = 10, .lineCap = LineCap::round},
       {{52, 52}, {50, 46}},
       {{54, 54}}},
      {"a dot with butt caps is nothing", dot, {.lineWidth = 10}, {}, {{50, 50}}},
      {"no width is nothing", line, {.lineWidth = 0}, {}, {{50, 0}}},
      {"a width that is no number is nothing", line, {.lineWidth = std::nan("")}, {}, {{50, 0}}},
  };
  for (const auto& c : cases) {
    const Path outline = strokeOutline(c.path, c.style);
    EXPECT_FALSE(outline.evenOdd) << c.name;
    for (Point p : c.inside)
      EXPECT_TRUE(outline.contains(p)) << c.name << ": " << p.x << "," << p.y << " uncovered";
    for (Point p : c.outside)
      EXPECT_FALSE(outline.contains(p)) << c.name << ": " << p.x << "," << p.y << " covered";
  }
}

// Curves are followed: a ring of a circle, its hole open and its edge where the stroke's is.
TEST(StrokeOutline, AStrokedCircleIsARingWithinTheTolerance) {
  const Shape ring = StrokedShape(Circle(), {.lineWidth = 10});
  const Rect box{0, 0, 100, 100};
  const Path outline = ring.path(box);
  for (int i = 0; i < 16; ++i) {
    const double a = 2 * std::acos(-1.0) * i / 16;
    const auto at = [&](double radius) {
      return Point{50 + radius * std::cos(a), 50 + radius * std::sin(a)};
    };
    EXPECT_TRUE(outline.contains(at(54.8))) << i;
    EXPECT_TRUE(outline.contains(at(45.2))) << i;
    EXPECT_FALSE(outline.contains(at(55.2))) << i;
    EXPECT_FALSE(outline.contains(at(44.8))) << i;
  }
  EXPECT_FALSE(outline.contains({50, 50}));
  EXPECT_EQ(ring.name(), "stroked circle");
}

// As a content shape the ring takes the pointer; its hole lets it through to what is under.
TEST(StrokeOutline, AStrokedShapeTakesThePointerOnlyOnItsRing) {
  testkit::ViewFixture f;
  int ringTaps = 0, underTaps = 0;
  Harness h =
      f.show(ZStack({Button(View(Color::black()).frame(100, 100), [&underTaps] { ++underTaps; }),
                     Button(View(Color::clear()).frame(100, 100), [&ringTaps] { ++ringTaps; })
                         .contentShape(StrokedShape(Circle(), {.lineWidth = 10}))}),
             {.size = {100, 100}});
  InputRouter input(h.host());
  const Point presses[] = {{50, 2}, {50, 50}, {97, 50}, {2, 2}};
  for (Point p : presses) {
    input.pointerDown(p, 0);
    input.pointerUp(p, 0.05);
  }
  EXPECT_EQ(ringTaps, 2);   // on the ring, top and right
  EXPECT_EQ(underTaps, 2);  // the hole and the corner outside the ring
}

}  // namespace

namespace {

// Traced again, the outline shows only the stroke's edges: one loop round an open line and
// its caps, two round a closed one, none inside the stroke.
TEST(StrokeOutline, TheOutlineIsTheStrokesEdgesAlone) {
  const auto loops = [](const Path& p) {
    return std::count_if(p.elements().begin(), p.elements().end(),
                         [](const Path::Element& e) { return e.op == Path::Op::move; });
  };
  const Rect box{0, 0, 100, 100};
  EXPECT_EQ(loops(StrokedShape(Circle(), {.lineWidth = 10}).path(box)), 2);
  EXPECT_EQ(loops(StrokedShape(Rectangle(), {.lineWidth = 10}).path(box)), 2);
  EXPECT_EQ(loops(strokeOutline(strokeLine({{0, 0}, {50, 40}, {100, 0}}),
                                {.lineWidth = 8, .lineCap = LineCap::round})),
            1);
  EXPECT_EQ(
      loops(strokeOutline(strokeLine({{0, 0}, {100, 0}}), {.lineWidth = 2, .dash = {10, 10}})), 5);
  // Every point of a ring's outline is on one of its two edges.
  const auto onSquare = [](Point c, double lo, double hi) {
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    const auto within = [&](double v) { return v > lo - 1e-9 && v < hi + 1e-9; };
    return ((near(c.x, lo) || near(c.x, hi)) && within(c.y)) ||
           ((near(c.y, lo) || near(c.y, hi)) && within(c.x));
  };
  const Path squareRing = StrokedShape(Rectangle(), {.lineWidth = 10}).path(box);
  for (const auto& e : squareRing.elements())
    if (e.op != Path::Op::close) {
      EXPECT_TRUE(onSquare(e.p[0], -5, 105) || onSquare(e.p[0], 5, 95))
          << e.p[0].x << "," << e.p[0].y;
    }
  const Path circleRing = StrokedShape(Circle(), {.lineWidth = 10}).path(box);
  for (const auto& e : circleRing.elements())
    if (e.op != Path::Op::close) {
      const double r = std::hypot(e.p[0].x - 50, e.p[0].y - 50);
      EXPECT_TRUE(std::abs(r - 55) < 0.2 || std::abs(r - 45) < 0.2) << r;
    }
}

}  // namespace
