/*
 * Keeps the icon drawings as SVG path strings and paints them as glyphs. The first request for any
 * outline parses the strings of all icons into a table, and later requests index into it by the
 * icon's enum value. A glyph scales the 24-unit grid to its own size, mirrors the arrow-like icons
 * in a right-to-left layout, then fills and strokes in one colour. Drawings are matched to icons
 * by position alone, so the enum and the data must keep the same order, and a new icon goes in at
 * the same place in both.
 */
#include "agent/kit/threads/thread_icon.hpp"

#include <initializer_list>
#include <string_view>

#include "agent/kit/design/art/svg_path.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneDesign {

namespace {

using ThreadIconParts = std::initializer_list<std::string_view>;

// The lists own nothing: they refer to string literals and to arrays whose lifetime is tied to the
// table they initialise. Entries therefore have to be written in place within its braces; one
// copied from a temporary would point at arrays already gone.
struct ThreadIconData {
  ThreadIconParts stroked;
  ThreadIconParts filled;
};

// The drawings in the order of the cases; each string is one part, appended as it reads.
const std::array<ThreadIconData, kThreadIconCount>& threadIconData() {
  // Literals with no comma between them join into one part, as in `flame`, whose single path runs
  // over two source lines; a comma there would cut the path in two. Too many entries fail to
  // compile, but too few leave the last icons without parts, and those would draw nothing.
  static const std::array<ThreadIconData, kThreadIconCount> data{{
      // helpful
      {{"M12 20s-7-4.4-7-10a4 4 0 0 1 7-2.6A4 4 0 0 1 19 10c0 5.6-7 10-7 10z"}, {}},
      // helpfulOn
      {{}, {"M12 20s-7-4.4-7-10a4 4 0 0 1 7-2.6A4 4 0 0 1 19 10c0 5.6-7 10-7 10z"}},
      // replies
      {{"M5 5h14a1 1 0 0 1 1 1v9a1 1 0 0 1-1 1h-9l-5 4V6a1 1 0 0 1 1-1z"}, {}},
      // globe
      {{"M3 12a9 9 0 1 0 18 0a9 9 0 1 0 -18 0Z",
        "M3 12h18M12 3a14 14 0 0 1 0 18M12 3a14 14 0 0 0 0 18"},
       {}},
      // reply
      {{"M9 14l-5-5 5-5M4 9h10a6 6 0 0 1 6 6v4"}, {}},
      // share
      {{"M12 3v12M7 8l5-5 5 5", "M5 13v5a2 2 0 0 0 2 2h10a2 2 0 0 0 2-2v-5"}, {}},
      // report
      {{"M5 21V4M5 4h11l-2 4 2 4H5"}, {}},
      // more
      {{},
       {"M3.4 12a1.6 1.6 0 1 0 3.2 0a1.6 1.6 0 1 0 -3.2 0Z",
        "M10.4 12a1.6 1.6 0 1 0 3.2 0a1.6 1.6 0 1 0 -3.2 0Z",
        "M17.4 12a1.6 1.6 0 1 0 3.2 0a1.6 1.6 0 1 0 -3.2 0Z"}},
      // removed
      {{"M3 12a9 9 0 1 0 18 0a9 9 0 1 0 -18 0Z", "M5.6 5.6l12.8 12.8"}, {}},
      // lock
      {{"M7 11h10a2 2 0 0 1 2 2v6a2 2 0 0 1-2 2H7a2 2 0 0 1-2-2v-6a2 2 0 0 1 2-2z",
        "M8 11V8a4 4 0 0 1 8 0v3"},
       {}},
      // chevronDown
      {{"M6 9l6 6 6-6"}, {}},
      // chevronForward
      {{"M9 6l6 6-6 6"}, {}},
      // check
      {{"M5 12l5 5 9-10"}, {}},
      // plus
      {{"M12 5v14M5 12h14"}, {}},
      // bell
      {{"M6 16v-5a6 6 0 0 1 12 0v5l1.5 2h-15L6 16z", "M10 20a2 2 0 0 0 4 0"}, {}},
      // bellOn
      {{"M10 20a2 2 0 0 0 4 0"}, {"M6 16v-5a6 6 0 0 1 12 0v5l1.5 2h-15L6 16z"}},
      // send
      {{"M12 19V5M6 11l6-6 6 6"}, {}},
      // shield
      {{"M12 3l8 3v6c0 4.5-3.4 8.2-8 9-4.6-.8-8-4.5-8-9V6l8-3z"}, {}},
      // flame
      {{"M11 1.2c.4 3.2 2.6 4.6 4.6 6.6.5-1 .8-2 .8-3.1 2.8 2.3 4.6 5.6 4.6 9.1 0 4.9-4 8.6-9 "
        "8.6s-9-3.7-9-8.6c0-3.2 1.6-5.6 3.6-7.4.2 1.1.6 2 1.3 2.7C7.7 6.3 8.6 3.4 11 1.2z"},
       {}},
      // copy
      {{"M10.5 8h7a2.5 2.5 0 0 1 2.5 2.5v7a2.5 2.5 0 0 1-2.5 2.5h-7A2.5 2.5 0 0 1 8 17.5v-7A2.5 "
        "2.5 0 0 1 10.5 8z",
        "M16 8V6a2 2 0 0 0-2-2H6a2 2 0 0 0-2 2v8a2 2 0 0 0 2 2h2"},
       {}},
      // trash
      {{"M4 7h16M10 11v6M14 11v6M6 7l1 13h10l1-13M9 7V4h6v3"}, {}},
      // clock
      {{"M3 12a9 9 0 1 0 18 0a9 9 0 1 0 -18 0Z", "M12 7v5l3 2"}, {}},
      // info
      {{"M3 12a9 9 0 1 0 18 0a9 9 0 1 0 -18 0Z", "M12 7.5v5.5M12 16.5h.01"}, {}},
      // phone
      {{"M5 4h4l2 5-2.5 1.5a11 11 0 0 0 5 5L15 13l5 2v4a2 2 0 0 1-2 2A16 16 0 0 1 3 6a2 2 0 0 1 "
        "2-2z"},
       {}},
      // warning
      {{"M12 3l9 16H3L12 3zM12 10v4M12 17h.01"}, {}},
      // external
      {{"M14 4h6v6M20 4l-9 9M18 14v5a1 1 0 0 1-1 1H5a1 1 0 0 1-1-1V7a1 1 0 0 1 1-1h5"}, {}},
      // pencil
      {{"M4 20h4L19 9l-4-4L4 16v4zM13 7l4 4"}, {}},
      // close
      {{"M6 6l12 12M18 6L6 18"}, {}},
      // grid
      {{"M5.8 4h2.9a1.8 1.8 0 0 1 1.8 1.8v2.9a1.8 1.8 0 0 1-1.8 1.8H5.8A1.8 1.8 0 0 1 4 "
        "8.7V5.8A1.8 1.8 0 0 1 5.8 4z",
        "M15.3 4h2.9a1.8 1.8 0 0 1 1.8 1.8v2.9a1.8 1.8 0 0 1-1.8 1.8h-2.9a1.8 1.8 0 0 "
        "1-1.8-1.8V5.8A1.8 1.8 0 0 1 15.3 4z",
        "M5.8 13.5h2.9a1.8 1.8 0 0 1 1.8 1.8v2.9a1.8 1.8 0 0 1-1.8 1.8H5.8A1.8 1.8 0 0 1 4 "
        "18.2v-2.9a1.8 1.8 0 0 1 1.8-1.8z",
        "M15.3 13.5h2.9a1.8 1.8 0 0 1 1.8 1.8v2.9a1.8 1.8 0 0 1-1.8 1.8h-2.9a1.8 1.8 0 0 "
        "1-1.8-1.8v-2.9a1.8 1.8 0 0 1 1.8-1.8z"},
       {}},
      // document
      {{"M7 3h7l5 5v13H7a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2z", "M14 3v5h5M9 13h6M9 17h4"}, {}},
      // chat
      {{"M5 4h14a1 1 0 0 1 1 1v10a1 1 0 0 1-1 1h-8l-5 4v-4H5a1 1 0 0 1-1-1V5a1 1 0 0 1 1-1zM8 "
        "8.5h8M8 12h5"},
       {}},
      // chevronUp
      {{"M6 15l6-6 6 6"}, {}},
      // sliders
      {{"M4 7h9M17 7h3M4 17h3M11 17h9", "M13 7a2 2 0 1 0 4 0a2 2 0 1 0 -4 0Z",
        "M7 17a2 2 0 1 0 4 0a2 2 0 1 0 -4 0Z"},
       {}},
      // language
      {{"M4 5.6h9.2M8.6 3.8v1.8M6 9.4c1.5 3 4 5 6.6 6M11.2 5.6c-.8 4-3.2 7.3-6.2 9.2M13.2 "
        "20.2l3.4-8.2 3.4 8.2M14.4 17.6h4.4"},
       {}},
      // waves
      {{"M3 9c3-3 6-3 9 0s6 3 9 0M3 15c3-3 6-3 9 0s6 3 9 0"}, {}},
      // calendar
      {{"M6.5 5h11a2.5 2.5 0 0 1 2.5 2.5v11a2.5 2.5 0 0 1-2.5 2.5h-11A2.5 2.5 0 0 1 4 18.5v-11A2.5 "
        "2.5 0 0 1 6.5 5z",
        "M4 10h16M9 3v4M15 3v4"},
       {}},
      // moon
      {{"M20 14.5A8 8 0 1 1 9.5 4a6.5 6.5 0 0 0 10.5 10.5z"}, {}},
      // sprout
      {{"M12 21v-8M12 13c0-4 3-6 7-6 0 4-3 6-7 6zM12 15c0-3-2.5-5-6-5 0 3 2.5 5 6 5z"}, {}},
      // people
      {{"M5.8 8a3.2 3.2 0 1 0 6.4 0a3.2 3.2 0 1 0 -6.4 0Z", "M3 20c0-3.3 2.7-6 6-6s6 2.7 6 6",
        "M16 4.6a3.2 3.2 0 0 1 0 6.3M18 14.3c1.8.8 3 2.7 3 5.7"},
       {}},
      // wind
      {{"M3 8h10a3 3 0 1 0-3-3M3 12h15a3 3 0 1 1-3 3M3 16h7"}, {}},
      // heartBubble
      {{"M5 4h14a1 1 0 0 1 1 1v10a1 1 0 0 1-1 1h-8l-5 4v-4H5a1 1 0 0 1-1-1V5a1 1 0 0 1 1-1z",
        "M12 13s-3-1.8-3-4a1.5 1.5 0 0 1 3-.6 1.5 1.5 0 0 1 3 .6c0 2.2-3 4-3 4z"},
       {}},
      // routine
      {{"M17 2l3 3-3 3M4 11V9a4 4 0 0 1 4-4h12M7 22l-3-3 3-3M20 13v2a4 4 0 0 1-4 4H4"}, {}},
      // device
      {{"M9.5 2h5a2.5 2.5 0 0 1 2.5 2.5v15a2.5 2.5 0 0 1-2.5 2.5h-5A2.5 2.5 0 0 1 7 19.5v-15A2.5 "
        "2.5 0 0 1 9.5 2z",
        "M11 18h2"},
       {}},
      // summit
      {{"M3 20l6-9 4 5 3-4 5 8H3zM15 12V4l4 2-4 2"}, {}},
      // trophy
      {{"M8 21h8M12 17v4M7 4h10v5a5 5 0 0 1-10 0V4z",
        "M17 5h3v2a3 3 0 0 1-3 3M7 5H4v2a3 3 0 0 0 3 3"},
       {}},
      // question
      {{"M3 12a9 9 0 1 0 18 0a9 9 0 1 0 -18 0Z",
        "M9.5 9.5a2.5 2.5 0 1 1 3.5 2.3c-.6.3-1 .8-1 1.5v.7M12 17h.01"},
       {}},
  }};
  return data;
}

// Joins the parts of an icon into at most two paths, so each kind is painted in one call. The
// three dots of `more` become one fill path with an empty stroke path; `bellOn` gets its body in
// `fill` and its clapper in `stroke`.
std::array<MVThreadIconOutlines, kThreadIconCount> readThreadIcons() {
  std::array<MVThreadIconOutlines, kThreadIconCount> outlines;
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    for (std::string_view part : threadIconData()[i].stroked)
      outlines[i].stroke.addPath(MVSVGPath::parse(part));
    for (std::string_view part : threadIconData()[i].filled)
      outlines[i].fill.addPath(MVSVGPath::parse(part));
  }
  return outlines;
}

}  // namespace

// Answers for the icon alone; MVThreadGlyph::body combines it with the layout direction. A new
// icon that points along the reading direction has to be added here, or it keeps its left-to-right
// drawing.
bool flipsInRightToLeft(MVThreadIcon icon) {
  return icon == MVThreadIcon::reply || icon == MVThreadIcon::chevronForward ||
         icon == MVThreadIcon::external;
}

const MVThreadIconOutlines& threadIconOutlines(MVThreadIcon icon) {
  // C++ initialises a local static once and makes other threads wait meanwhile, so no lock is
  // needed. The table is never changed afterwards, and the returned reference holds for the rest
  // of the process.
  static const std::array<MVThreadIconOutlines, kThreadIconCount> outlines = readThreadIcons();
  // at() throws for a value outside the table, such as a case added to the enum without raising
  // kThreadIconCount.
  return outlines.at(static_cast<std::size_t>(icon));
}

ui::View MVThreadGlyph::body(ui::Context& ctx) const {
  // Settled here because the drawing closure below receives only a graphics context and a size,
  // not the environment.
  const bool mirrored = flipsInRightToLeft(icon) &&
                        ctx.environment().layoutDirection == ui::LayoutDirection::rightToLeft;
  // The closure gets copies of the fields rather than `this`, so drawing does not depend on the
  // glyph value still being alive.
  const MVThreadIcon shown = icon;
  const double grid = stroke;
  const ui::Color ink = color;
  return ui::Canvas([shown, grid, ink, mirrored](ui::GraphicsContext& g, ui::Size canvas) {
           // Canvas points per grid unit: at size 18 it is 0.75, so the grid's centre (12, 12)
           // lands on (9, 9). Width alone is enough, since the frame below makes the canvas
           // square.
           const double s = canvas.width / 24;
           // Mirroring sends x to width - s × x and leaves y alone: at size 24 the tip of `reply`
           // moves from x = 4 to x = 20. The shift must come before the negative scale; the other
           // way round, the drawing would land off the canvas on the left.
           if (mirrored) {
             g.translateBy(canvas.width, 0);
             g.scaleBy(-s, s);
           } else {
             g.scaleBy(s, s);
           }
           // Asked for while drawing, so building the view parses nothing.
           const MVThreadIconOutlines& outlines = threadIconOutlines(shown);
           // Fill first, so a stroked part (the bell's clapper) lies over a filled body.
           if (!outlines.fill.empty()) g.fill(outlines.fill, ink);
           if (!outlines.stroke.empty()) {
             ui::StrokeStyle line;
             // For instance, a stroke of 1.8 at size 18 comes out 1.35 points wide.
             line.lineWidth = grid;  // grid units: the scale makes it grid × size / 24
             line.lineCap = ui::LineCap::round;
             line.lineJoin = ui::LineJoin::round;
             line.miterLimit = 10;
             g.stroke(outlines.stroke, ink, line);
           }
         })
      .frame(size, size)
      .accessibilityHidden();
}

ui::View threadGlyphOnBaseline(ui::View glyph, double textSize) {
  const double lift = 0.36 * textSize;
  // The guide is measured down from the glyph's top. A 16-point glyph beside 12-point text gets 8
  // + 4.32 = 12.32, so the text's baseline runs 4.32 points below the glyph's centre, whatever the
  // glyph's height.
  return glyph.alignmentGuide(
      ui::VerticalAlignment::firstTextBaseline(),
      [lift](const ui::ViewDimensions& d) { return d.height() / 2 + lift; });
}

}  // namespace MarvaneDesign
