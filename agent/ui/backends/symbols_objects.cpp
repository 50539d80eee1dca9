// Things: locks and shields, paper and post, tools, prizes and the like.

#include "agent/ui/backends/symbols_shapes.hpp"

namespace ui::backends::symbol_drawing {

namespace {

// Goes clockwise from the top point, and the left half mirrors the right about x = 0.5, so
// matching x values add up to 1, such as 0.88 and 0.12. The plain, filled, slashed and checked
// shields all use this outline.
Path shieldPath() {
  Path p;
  p.moveTo({0.5, 0.08});
  p.cubicTo({0.62, 0.16}, {0.75, 0.2}, {0.86, 0.2});
  p.cubicTo({0.88, 0.56}, {0.76, 0.8}, {0.5, 0.94});
  p.cubicTo({0.24, 0.8}, {0.12, 0.56}, {0.14, 0.2});
  p.cubicTo({0.25, 0.2}, {0.38, 0.16}, {0.5, 0.08});
  p.close();
  return p;
}

// A lock's shackle rising from the body's top at 0.46: closed, its right foot back in the
// body; or open, lifted and its right foot free.
enum class Shackle : bool { closed, open };
Path shacklePath(Shackle shackle) {
  const bool open = shackle == Shackle::open;
  // Opening raises the arch by 0.06, so its peak goes from 0.12 to 0.06, while the left side still
  // starts in the body at 0.46.
  const double top = open ? 0.26 : 0.32;
  Path p;
  p.moveTo({0.3, 0.46});
  p.lineTo({0.3, top});
  // The half circle goes over the top from (0.3, top) to (0.7, top). Its radius is half the
  // distance between the two sides, so it starts exactly where the left side ends.
  p.addArc({0.5, top}, 0.2, kPi, 2 * kPi, true);
  // When open, the right side stops at 0.32, which leaves 0.14 between it and the body's top.
  p.lineTo({0.7, open ? 0.32 : 0.46});
  return p;
}

// Larger by 0.02 on each side than the box that the outlined locks stroke, since a fill does not
// spread beyond its path as a stroke does.
Path lockBody() { return rounded(0.18, 0.44, 0.64, 0.48, 0.08); }

// A bell's body: a dome flaring to a wide lip.
Path bellPath() {
  // Runs from the crown down the right side, straight across the lip at 0.76 and up the left in
  // mirror image. Each point on one side needs its partner on the other to keep the bell even.
  Path p;
  p.moveTo({0.5, 0.12});
  p.cubicTo({0.68, 0.12}, {0.77, 0.26}, {0.77, 0.44});
  p.lineTo({0.77, 0.6});
  p.cubicTo({0.77, 0.67}, {0.84, 0.71}, {0.88, 0.76});
  p.lineTo({0.12, 0.76});
  p.cubicTo({0.16, 0.71}, {0.23, 0.67}, {0.23, 0.6});
  p.lineTo({0.23, 0.44});
  p.cubicTo({0.23, 0.26}, {0.32, 0.12}, {0.5, 0.12});
  p.close();
  return p;
}
// Ends at 0.12, the height where the dome begins, so the knob touches the bell.
Path bellTop() { return lines({{0.5, 0.05}, {0.5, 0.12}}); }

// Two pages open from the spine.
Path bookPages() {
  // The pages stop at 0.47 and 0.53. The 0.06 between them is the spine, and it is all that keeps
  // the pages apart when they are filled.
  Path p = polygon({{0.06, 0.2}, {0.47, 0.26}, {0.47, 0.88}, {0.06, 0.8}});
  p.addPath(polygon({{0.94, 0.2}, {0.53, 0.26}, {0.53, 0.88}, {0.94, 0.8}}));
  return p;
}

Path flagPole() { return lines({{0.2, 0.08}, {0.2, 0.94}}); }
Path flagCloth() {
  // The cloth's left edge lies on the pole at x = 0.2. The corner at (0.7, 0.33) is halfway down
  // the free end and cuts the swallowtail into it.
  return polygon({{0.2, 0.1}, {0.84, 0.1}, {0.7, 0.33}, {0.84, 0.56}, {0.2, 0.56}});
}

Path crownPath() {
  return polygon(
      {{0.1, 0.3}, {0.32, 0.52}, {0.5, 0.22}, {0.68, 0.52}, {0.9, 0.3}, {0.82, 0.8}, {0.18, 0.8}});
}

Path messageBalloon() { return ellipse(0.06, 0.12, 0.88, 0.66); }
// The two upper corners lie inside the balloon and only the point at (0.12, 0.9) stands out.
// Filled, the two shapes merge into one; outlined, the inner edge has to be removed. Moving a
// corner outside the balloon would break both.
Path messageTail() { return polygon({{0.2, 0.6}, {0.12, 0.9}, {0.42, 0.74}}); }

// A pencil lying from the top right down to its point at the bottom left.
SymbolDrawing pencil() {
  // The tip lies on the pencil's middle line, where x + y = 1, as does the midpoint (0.3, 0.7) of
  // the shoulder, so the point comes out even.
  const Point tip{0.12, 0.88};
  return {
      {stroke(polygon({{0.715, 0.115}, {0.885, 0.285}, {0.385, 0.785}, tip, {0.215, 0.615}}), 0.07),
       stroke(lines({{0.63, 0.2}, {0.8, 0.37}}), 0.07),
       stroke(lines({{0.215, 0.615}, {0.385, 0.785}}), 0.07)}};
}

SymbolDrawing trash() {
  // The lid's line at 0.22 does three jobs: the handle stands on it, the can hangs from it, and it
  // closes the can, whose own outline is left open at the top. Its height appears in all three
  // layers and must be changed in each.
  return {{stroke(lines({{0.12, 0.22}, {0.88, 0.22}})),
           stroke(lines({{0.38, 0.22}, {0.38, 0.1}, {0.62, 0.1}, {0.62, 0.22}})),
           stroke(lines({{0.22, 0.22}, {0.28, 0.9}, {0.72, 0.9}, {0.78, 0.22}})),
           stroke(lines({{0.42, 0.38}, {0.42, 0.74}}), 0.06),
           stroke(lines({{0.58, 0.38}, {0.58, 0.74}}), 0.06)}};
}

// A box under a lid, tied with a ribbon and a bow of two loops.
SymbolDrawing gift() {
  Path bow;
  for (double side : {-1.0, 1.0}) {
    // Mirrors a distance from the middle, so the same curves draw the left loop and then the right
    // one.
    auto x = [side](double dx) { return 0.5 + side * dx; };
    // Each loop leaves the knot at (0.5, 0.3) and returns to it. That point is also the lid's top
    // edge and the start of the ribbon, so the three move together.
    bow.moveTo({0.5, 0.3});
    bow.cubicTo({x(0.16), 0.3}, {x(0.28), 0.22}, {x(0.2), 0.13});
    bow.cubicTo({x(0.12), 0.05}, {x(0.02), 0.16}, {0.5, 0.3});
  }
  // The lid's lower edge, 0.3 + 0.16, is the box's upper edge at 0.46, and the lid sticks out 0.06
  // past the box on each side.
  return {{stroke(rounded(0.14, 0.46, 0.72, 0.44, 0.04), 0.07),
           stroke(rounded(0.08, 0.3, 0.84, 0.16, 0.04), 0.07),
           stroke(lines({{0.5, 0.3}, {0.5, 0.9}}), 0.07), stroke(bow, 0.07)}};
}

// A cup with two handles on a stem and a base.
SymbolDrawing trophy() {
  Path cup;
  cup.moveTo({0.28, 0.12});
  cup.lineTo({0.72, 0.12});
  cup.lineTo({0.72, 0.34});
  cup.cubicTo({0.72, 0.5}, {0.62, 0.6}, {0.5, 0.6});
  cup.cubicTo({0.38, 0.6}, {0.28, 0.5}, {0.28, 0.34});
  cup.close();
  // Both handles are half circles centred on the cup's walls with the same angles, and only the
  // direction differs: false sends the left one round by its left side, and true sends the right
  // one round by its right. Swapped, they would curve into the cup.
  Path handles = arc({0.28, 0.3}, 0.12, -kPi / 2, kPi / 2, false);
  handles.addPath(arc({0.72, 0.3}, 0.12, -kPi / 2, kPi / 2, true));
  return {{stroke(cup, 0.07), stroke(handles, 0.07), stroke(lines({{0.5, 0.6}, {0.5, 0.78}}), 0.07),
           stroke(rounded(0.3, 0.78, 0.4, 0.12, 0.03), 0.07)}};
}

// A round medal with a star, hung from a ribbon.
SymbolDrawing medal() {
  // The ribbon's ends at y = 0.4 meet the medal's rim, which at x = 0.42 and 0.58 lies at about
  // 0.39.
  return {{stroke(lines({{0.28, 0.06}, {0.42, 0.4}}), 0.07),
           stroke(lines({{0.72, 0.06}, {0.58, 0.4}}), 0.07),
           stroke(circlePath(0.5, 0.64, 0.26), 0.07), fill(starPath(0.5, 0.65, 0.14))}};
}

SymbolDrawing calendar() {
  SymbolDrawing d{{stroke(rounded(0.1, 0.16, 0.8, 0.76, 0.1), 0.07),
                   stroke(lines({{0.1, 0.36}, {0.9, 0.36}}), 0.07),
                   stroke(lines({{0.32, 0.08}, {0.32, 0.22}}), 0.07),
                   stroke(lines({{0.68, 0.08}, {0.68, 0.22}}), 0.07)}};
  // Two rows of three dots for the days, added after the frame and kept below the heading's line
  // at 0.36.
  for (double y : {0.54, 0.74})
    for (double x : {0.3, 0.5, 0.7}) d.layers.push_back(fill(circlePath(x, y, 0.05)));
  return d;
}

// A landscape in a frame: a hill, a peak and the sun.
SymbolDrawing photo() {
  return {
      {stroke(rounded(0.06, 0.16, 0.88, 0.68, 0.08), 0.07),
       stroke(lines({{0.14, 0.74}, {0.38, 0.46}, {0.56, 0.66}, {0.68, 0.54}, {0.86, 0.74}}), 0.06),
       fill(circlePath(0.7, 0.36, 0.07))}};
}

// A map folded in three.
SymbolDrawing foldedMap() {
  // The top edge zigzags between 0.22 and 0.12, and the bottom edge repeats it 0.66 lower, so the
  // three panels are of equal height. The folds join the corners at x = 0.36 and 0.64; if a corner
  // moves, its fold line must move too.
  return {{stroke(polygon({{0.08, 0.22},
                           {0.36, 0.12},
                           {0.64, 0.22},
                           {0.92, 0.12},
                           {0.92, 0.78},
                           {0.64, 0.88},
                           {0.36, 0.78},
                           {0.08, 0.88}}),
                  0.07),
           stroke(lines({{0.36, 0.12}, {0.36, 0.78}}), 0.06),
           stroke(lines({{0.64, 0.22}, {0.64, 0.88}}), 0.06)}};
}

}  // namespace

// Where a name has an outlined and a filled form, most pairs take their shape from one helper
// above. A few, such as the locks and the pins, use slightly different sizes for the two forms, so
// those need a matching edit in both places.
std::vector<SymbolEntry> objectSymbols() {
  return {
      {"shield", [] { return SymbolDrawing{{stroke(shieldPath())}}; }},
      {"shield.fill", [] { return SymbolDrawing{{fill(shieldPath())}}; }},
      {"shield.slash", [] { return slashed({{stroke(shieldPath())}}); }},
      {"checkmark.shield.fill",
       [] {
         // The check is a gap in the filled shield, so its cut has to come second.
         return SymbolDrawing{{fill(shieldPath()), eraseStroke(checkPath(), 0.1)}};
       }},
      {"lock",
       [] {
         return SymbolDrawing{{stroke(rounded(0.2, 0.46, 0.6, 0.44, 0.08)),
                               stroke(shacklePath(Shackle::closed), 0.09)}};
       }},
      {"lock.fill",
       [] {
         return SymbolDrawing{{fill(lockBody()), stroke(shacklePath(Shackle::closed), 0.1)}};
       }},
      {"lock.open",
       [] {
         return SymbolDrawing{
             {stroke(rounded(0.2, 0.46, 0.6, 0.44, 0.08)), stroke(shacklePath(Shackle::open))}};
       }},
      {"lock.open.fill",
       [] {
         return SymbolDrawing{{fill(lockBody()), stroke(shacklePath(Shackle::open), 0.1)}};
       }},
      {"key.fill",
       [] {
         // The parts are set into one another so that they fill as one shape: the shaft starts at
         // 0.4, inside the bow that reaches 0.48, and the teeth start at 0.5, inside the shaft.
         // The hole lies well to the left of the shaft, which therefore cannot cover it.
         return SymbolDrawing{{fill(circlePath(0.28, 0.5, 0.2)), erase(circlePath(0.22, 0.5, 0.06)),
                               fill(rounded(0.4, 0.44, 0.52, 0.12, 0.03)),
                               fill(rounded(0.72, 0.5, 0.08, 0.18, 0.02)),
                               fill(rounded(0.84, 0.5, 0.08, 0.14, 0.02))}};
       }},
      {"bell",
       [] {
         // The clapper is the lower half of a circle centred just under the lip.
         return SymbolDrawing{
             {stroke(bellPath()), stroke(bellTop()), stroke(arc({0.5, 0.8}, 0.09, 0, kPi, true))}};
       }},
      {"bell.fill",
       [] {
         // Filling closes the arc with a straight line between its ends, which makes the clapper a
         // solid half disc.
         return SymbolDrawing{
             {fill(bellPath()), stroke(bellTop()), fill(arc({0.5, 0.8}, 0.1, 0, kPi, true))}};
       }},
      {"book", [] { return SymbolDrawing{{stroke(bookPages(), 0.07)}}; }},
      {"book.fill", [] { return SymbolDrawing{{fill(bookPages())}}; }},
      {"bag",
       [] {
         // The handle's arch is centred on the bag's top edge, 0.34, so both of its feet land on
         // that edge.
         return SymbolDrawing{{stroke(rounded(0.14, 0.34, 0.72, 0.56, 0.08)),
                               stroke(arc({0.5, 0.34}, 0.16, kPi, 2 * kPi, true))}};
       }},
      {"calendar", calendar},
      {"envelope",
       [] {
         return SymbolDrawing{{stroke(rounded(0.08, 0.2, 0.84, 0.6, 0.08), 0.07),
                               stroke(lines({{0.12, 0.26}, {0.5, 0.54}, {0.88, 0.26}}), 0.07)}};
       }},
      {"folder",
       [] {
         return SymbolDrawing{{stroke(polygon({{0.08, 0.2},
                                               {0.38, 0.2},
                                               {0.46, 0.3},
                                               {0.92, 0.3},
                                               {0.92, 0.82},
                                               {0.08, 0.82}}),
                                      0.07),
                               stroke(lines({{0.08, 0.42}, {0.92, 0.42}}), 0.07)}};
       }},
      {"note.text",
       [] {
         return SymbolDrawing{{stroke(rounded(0.16, 0.08, 0.68, 0.84, 0.08)),
                               stroke(lines({{0.3, 0.32}, {0.7, 0.32}}), 0.06),
                               stroke(lines({{0.3, 0.5}, {0.7, 0.5}}), 0.06),
                               stroke(lines({{0.3, 0.68}, {0.56, 0.68}}), 0.06)}};
       }},
      {"photo", photo},
      {"map", foldedMap},
      {"gift", gift},
      {"pencil", pencil},
      {"trash", trash},
      {"pin",
       [] {
         return SymbolDrawing{
             {stroke(circlePath(0.5, 0.28, 0.18)), stroke(lines({{0.5, 0.46}, {0.5, 0.92}}))}};
       }},
      {"pin.fill",
       [] {
         return SymbolDrawing{{fill(circlePath(0.5, 0.28, 0.2)),
                               fill(polygon({{0.42, 0.44}, {0.58, 0.44}, {0.5, 0.94}}))}};
       }},
      {"bubble.left",
       [] {
         return SymbolDrawing{{stroke(rounded(0.1, 0.14, 0.8, 0.56, 0.18)),
                               stroke(lines({{0.26, 0.7}, {0.2, 0.88}, {0.42, 0.7}}))}};
       }},
      {"message.fill",
       [] {
         return SymbolDrawing{{fill(messageBalloon()), fill(messageTail())}};
       }},
      // The tail's edge inside the balloon is cut away before the balloon's outline is drawn.
      {"message",
       [] {
         return SymbolDrawing{{stroke(messageTail(), 0.07), erase(messageBalloon()),
                               stroke(messageBalloon(), 0.07)}};
       }},
      {"paperplane.fill",
       [] {
         // The cut runs from the inner corner (0.46, 0.56) to the nose (0.94, 0.08) and splits the
         // plane into two wings along its fold.
         return SymbolDrawing{
             {fill(polygon({{0.06, 0.46}, {0.94, 0.08}, {0.6, 0.92}, {0.46, 0.56}})),
              eraseStroke(lines({{0.46, 0.56}, {0.94, 0.08}}), 0.04)}};
       }},
      {"flag",
       [] {
         return SymbolDrawing{{stroke(flagPole()), stroke(flagCloth(), 0.07)}};
       }},
      {"flag.fill",
       [] {
         return SymbolDrawing{{stroke(flagPole()), fill(flagCloth())}};
       }},
      {"crown", [] { return SymbolDrawing{{stroke(crownPath())}}; }},
      {"crown.fill", [] { return SymbolDrawing{{fill(crownPath())}}; }},
      {"trophy", trophy},
      {"medal", medal},
      {"puzzlepiece.extension.fill",
       [] {
         // The knobs sit at the middle of the top and right sides, 0.12 + 0.29 = 0.41 and 0.3 +
         // 0.29 = 0.59. Each reaches 0.05 into the body, so the fills join without a seam.
         return SymbolDrawing{{fill(rounded(0.12, 0.3, 0.58, 0.58, 0.06)),
                               fill(circlePath(0.41, 0.24, 0.11)),
                               fill(circlePath(0.76, 0.59, 0.11))}};
       }},
      {"square.on.square",
       [] {
         // The rear square is an open line that leaves out the part hidden by the front one, so
         // nothing has to be erased. Its ends stop 0.1 short of the front square, above and to the
         // right.
         return SymbolDrawing{
             {stroke(rounded(0.1, 0.3, 0.56, 0.56, 0.1)),
              stroke(lines({{0.34, 0.2}, {0.34, 0.14}, {0.9, 0.14}, {0.9, 0.66}, {0.76, 0.66}}))}};
       }},
  };
}

}  // namespace ui::backends::symbol_drawing
