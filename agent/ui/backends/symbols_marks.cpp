// Marks and signs: checks, crosses, circles, punctuation, stars and the keyboard's signs.

#include "agent/ui/backends/symbols_shapes.hpp"

namespace ui::backends::symbol_drawing {

namespace {

Path markTriangle() { return polygon({{0.5, 0.1}, {0.93, 0.86}, {0.07, 0.86}}); }
// Stroked onto the outlined triangle and cut out of the filled one, which keeps the mark in the
// same place in both.
Path markExclamationBar() { return lines({{0.5, 0.36}, {0.5, 0.6}}); }

// The question mark's hook, ending above its dot.
Path questionHook(Point center, double r, double stemEnd) {
  // Three quarters of a turn: from the left, over the top, down the right side and back to the
  // point straight below the centre. stemEnd must therefore be greater than center.y + r, or the
  // stem would run back up into the hook. In the plain question mark the hook ends at 0.32 + 0.2 =
  // 0.52 and the stem at 0.62.
  Path q = arc(center, r, kPi, 2.5 * kPi, true);
  q.lineTo({center.x, stemEnd});
  return q;
}

// Four loops joined by the sides of a square: the command key's sign.
SymbolDrawing commandSign() {
  // The square's sides lie at in and out, and each line overshoots the square by r at both ends.
  // Those ends are where the loops attach, so the lines and the loops have to use the same r.
  const double r = 0.12, in = 0.38, out = 0.62;
  Path p = lines({{in, in - r}, {in, out + r}});
  p.addPath(lines({{out, in - r}, {out, out + r}}));
  p.addPath(lines({{in - r, in}, {out + r, in}}));
  p.addPath(lines({{in - r, out}, {out + r, out}}));
  // Each loop turns three quarters round, away from the square.
  const struct {
    Point center;
    double inward;
  } loops[] = {{{in - r, in - r}, 0},
               {{out + r, in - r}, kPi / 2},
               {{out + r, out + r}, kPi},
               {{in - r, out + r}, -kPi / 2}};
  // The false direction takes the arc the long way between those two points. With true it would
  // draw just the short quarter that faces the square.
  for (const auto& loop : loops)
    p.addPath(arc(loop.center, r, loop.inward, loop.inward + kPi / 2, false));
  return {{stroke(p)}};
}

// An a in a ring whose tail leaves from the a's stem.
SymbolDrawing atSign() {
  Path ring;
  // The stem stands at x = 0.64, the right edge of the bowl, whose centre is 0.49 and radius 0.15.
  ring.moveTo({0.64, 0.34});
  ring.lineTo({0.64, 0.56});
  // The tail ends at 0.5 + 0.37 = 0.87, the ring's rightmost point, heading almost straight up.
  // The arc that follows starts there in the same direction, so the join shows no corner.
  ring.cubicTo({0.64, 0.7}, {0.86, 0.72}, {0.87, 0.5});
  // Runs anticlockwise on screen, over the top and down the left, and stops at 0.4 pi in the lower
  // right. The missing 0.4 pi is the opening beside the tail.
  ring.addArc({0.5, 0.5}, 0.37, 0, 0.4 * kPi, false);
  return {{stroke(circlePath(0.49, 0.49, 0.15)), stroke(ring)}};
}

}  // namespace

// Several marks appear both drawn and cut out, as with checkPath() and crossPath(), which are
// stroked on their own but erased from a filled disc. In the cut-out forms the erase has to follow
// the fill.
std::vector<SymbolEntry> markSymbols() {
  return {
      {"checkmark", [] { return SymbolDrawing{{stroke(checkPath(), 0.12)}}; }},
      {"xmark", [] { return SymbolDrawing{{stroke(crossPath(), 0.11)}}; }},
      {"plus",
       [] {
         return SymbolDrawing{{stroke(lines({{0.5, 0.2}, {0.5, 0.8}}), 0.11),
                               stroke(lines({{0.2, 0.5}, {0.8, 0.5}}), 0.11)}};
       }},
      {"minus",
       [] {
         return SymbolDrawing{{stroke(lines({{0.2, 0.5}, {0.8, 0.5}}), 0.11)}};
       }},
      {"plus.app",
       [] {
         return SymbolDrawing{{stroke(rounded(0.1, 0.1, 0.8, 0.8, 0.22)),
                               stroke(lines({{0.5, 0.3}, {0.5, 0.7}})),
                               stroke(lines({{0.3, 0.5}, {0.7, 0.5}}))}};
       }},
      {"circle", [] { return SymbolDrawing{{stroke(ellipse(0.1, 0.1, 0.8, 0.8))}}; }},
      {"circle.fill", [] { return SymbolDrawing{{fill(ellipse(0.08, 0.08, 0.84, 0.84))}}; }},
      {"largecircle.fill.circle",
       [] {
         return SymbolDrawing{
             {stroke(circlePath(0.5, 0.5, 0.42)), fill(circlePath(0.5, 0.5, 0.24))}};
       }},
      {"checkmark.circle",
       [] {
         return SymbolDrawing{{stroke(circlePath(0.5, 0.5, 0.42)), stroke(checkPath())}};
       }},
      {"checkmark.circle.fill",
       [] {
         return SymbolDrawing{{fill(ellipse(0.05, 0.05, 0.9, 0.9)), eraseStroke(checkPath(), 0.1)}};
       }},
      {"xmark.circle.fill",
       [] {
         return SymbolDrawing{{fill(ellipse(0.05, 0.05, 0.9, 0.9)), eraseStroke(crossPath(), 0.1)}};
       }},
      {"exclamationmark",
       [] {
         return SymbolDrawing{
             {stroke(lines({{0.5, 0.12}, {0.5, 0.6}}), 0.13), fill(circlePath(0.5, 0.84, 0.075))}};
       }},
      {"exclamationmark.circle",
       [] {
         return SymbolDrawing{{stroke(circlePath(0.5, 0.5, 0.42)),
                               stroke(lines({{0.5, 0.26}, {0.5, 0.56}})),
                               fill(circlePath(0.5, 0.71, 0.055))}};
       }},
      {"exclamationmark.triangle",
       [] {
         return SymbolDrawing{{stroke(markTriangle()), stroke(markExclamationBar(), 0.09),
                               fill(ellipse(0.45, 0.68, 0.1, 0.1))}};
       }},
      {"exclamationmark.triangle.fill",
       [] {
         // The bar and the dot match the outlined triangle's, but are removed from the fill so
         // that the background shows through them.
         return SymbolDrawing{{fill(markTriangle()), eraseStroke(markExclamationBar(), 0.09),
                               erase(ellipse(0.45, 0.68, 0.1, 0.1))}};
       }},
      {"info.circle",
       [] {
         return SymbolDrawing{{stroke(circlePath(0.5, 0.5, 0.42)),
                               stroke(lines({{0.5, 0.44}, {0.5, 0.74}})),
                               fill(circlePath(0.5, 0.29, 0.055))}};
       }},
      {"questionmark",
       [] {
         // The dot's top is 0.84 - 0.075 = 0.765, which leaves it clear of the stem's end at 0.62.
         return SymbolDrawing{{stroke(questionHook({0.5, 0.32}, 0.2, 0.62), 0.12),
                               fill(circlePath(0.5, 0.84, 0.075))}};
       }},
      {"questionmark.circle",
       [] {
         return SymbolDrawing{{stroke(circlePath(0.5, 0.5, 0.42)),
                               stroke(questionHook({0.5, 0.4}, 0.14, 0.6)),
                               fill(circlePath(0.5, 0.73, 0.055))}};
       }},
      {"nosign",
       [] {
         // The slash reaches 0.28 along each axis, about 0.396 from the centre, so it ends on the
         // ring of radius 0.4.
         return SymbolDrawing{{stroke(circlePath(0.5, 0.5, 0.4), 0.09),
                               stroke(lines({{0.22, 0.22}, {0.78, 0.78}}), 0.09)}};
       }},
      {"ellipsis",
       [] {
         return SymbolDrawing{{fill(circlePath(0.2, 0.5, 0.075)), fill(circlePath(0.5, 0.5, 0.075)),
                               fill(circlePath(0.8, 0.5, 0.075))}};
       }},
      {"at", atSign},
      {"command", commandSign},
      {"star", [] { return SymbolDrawing{{stroke(starPath(0.5, 0.53, 0.44), 0.07)}}; }},
      {"star.fill", [] { return SymbolDrawing{{fill(starPath(0.5, 0.53, 0.45))}}; }},
      {"sparkle", [] { return SymbolDrawing{{fill(sparklePath(0.5, 0.5, 0.45))}}; }},
      {"sparkles",
       [] {
         return SymbolDrawing{{fill(sparklePath(0.4, 0.58, 0.36)),
                               fill(sparklePath(0.78, 0.22, 0.17)),
                               fill(sparklePath(0.2, 0.15, 0.1))}};
       }},
      {"target",
       [] {
         return SymbolDrawing{{stroke(circlePath(0.5, 0.5, 0.42)),
                               stroke(circlePath(0.5, 0.5, 0.24)),
                               fill(circlePath(0.5, 0.5, 0.08))}};
       }},
      {"quote.opening",
       [] {
         // Each mark is a dot with a tail that begins at the dot's left edge: 0.3 - 0.14 and 0.44
         // - 0.28 are both 0.16. The second mark keeps the same fit, with both at 0.54.
         return SymbolDrawing{{fill(circlePath(0.3, 0.56, 0.14)),
                               fill(circlePath(0.68, 0.56, 0.14)),
                               stroke(arc({0.44, 0.56}, 0.28, kPi, 1.4 * kPi, true)),
                               stroke(arc({0.82, 0.56}, 0.28, kPi, 1.4 * kPi, true))}};
       }},
      {"location.north.circle",
       [] {
         return SymbolDrawing{
             {stroke(circlePath(0.5, 0.5, 0.42)),
              fill(polygon({{0.5, 0.22}, {0.68, 0.72}, {0.5, 0.6}, {0.32, 0.72}}))}};
       }},
      {"chart.line.uptrend.xyaxis",
       [] {
         return SymbolDrawing{
             {stroke(lines({{0.1, 0.08}, {0.1, 0.9}, {0.92, 0.9}}), 0.07),
              stroke(lines({{0.22, 0.7}, {0.42, 0.48}, {0.58, 0.6}, {0.86, 0.24}}), 0.07)}};
       }},
  };
}

}  // namespace ui::backends::symbol_drawing
