// Living things and the sky: people, hands, faces, hearts, leaves, flames, sun and moon.

#include "agent/ui/backends/symbols_shapes.hpp"

namespace ui::backends::symbol_drawing {

namespace {

// Runs clockwise from the tip: down the right side, round the bottom and up the left to a smaller
// tongue at (0.32, 0.33). From there it dips into a notch at (0.43, 0.52) and climbs back to the
// tip.
Path flamePath() {
  Path p;
  p.moveTo({0.5, 0.05});
  p.cubicTo({0.58, 0.25}, {0.84, 0.4}, {0.84, 0.63});
  // This control point continues the vertical line in which the curve before arrived, which keeps
  // the widest part of the flame smooth. Move one and the other must move with it.
  p.cubicTo({0.84, 0.83}, {0.69, 0.95}, {0.5, 0.95});
  p.cubicTo({0.31, 0.95}, {0.16, 0.83}, {0.16, 0.63});
  p.cubicTo({0.16, 0.48}, {0.26, 0.38}, {0.32, 0.33});
  p.cubicTo({0.33, 0.43}, {0.37, 0.49}, {0.43, 0.52});
  p.cubicTo({0.4, 0.36}, {0.43, 0.18}, {0.5, 0.05});
  p.close();
  return p;
}

// A leaf pointing up and to the right from its stalk at the bottom left.
Path leafPath() {
  // Two curves between the stalk's end and the tip at (0.9, 0.1), one for each edge. The second
  // returns to the start, so closing the path adds no edge of its own.
  Path p;
  p.moveTo({0.16, 0.84});
  p.cubicTo({0.08, 0.42}, {0.38, 0.12}, {0.9, 0.1});
  p.cubicTo({0.92, 0.58}, {0.6, 0.9}, {0.16, 0.84});
  p.close();
  return p;
}
// Vein and stalk meet at (0.22, 0.78) and lie on one slanting line. They are separate paths
// because the filled leaf cuts the vein out of itself but draws the stalk.
Path leafVein() { return lines({{0.22, 0.78}, {0.7, 0.3}}); }
Path leafStalk() { return lines({{0.06, 0.94}, {0.22, 0.78}}); }

// The right half mirrors the left about x = 0.5, so each x on one side has a partner that adds up
// to 1, such as 0.06 and 0.94. An edit to one side needs the same edit to the other, or the heart
// turns lopsided.
Path heartPath() {
  Path p;
  p.moveTo({0.5, 0.88});
  p.cubicTo({0.2, 0.66}, {0.06, 0.5}, {0.08, 0.33});
  p.cubicTo({0.1, 0.14}, {0.38, 0.08}, {0.5, 0.28});
  p.cubicTo({0.62, 0.08}, {0.9, 0.14}, {0.92, 0.33});
  p.cubicTo({0.94, 0.5}, {0.8, 0.66}, {0.5, 0.88});
  p.close();
  return p;
}

Path eyePath() {
  Path eye;
  eye.moveTo({0.04, 0.5});
  // A quadratic curve reaches only halfway to its control point, so the upper lid peaks at (0.5 +
  // 0.06) / 2 = 0.28 and the lower one at 0.72. That leaves 0.22 above and below the centre,
  // enough for the rings of 0.16 and 0.15 drawn inside.
  eye.quadTo({0.5, 0.06}, {0.96, 0.5});
  eye.quadTo({0.5, 0.94}, {0.04, 0.5});
  eye.close();
  return eye;
}

SymbolDrawing eyeFill() {
  // The order matters: the hole is cut from the filled eye first and the pupil is then put back
  // inside it, leaving a clear ring 0.07 wide. With the erase last, the pupil would vanish too.
  return {{fill(eyePath()), erase(circlePath(0.5, 0.5, 0.16)), fill(circlePath(0.5, 0.5, 0.09))}};
}

Path sunRays() {
  Path p;
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    // Each ray runs outward from 0.34 to 0.46 of the centre. The discs drawn with these rays have
    // radii of 0.2 and 0.22, so a gap always remains between disc and rays.
    p.addPath(lines({{0.5 + 0.34 * std::cos(a), 0.5 + 0.34 * std::sin(a)},
                     {0.5 + 0.46 * std::cos(a), 0.5 + 0.46 * std::sin(a)}}));
  }
  return p;
}

// The rectangle fills the hollows under the bumps. It spans the centres of the outer two, x from
// 0.25 to 0.67, and ends at their lowest point, y = 0.8, so the base comes out flat. The parts
// overlap, so the path suits filling and erasing; a stroke would also trace the edges inside the
// cloud.
Path cloudPath() {
  Path p = ellipse(0.1, 0.5, 0.3, 0.3);
  p.addEllipse({0.26, 0.36, 0.38, 0.4});
  p.addEllipse({0.5, 0.5, 0.34, 0.3});
  p.addRect({0.25, 0.6, 0.42, 0.2});
  return p;
}

// A bigger cloud than the one behind the sun: three bumps over a flat base.
Path fullCloudPath() {
  Path p = circlePath(0.22, 0.6, 0.18);
  p.addPath(circlePath(0.46, 0.45, 0.25));
  p.addPath(circlePath(0.73, 0.58, 0.2));
  // The same device as in cloudPath(): the box joins the centres of the outer circles and stops at
  // 0.78, which is the bottom of both (0.6 + 0.18 and 0.58 + 0.2).
  p.addRect({0.22, 0.5, 0.51, 0.28});
  return p;
}

SymbolDrawing moonFill() {
  // The crescent is a disc with a smaller one cut from its upper right. The cutting disc reaches
  // past the edge of the unit square, which is harmless since it only removes.
  return {{fill(ellipse(0.1, 0.1, 0.8, 0.8)), erase(ellipse(0.32, -0.02, 0.7, 0.7))}};
}

// Where the outlines of two overlapping circles cross, on the side away from the symbol's
// middle.
Point outerCrossing(Point c0, double r0, Point c1, double r1) {
  const double dx = c1.x - c0.x, dy = c1.y - c0.y, d = std::hypot(dx, dy);
  // Here a is the distance from c0 along the line of centres to the chord through both crossings,
  // and h is half that chord. For centres (0.36, 0.26) and (0.64, 0.26) with radii 0.17, d is
  // 0.28, a is 0.14 and h is about 0.096.
  const double a = (r0 * r0 - r1 * r1 + d * d) / (2 * d), h = std::sqrt(r0 * r0 - a * a);
  const Point mid{c0.x + a * dx / d, c0.y + a * dy / d};
  const Point p{mid.x - h * dy / d, mid.y + h * dx / d}, q{mid.x + h * dy / d, mid.y - h * dx / d};
  // The two candidates are mirror images across the line of centres. In the example above they are
  // (0.5, 0.356) and (0.5, 0.164), and the second wins because it lies farther from (0.5, 0.5).
  return std::hypot(p.x - 0.5, p.y - 0.5) > std::hypot(q.x - 0.5, q.y - 0.5) ? p : q;
}

// Two halves seen from above: a ring of bumps, a seam down the middle and a fold in each.
SymbolDrawing brain() {
  struct Bump {
    Point c;
    double r;
  };
  // Clockwise from the top left; each overlaps the next.
  const Bump ring[] = {{{0.36, 0.26}, 0.17}, {{0.64, 0.26}, 0.17}, {{0.8, 0.46}, 0.15},
                       {{0.72, 0.68}, 0.16}, {{0.56, 0.76}, 0.13}, {{0.44, 0.76}, 0.13},
                       {{0.28, 0.68}, 0.16}, {{0.2, 0.46}, 0.15}};
  const int n = std::size(ring);
  Path outline;
  for (int i = 0; i < n; ++i) {
    // Adding n before the remainder keeps the index from going negative: for the first bump it
    // gives (0 + 8 - 1) % 8 = 7, the last one.
    const Bump &before = ring[(i + n - 1) % n], &bump = ring[i], &after = ring[(i + 1) % n];
    const Point in = outerCrossing(before.c, before.r, bump.c, bump.r);
    // This is the very call that the next bump makes for its own starting point, so neighbouring
    // arcs meet exactly and the outline has no gaps.
    const Point out = outerCrossing(bump.c, bump.r, after.c, after.r);
    // The arc runs clockwise from one crossing to the next even where the end angle is the smaller
    // number. The leftmost bump goes from about 1.97 to about -1.59, passing through pi on its
    // outer side; with the direction reversed it would trace the inner side.
    outline.addArc(bump.c, bump.r, std::atan2(in.y - bump.c.y, in.x - bump.c.x),
                   std::atan2(out.y - bump.c.y, out.x - bump.c.x), true);
  }
  outline.close();
  // The folds come in mirrored pairs: an angle t on the left becomes pi - t on the right, so -0.2
  // and 0.3 pi here turn into 1.2 and 0.7 pi in the next arc.
  Path folds = arc({0.2, 0.36}, 0.14, -0.2 * kPi, 0.3 * kPi, true);
  folds.addPath(arc({0.8, 0.36}, 0.14, 0.7 * kPi, 1.2 * kPi, true));
  folds.addPath(arc({0.5, 0.66}, 0.14, 0.8 * kPi, 1.2 * kPi, true));
  folds.addPath(arc({0.5, 0.66}, 0.14, -0.2 * kPi, 0.2 * kPi, true));
  return {
      {stroke(outline, 0.07), stroke(lines({{0.5, 0.16}, {0.5, 0.8}}), 0.06), stroke(folds, 0.06)}};
}

}  // namespace

// The outlined and filled forms of a symbol mostly share one path helper, so a change to a helper
// shows in both.
std::vector<SymbolEntry> livingSymbols() {
  return {
      {"sun.max",
       [] {
         return SymbolDrawing{{stroke(circlePath(0.5, 0.5, 0.2)), stroke(sunRays())}};
       }},
      {"sun.max.fill",
       [] {
         return SymbolDrawing{{fill(ellipse(0.28, 0.28, 0.44, 0.44)), stroke(sunRays())}};
       }},
      {"moon.fill", moonFill},
      {"moon",
       [] {
         return SymbolDrawing{
             {stroke(ellipse(0.12, 0.12, 0.76, 0.76)), erase(ellipse(0.34, 0.0, 0.68, 0.68))}};
       }},
      {"moon.stars.fill",
       [] {
         SymbolDrawing moon = moonFill();
         // The star is added after the moon's own cut-out and sits in the space that cut leaves.
         // Placed earlier in the layers, it would be erased along with the bite.
         moon.layers.push_back(fill(polygon({{0.8, 0.06},
                                             {0.84, 0.16},
                                             {0.94, 0.2},
                                             {0.84, 0.24},
                                             {0.8, 0.34},
                                             {0.76, 0.24},
                                             {0.66, 0.2},
                                             {0.76, 0.16}})));
         return moon;
       }},
      {"cloud.fill", [] { return SymbolDrawing{{fill(fullCloudPath())}}; }},
      {"cloud.sun",
       [] {
         // The shifted cloud is kept in a variable because it is used twice: once to cut the sun
         // away behind it, once to be filled. Both must be the same shape, or a gap or an overlap
         // would show along the cloud's edge.
         const Path cloud = cloudPath().transformed(Transform::translation(-0.04, 0.02));
         return SymbolDrawing{{fill(circlePath(0.68, 0.3, 0.16)), erase(cloud), fill(cloud)}};
       }},
      {"flame.fill", [] { return SymbolDrawing{{fill(flamePath())}}; }},
      {"flame", [] { return SymbolDrawing{{stroke(flamePath())}}; }},
      {"leaf.fill",
       [] {
         // The vein shows as a gap in the leaf, so its cut has to follow the fill.
         return SymbolDrawing{
             {fill(leafPath()), eraseStroke(leafVein(), 0.05), stroke(leafStalk())}};
       }},
      {"leaf",
       [] {
         return SymbolDrawing{
             {stroke(leafPath(), 0.07), stroke(leafVein(), 0.05), stroke(leafStalk())}};
       }},
      {"camera.macro",
       [] {
         // The last layer is a leaf: a quarter turn that starts on the stem at (0.28 + 0.22, 0.6)
         // and swings down to (0.28, 0.82).
         return SymbolDrawing{{fill(polygon({{0.3, 0.16},
                                             {0.4, 0.28},
                                             {0.5, 0.1},
                                             {0.6, 0.28},
                                             {0.7, 0.16},
                                             {0.7, 0.4},
                                             {0.5, 0.52},
                                             {0.3, 0.4}})),
                               stroke(lines({{0.5, 0.5}, {0.5, 0.92}}), 0.07),
                               stroke(arc({0.28, 0.6}, 0.22, 0, 0.5 * kPi, true), 0.06)}};
       }},
      {"heart.fill", [] { return SymbolDrawing{{fill(heartPath())}}; }},
      {"heart", [] { return SymbolDrawing{{stroke(heartPath())}}; }},
      {"eye.fill", eyeFill},
      {"eye",
       [] {
         return SymbolDrawing{{stroke(eyePath(), 0.07), stroke(circlePath(0.5, 0.5, 0.15), 0.07),
                               fill(circlePath(0.5, 0.5, 0.07))}};
       }},
      {"eye.slash.fill", [] { return slashed(eyeFill()); }},
      {"face.smiling",
       [] {
         // Angles between 0 and pi lie below the centre, so this arc curves as a smile. Its ends
         // at 0.2 and 0.8 pi are level with each other.
         return SymbolDrawing{{stroke(circlePath(0.5, 0.5, 0.42)),
                               fill(circlePath(0.36, 0.4, 0.06)), fill(circlePath(0.64, 0.4, 0.06)),
                               stroke(arc({0.5, 0.5}, 0.22, 0.2 * kPi, 0.8 * kPi, true))}};
       }},
      {"hand.raised",
       [] {
         return SymbolDrawing{{stroke(rounded(0.24, 0.46, 0.54, 0.46, 0.18)),
                               stroke(lines({{0.32, 0.5}, {0.32, 0.22}})),
                               stroke(lines({{0.44, 0.46}, {0.44, 0.1}})),
                               stroke(lines({{0.56, 0.46}, {0.56, 0.12}})),
                               stroke(lines({{0.68, 0.5}, {0.68, 0.24}})),
                               stroke(lines({{0.24, 0.66}, {0.1, 0.5}}))}};
       }},
      {"brain", brain},
      {"person", [] { return SymbolDrawing{{stroke(personPath(0.5, 0.06, 0.96), 0.07)}}; }},
      {"person.fill", [] { return SymbolDrawing{{fill(personPath(0.5, 0.04, 1))}}; }},
      {"person.crop.circle",
       [] {
         return SymbolDrawing{
             {stroke(circlePath(0.5, 0.5, 0.42)), fill(personPath(0.5, 0.14, 0.72))}};
       }},
      {"person.2",
       [] {
         return SymbolDrawing{
             {stroke(personPath(0.34, 0.12, 0.8), 0.06), stroke(personPath(0.7, 0.06, 0.7), 0.06)}};
       }},
      {"person.3.fill",
       [] {
         // The outer two go down first, then a larger copy of the middle figure is erased and the
         // middle one filled. The difference in size is what leaves a clear rim between it and its
         // neighbours.
         return SymbolDrawing{{fill(personPath(0.2, 0.2, 0.6)), fill(personPath(0.8, 0.2, 0.6)),
                               erase(personPath(0.5, 0.06, 0.84)),
                               fill(personPath(0.5, 0.1, 0.76))}};
       }},
      {"person.badge.plus",
       [] {
         return SymbolDrawing{{fill(personPath(0.4, 0.08, 0.84)),
                               erase(circlePath(0.78, 0.72, 0.2)),
                               stroke(lines({{0.78, 0.6}, {0.78, 0.84}}), 0.07),
                               stroke(lines({{0.66, 0.72}, {0.9, 0.72}}), 0.07)}};
       }},
      {"person.badge.key",
       [] {
         // The key is drawn inside the cleared disc: its shaft starts on the ring's edge, 0.7 +
         // 0.08 * 0.707, about 0.76, and ends about 0.2 from the disc's centre, within the radius
         // of 0.22.
         return SymbolDrawing{{fill(personPath(0.4, 0.08, 0.84)),
                               erase(circlePath(0.76, 0.72, 0.22)),
                               stroke(circlePath(0.7, 0.66, 0.08), 0.05),
                               stroke(lines({{0.76, 0.72}, {0.9, 0.86}}), 0.06)}};
       }},
  };
}

}  // namespace ui::backends::symbol_drawing
