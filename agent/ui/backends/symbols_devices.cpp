// Devices, media, networks and time: the machines and dials people know by their shape.

#include "agent/ui/backends/symbols_shapes.hpp"

namespace ui::backends::symbol_drawing {

namespace {

// A telephone handset as one thick curve, earpiece at the top left.
Path handsetCurve() {
  // The curve bows toward the lower left: its halfway point is about (0.35, 0.61), while the
  // straight line between the ends passes (0.54, 0.44). Both phone symbols get their thickness
  // from the stroke width alone, so moving this path moves them together.
  Path handset;
  handset.moveTo({0.24, 0.12});
  handset.cubicTo({0.06, 0.44}, {0.5, 0.9}, {0.84, 0.76});
  return handset;
}

// The corner radius 0.13 is half the width 0.26, which turns both ends into full half circles.
// Change the width and the radius has to follow.
Path micCapsule() { return rounded(0.37, 0.06, 0.26, 0.52, 0.13); }
Path micStand() {
  // Angles grow clockwise on screen because y runs downward, so going from 0 to pi passes under
  // the capsule. The cradle's lowest point is 0.42 + 0.24 = 0.66, exactly where the stem begins.
  Path p = arc({0.5, 0.42}, 0.24, 0, kPi, true);
  p.addPath(lines({{0.5, 0.66}, {0.5, 0.9}}));
  return p;
}

Path wifiWaves() {
  Path waves;
  // Each wave is a quarter turn centred on straight up, and all share the centre of the dot that
  // wifi() adds. The largest tops out at 0.84 - 0.6 = 0.24.
  for (double r : {0.2, 0.4, 0.6})
    waves.addPath(arc({0.5, 0.84}, r, -0.75 * kPi, -0.25 * kPi, true));
  return waves;
}

SymbolDrawing wifi() { return {{stroke(wifiWaves()), fill(circlePath(0.5, 0.84, 0.06))}}; }

// A cog of eight teeth round a hole.
SymbolDrawing gearshape() {
  std::vector<Point> rim;
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    // Each tooth is four points given as an angle offset and a radius: root, tip, tip, root. The
    // offsets must stay below pi / 8, about 0.39, or neighbouring teeth would overlap and the rim
    // would cross itself. With 0.3, a valley of about 0.19 radians is left between teeth.
    for (auto [da, r] : {std::pair{-0.3, 0.33}, {-0.17, 0.44}, {0.17, 0.44}, {0.3, 0.33}})
      rim.push_back({0.5 + r * std::cos(a + da), 0.5 + r * std::sin(a + da)});
  }
  return {{stroke(polygon(rim), 0.07), stroke(circlePath(0.5, 0.5, 0.13), 0.07)}};
}

// Two bulbs meeting at a waist, between a top and a bottom bar, sand run into the lower one.
SymbolDrawing hourglass() {
  Path glass;
  for (double side : {-1.0, 1.0}) {
    // Mirrors a distance from the centre line to the side being drawn, so one set of numbers makes
    // both walls. For example, x(0.04) is 0.46 on the left and 0.54 on the right, a neck 0.08
    // wide.
    auto x = [side](double dx) { return 0.5 + side * dx; };
    glass.moveTo({x(0.2), 0.08});
    glass.lineTo({x(0.2), 0.2});
    glass.cubicTo({x(0.2), 0.36}, {x(0.04), 0.42}, {x(0.04), 0.5});
    // The control points above and below the waist share its x, so the wall runs straight up and
    // down there and the two curves join without a kink.
    glass.cubicTo({x(0.04), 0.58}, {x(0.2), 0.64}, {x(0.2), 0.8});
    glass.lineTo({x(0.2), 0.92});
  }
  return {{stroke(lines({{0.22, 0.08}, {0.78, 0.08}})), stroke(lines({{0.22, 0.92}, {0.78, 0.92}})),
           stroke(glass, 0.07), fill(polygon({{0.36, 0.84}, {0.64, 0.84}, {0.5, 0.64}}))}};
}

// Bars of a sound's loudness, tallest in the middle.
SymbolDrawing waveform() {
  // The loop below counts to eight by hand, so this list and that count must change together.
  const double heights[] = {0.16, 0.4, 0.7, 0.46, 0.8, 0.34, 0.56, 0.2};
  Path bars;
  for (int i = 0; i < 8; ++i) {
    // Halving the height centres each bar on 0.5: the 0.7 bar runs from 0.15 to 0.85. The bars
    // stand at x from 0.12 to 0.876, and the 0.108 step less the 0.07 stroke leaves gaps of 0.038.
    const double x = 0.12 + i * 0.108, h = heights[i] / 2;
    bars.addPath(lines({{x, 0.5 - h}, {x, 0.5 + h}}));
  }
  return {{stroke(bars, 0.07)}};
}

}  // namespace

// Pairs each name with a function that builds its drawing. Layers are painted in list order, and
// an erase takes away only what stands before it in its list, so reordering layers can change the
// picture.
std::vector<SymbolEntry> deviceSymbols() {
  return {
      {"iphone",
       [] {
         return SymbolDrawing{{stroke(rounded(0.27, 0.06, 0.46, 0.88, 0.12)),
                               stroke(lines({{0.44, 0.17}, {0.56, 0.17}}), 0.06)}};
       }},
      {"laptopcomputer",
       [] {
         return SymbolDrawing{{stroke(rounded(0.16, 0.18, 0.68, 0.5, 0.05)),
                               stroke(lines({{0.05, 0.8}, {0.95, 0.8}}), 0.09)}};
       }},
      {"laptopcomputer.and.iphone",
       [] {
         return SymbolDrawing{{stroke(rounded(0.1, 0.22, 0.54, 0.38, 0.04), 0.06),
                               stroke(lines({{0.04, 0.7}, {0.66, 0.7}}), 0.07),
                               stroke(rounded(0.72, 0.4, 0.22, 0.4, 0.05), 0.06)}};
       }},
      {"macwindow.badge.plus",
       [] {
         // The cut-out must come after the window's lines and before the plus. It clears the
         // window's lower right corner, and its radius of 0.22 against arms of 0.14 keeps a bare
         // margin round the badge.
         return SymbolDrawing{{stroke(rounded(0.06, 0.14, 0.7, 0.58, 0.08), 0.06),
                               stroke(lines({{0.06, 0.3}, {0.76, 0.3}}), 0.06),
                               erase(circlePath(0.76, 0.74, 0.22)),
                               stroke(lines({{0.76, 0.6}, {0.76, 0.88}}), 0.07),
                               stroke(lines({{0.62, 0.74}, {0.9, 0.74}}), 0.07)}};
       }},
      {"phone.fill", [] { return SymbolDrawing{{stroke(handsetCurve(), 0.16)}}; }},
      // The handset's outline: the thick curve with its middle cut away.
      {"phone",
       [] {
         // Cutting a 0.08 stroke out of a 0.22 one along the same curve leaves a wall of 0.07 on
         // either side.
         return SymbolDrawing{{stroke(handsetCurve(), 0.22), eraseStroke(handsetCurve(), 0.08)}};
       }},
      {"mic.fill",
       [] {
         return SymbolDrawing{{fill(micCapsule()), stroke(micStand())}};
       }},
      {"mic",
       [] {
         return SymbolDrawing{{stroke(micCapsule(), 0.07), stroke(micStand())}};
       }},
      {"camera",
       [] {
         return SymbolDrawing{
             {stroke(rounded(0.06, 0.28, 0.88, 0.58, 0.1)),
              stroke(lines({{0.3, 0.28}, {0.38, 0.16}, {0.62, 0.16}, {0.7, 0.28}})),
              stroke(circlePath(0.5, 0.57, 0.15))}};
       }},
      {"power",
       [] {
         // The arc starts 0.7 radians past the top and stops 0.7 short of it, leaving an opening
         // of 1.4 radians for the upright bar to pass through.
         return SymbolDrawing{
             {stroke(arc({0.5, 0.55}, 0.36, -kPi / 2 + 0.7, kPi * 1.5 - 0.7, true), 0.09),
              stroke(lines({{0.5, 0.08}, {0.5, 0.48}}), 0.09)}};
       }},
      {"wifi", wifi},
      {"wifi.slash", [] { return slashed(wifi()); }},
      {"network.slash",
       [] {
         return slashed(
             {{stroke(circlePath(0.5, 0.5, 0.4), 0.06), stroke(ellipse(0.32, 0.1, 0.36, 0.8), 0.06),
               stroke(lines({{0.1, 0.5}, {0.9, 0.5}}), 0.06)}});
       }},
      {"globe",
       [] {
         // The two outer parallels lie 0.21 from the middle, where a circle of radius 0.42 is
         // about 0.36 wide to each side. Ending them at 0.15 and 0.85 makes them meet the rim
         // without poking through.
         return SymbolDrawing{{stroke(circlePath(0.5, 0.5, 0.42)),
                               stroke(ellipse(0.32, 0.08, 0.36, 0.84), 0.06),
                               stroke(lines({{0.08, 0.5}, {0.92, 0.5}}), 0.06),
                               stroke(lines({{0.15, 0.29}, {0.85, 0.29}}), 0.06),
                               stroke(lines({{0.15, 0.71}, {0.85, 0.71}}), 0.06)}};
       }},
      {"play.fill",
       [] {
         return SymbolDrawing{{fill(polygon({{0.28, 0.15}, {0.84, 0.5}, {0.28, 0.85}}))}};
       }},
      {"pause.fill",
       [] {
         return SymbolDrawing{{fill(rounded(0.22, 0.15, 0.19, 0.7, 0.05)),
                               fill(rounded(0.59, 0.15, 0.19, 0.7, 0.05))}};
       }},
      {"stop.fill", [] { return SymbolDrawing{{fill(rounded(0.18, 0.18, 0.64, 0.64, 0.1))}}; }},
      {"music.note",
       [] {
         return SymbolDrawing{{fill(ellipse(0.2, 0.66, 0.32, 0.22)),
                               stroke(lines({{0.5, 0.77}, {0.5, 0.1}})),
                               stroke(lines({{0.5, 0.1}, {0.78, 0.24}}))}};
       }},
      {"waveform", waveform},
      {"clock",
       [] {
         // One bent line makes both hands, joined at the centre, and shows four o'clock.
         return SymbolDrawing{{stroke(circlePath(0.5, 0.5, 0.42)),
                               stroke(lines({{0.5, 0.24}, {0.5, 0.5}, {0.68, 0.6}}))}};
       }},
      {"timer",
       [] {
         // The dial sits low to leave room for the button: its top is 0.56 - 0.36 = 0.2, where the
         // button's stem ends.
         return SymbolDrawing{
             {stroke(circlePath(0.5, 0.56, 0.36)), stroke(lines({{0.4, 0.08}, {0.6, 0.08}})),
              stroke(lines({{0.5, 0.08}, {0.5, 0.2}})), stroke(lines({{0.5, 0.56}, {0.64, 0.4}}))}};
       }},
      {"hourglass", hourglass},
      {"gearshape", gearshape},
      {"magnifyingglass",
       [] {
         // On the diagonal the lens's rim lies at 0.42 + 0.28 * 0.707, about 0.62, so a handle
         // starting at 0.63 meets it.
         return SymbolDrawing{{stroke(circlePath(0.42, 0.42, 0.28), 0.09),
                               stroke(lines({{0.63, 0.63}, {0.88, 0.88}}), 0.12)}};
       }},
  };
}

}  // namespace ui::backends::symbol_drawing
