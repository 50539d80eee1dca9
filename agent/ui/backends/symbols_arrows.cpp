// Arrows, chevrons and paths: symbols that point somewhere.

#include "agent/ui/backends/symbols_shapes.hpp"

namespace ui::backends::symbol_drawing {

namespace {

// The shaft ends exactly on the tip of the head, (0.82, 0.5), so the two strokes meet there; move
// one and the other must follow.
SymbolDrawing arrowRight() {
  return {{stroke(lines({{0.15, 0.5}, {0.82, 0.5}}), 0.1),
           stroke(lines({{0.56, 0.24}, {0.82, 0.5}, {0.56, 0.76}}), 0.1)}};
}

SymbolDrawing arrowLeft() {
  return {{stroke(lines({{0.85, 0.5}, {0.18, 0.5}}), 0.1),
           stroke(lines({{0.44, 0.24}, {0.18, 0.5}, {0.44, 0.76}}), 0.1)}};
}

SymbolDrawing chevronForward() {
  return {{stroke(lines({{0.37, 0.2}, {0.67, 0.5}, {0.37, 0.8}}), 0.11)}};
}

// The forward chevron mirrored about the middle, each x becoming 1 - x: 0.37 turns into 0.63 and
// 0.67 into 0.33.
SymbolDrawing chevronBackward() {
  return {{stroke(lines({{0.63, 0.2}, {0.33, 0.5}, {0.63, 0.8}}), 0.11)}};
}

// The arc starts at -60 degrees, the upper right, and its angle falls by 306 degrees to -366. With
// y pointing down that runs over the top and round by the left and bottom, leaving a gap of 54
// degrees at the upper right.
Path clockwiseArrow() {
  Path p;
  // Starts on the arc's first point, about (0.65, 0.28), so that no stray line leads into it.
  p.moveTo({0.5 + 0.3 * std::cos(-kPi / 3), 0.54 + 0.3 * std::sin(-kPi / 3)});
  p.addArc({0.5, 0.54}, 0.3, -kPi / 3, -kPi / 3 - 1.7 * kPi, false);
  return p;
}

// An open box at the bottom with an arrow in or out of it.
Path trayPath() {
  // The rim is left open from 0.34 to 0.66, so that an arrow at x 0.5 passes through without
  // touching it.
  return lines({{0.34, 0.4}, {0.18, 0.4}, {0.18, 0.9}, {0.82, 0.9}, {0.82, 0.4}, {0.66, 0.4}});
}

SymbolDrawing uturnBackward() {
  Path u;
  u.moveTo({0.8, 0.88});
  u.lineTo({0.8, 0.55});
  // A quarter circle about (0.55, 0.55) from (0.8, 0.55) to (0.55, 0.3): it takes up where the
  // upright line ends and hands over at the height of the line to the left.
  u.addArc({0.55, 0.55}, 0.25, 0, -kPi / 2, false);
  u.lineTo({0.18, 0.3});
  return {{stroke(u), stroke(lines({{0.32, 0.16}, {0.18, 0.3}, {0.32, 0.44}}))}};
}

// The return key's arrow: down from the top right, then back to the left.
SymbolDrawing returnArrow() {
  return {{stroke(lines({{0.82, 0.16}, {0.82, 0.6}, {0.2, 0.6}}), 0.09),
           stroke(lines({{0.4, 0.4}, {0.2, 0.6}, {0.4, 0.8}}), 0.09)}};
}

// A winding path from a point at the top left to a point at the bottom right.
SymbolDrawing curvePath() {
  Path p;
  p.moveTo({0.28, 0.18});
  p.lineTo({0.62, 0.18});
  // Both curves have their control points level with their ends, so they leave and arrive
  // horizontally and join the straight parts without a kink. The first swings out to the right,
  // the second to the left.
  p.cubicTo({0.86, 0.18}, {0.86, 0.5}, {0.62, 0.5});
  p.lineTo({0.38, 0.5});
  p.cubicTo({0.14, 0.5}, {0.14, 0.82}, {0.38, 0.82});
  p.lineTo({0.72, 0.82});
  // The path stops 0.02 short of each dot: the left one reaches x 0.26 and the path starts at
  // 0.28.
  return {{stroke(p, 0.07), fill(circlePath(0.16, 0.18, 0.1)), fill(circlePath(0.84, 0.82, 0.1))}};
}

}  // namespace

// Several names may share one drawing, but a name itself must be unique across all families, or
// building the symbol table throws. Left and right share their drawings with backward and forward,
// so these point the same way whatever the reading direction.
std::vector<SymbolEntry> arrowSymbols() {
  return {
      {"arrow.right", arrowRight},
      {"arrow.forward", arrowRight},
      {"arrow.left", arrowLeft},
      {"arrow.backward", arrowLeft},
      {"arrow.up",
       [] {
         return SymbolDrawing{{stroke(lines({{0.5, 0.85}, {0.5, 0.18}}), 0.1),
                               stroke(lines({{0.24, 0.44}, {0.5, 0.18}, {0.76, 0.44}}), 0.1)}};
       }},
      {"arrow.down",
       [] {
         return SymbolDrawing{{stroke(lines({{0.5, 0.15}, {0.5, 0.82}}), 0.1),
                               stroke(lines({{0.24, 0.56}, {0.5, 0.82}, {0.76, 0.56}}), 0.1)}};
       }},
      {"arrow.clockwise",
       [] {
         // The head is a filled triangle around the arc's start, its tip at (0.8, 0.26) to the
         // right, so the arrow reads as clockwise although the arc is traced the other way.
         return SymbolDrawing{{stroke(clockwiseArrow(), 0.09),
                               fill(polygon({{0.56, 0.1}, {0.8, 0.26}, {0.55, 0.38}}))}};
       }},
      {"arrow.down.to.line",
       [] {
         return SymbolDrawing{{stroke(lines({{0.5, 0.1}, {0.5, 0.66}})),
                               stroke(lines({{0.28, 0.45}, {0.5, 0.67}, {0.72, 0.45}})),
                               stroke(lines({{0.2, 0.88}, {0.8, 0.88}}))}};
       }},
      {"arrow.left.and.right",
       [] {
         return SymbolDrawing{{stroke(lines({{0.1, 0.5}, {0.9, 0.5}})),
                               stroke(lines({{0.28, 0.32}, {0.1, 0.5}, {0.28, 0.68}})),
                               stroke(lines({{0.72, 0.32}, {0.9, 0.5}, {0.72, 0.68}}))}};
       }},
      {"arrow.up.right.square",
       [] {
         return SymbolDrawing{{stroke(rounded(0.12, 0.12, 0.76, 0.76, 0.16)),
                               stroke(lines({{0.34, 0.66}, {0.64, 0.36}})),
                               stroke(lines({{0.4, 0.36}, {0.64, 0.36}, {0.64, 0.6}}))}};
       }},
      {"arrow.uturn.backward", uturnBackward},
      {"chevron.down",
       [] {
         return SymbolDrawing{{stroke(lines({{0.2, 0.37}, {0.5, 0.67}, {0.8, 0.37}}), 0.11)}};
       }},
      {"chevron.up",
       [] {
         return SymbolDrawing{{stroke(lines({{0.2, 0.63}, {0.5, 0.33}, {0.8, 0.63}}), 0.11)}};
       }},
      {"chevron.forward", chevronForward},
      {"chevron.right", chevronForward},
      {"chevron.backward", chevronBackward},
      {"chevron.left", chevronBackward},
      {"chevron.up.chevron.down",
       [] {
         return SymbolDrawing{{stroke(lines({{0.3, 0.38}, {0.5, 0.18}, {0.7, 0.38}})),
                               stroke(lines({{0.3, 0.62}, {0.5, 0.82}, {0.7, 0.62}}))}};
       }},
      {"square.and.arrow.up",
       [] {
         return SymbolDrawing{{stroke(trayPath()), stroke(lines({{0.5, 0.08}, {0.5, 0.62}})),
                               stroke(lines({{0.32, 0.26}, {0.5, 0.08}, {0.68, 0.26}}))}};
       }},
      {"square.and.arrow.down",
       [] {
         // The tip stops at 0.64, well above the tray's floor at 0.9.
         return SymbolDrawing{{stroke(trayPath()), stroke(lines({{0.5, 0.06}, {0.5, 0.64}})),
                               stroke(lines({{0.32, 0.46}, {0.5, 0.64}, {0.68, 0.46}}))}};
       }},
      {"return", returnArrow},
      {"point.topleft.down.to.point.bottomright.curvepath", curvePath},
  };
}

}  // namespace ui::backends::symbol_drawing
