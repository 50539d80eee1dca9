/*
 * Turns a table of SVG path strings into stroked line icons on a 24-unit grid. The first call of
 * challengeIconPath parses the whole table through readAll, and later calls just index the result.
 * MVChallengeGlyph looks its path up while its canvas is drawing, then scales the grid to the
 * glyph's size. The glyph is hidden from accessibility, so its meaning has to be given by the view
 * around it.
 */
#include "agent/kit/challenge/challenge_icon.hpp"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "agent/kit/design/art/svg_path_parser.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneDesign {

namespace {

using Data = std::initializer_list<std::string_view>;

// The path data of each icon, in the order of the cases; an icon is the union of its strings.
const std::array<Data, 30>& iconData() {
  // An entry is found by position alone: inserting, removing or moving one without the same change
  // to the enum shifts the icons after it. The size is fixed, so a missing entry at the end would
  // still compile and give an empty path. Neighbouring literals join with nothing between them,
  // even inside a number ("c2." and "2-1.8" read as c2.2-1.8), while a comma starts a separate
  // path string. Each list only refers to its strings, whose storage lives as long as this static.
  static const std::array<Data, 30> data{{
      {"M12 4.8v14.4M6 13.2l6 6 6-6"},
      {"M12 19.2V4.8M6 10.8l6-6 6 6"},
      {"M4.4 5.4c2.8-1.2 5.4-1 7.6.8v13.4c-2.2-1.8-4.8-2-7.6-.8zM19.6 "
       "5.4c-2.8-1.2-5.4-1-7.6.8v13.4c2."
       "2-1.8 4.8-2 7.6-.8z"},
      {"M6.6 5.4H17.4A2.6 2.6 0 0 1 20 8V17.4A2.6 2.6 0 0 1 17.4 20H6.6A2.6 2.6 0 0 1 4 17.4V8A2.6 "
       "2.6 0 0 1 6.6 5.4Z",
       "M4 10h16M8.4 3.4v4M15.6 3.4v4"},
      {"M5 12.8l4.4 4.4L19 7.6"},
      {"M9.5 5.5 16 12l-6.5 6.5"},
      {"M3.4 12a8.6 8.6 0 1 0 17.2 0a8.6 8.6 0 1 0 -17.2 0Z", "M12 7.3V12l3.2 2"},
      {"M6.5 6.5l11 11M17.5 6.5l-11 11"},
      {"M11.1 8.5H16.9A2.6 2.6 0 0 1 19.5 11.1V16.9A2.6 2.6 0 0 1 16.9 19.5H11.1A2.6 2.6 0 0 1 8.5 "
       "16.9V11.1A2.6 2.6 0 0 1 11.1 8.5Z",
       "M15.5 8.5V6.6A2.1 2.1 0 0 0 13.4 4.5H6.6a2.1 2.1 0 0 0-2.1 2.1v6.8a2.1 2.1 0 0 0 2.1 "
       "2.1h1.9"},
      {"M13.5 4.5H19.5V10.5M19.5 4.5 11 13M17 14v3.6a2 2 0 0 1-2 2H6.4a2 2 0 0 1-2-2V9a2 2 0 0 1 "
       "2-2H10"},
      {"M3 3l18 18", "M10.6 5.1A10 10 0 0 1 12 5c5 0 8.5 4.5 9.5 7a14 14 0 0 1-2.9 4.1",
       "M6.6 6.7C4.4 8.1 3 10.2 2.5 12c1 2.5 4.5 7 9.5 7a9.7 9.7 0 0 0 5-1.4",
       "M9.9 10a3 3 0 0 0 4.2 4.2"},
      {"M5.5 20.5V4.5M5.5 5.2c3.6-2 6.5 1.8 12.5 0v8.6c-6 1.8-8.9-2-12.5 0"},
      {"M6.2 9H17.8A2.2 2.2 0 0 1 20 11.2V17.8A2.2 2.2 0 0 1 17.8 20H6.2A2.2 2.2 0 0 1 4 "
       "17.8V11.2A2."
       "2 2.2 0 0 1 6.2 9Z",
       "M3.4 9h17.2M12 9v11M12 9c-1.8-3.4-5.5-3.8-5.5-1.5S10 9 12 9zM12 9c1.8-3.4 5.5-3.8 "
       "5.5-1.5S14 "
       "9 12 9z"},
      {"M3.4 12a8.6 8.6 0 1 0 17.2 0a8.6 8.6 0 1 0 -17.2 0Z",
       "M3.6 12h16.8M12 3.4c2.4 2.5 3.5 5.5 3.5 8.6s-1.1 6.1-3.5 "
       "8.6c-2.4-2.5-3.5-5.5-3.5-8.6s1.1-6.1 "
       "3.5-8.6z"},
      {"M5 19c0-8 5-13 14-14 0 9-5 14-13 14z", "M5 19c3-4 6-7 10-9"},
      {"M7.8 10.5H16.2A2.8 2.8 0 0 1 19 13.3V17.7A2.8 2.8 0 0 1 16.2 20.5H7.8A2.8 2.8 0 0 1 5 "
       "17.7V13.3A2.8 2.8 0 0 1 7.8 10.5Z",
       "M8 10.5V8a4 4 0 0 1 8 0v2.5M12 14.3v2.6"},
      {"M6.5 15a5.5 5.5 0 1 0 11 0a5.5 5.5 0 1 0 -11 0Z", "M8.5 10.5L6 3h4l2 5 2-5h4l-2.5 7.5",
       "M12 12.5l.9 1.8 2 .3-1.4 1.4.3 2-1.8-1-1.8 1 .3-2-1.4-1.4 2-.3z"},
      {"M5 12h14"},
      {"M19.8 14.6A8.3 8.3 0 1 1 9.4 4.2a6.6 6.6 0 0 0 10.4 10.4z"},
      {"M4.6 19.4l1-4.4L16.2 4.4a2.3 2.3 0 0 1 3.3 3.3L9 18.4zM14.4 6.2l3.4 3.4"},
      {"M7 11V5.5a1.5 1.5 0 0 1 3 0V10", "M10 9.5V4a1.5 1.5 0 0 1 3 0v6",
       "M13 10V5.5a1.5 1.5 0 0 1 3 0V12",
       "M16 9a1.5 1.5 0 0 1 3 0v4.5c0 4-2.7 7-7 7-3 0-4.6-1.5-6-3.6L4 14a1.5 1.5 0 0 1 2.4-1.8L8 "
       "14"},
      {"M12 5v14M5 12h14"},
      {"M3.5 12a2.5 2.5 0 1 0 5 0a2.5 2.5 0 1 0 -5 0Z",
       "M15.5 6a2.5 2.5 0 1 0 5 0a2.5 2.5 0 1 0 -5 0Z",
       "M15.5 18a2.5 2.5 0 1 0 5 0a2.5 2.5 0 1 0 -5 0Z", "M8.2 10.8l7.6-3.6M8.2 13.2l7.6 3.6"},
      {"M12 3.2 19 6v5.6c0 4.4-3 7.9-7 9.2-4-1.3-7-4.8-7-9.2V6z"},
      {"M12 3.4c.7 4.6 1.5 5.4 6.1 6.1-4.6.7-5.4 1.5-6.1 6.1-.7-4.6-1.5-5.4-6.1-6.1 4.6-.7 5.4-1.5 "
       "6.1-6.1zM18.5 15.5c.3 1.9.7 2.3 2.5 2.5-1.8.3-2.2.7-2.5 2.5-.3-1.8-.7-2.2-2.5-2.5 1.8-.2 "
       "2.2-.6 2.5-2.5z"},
      {"M12 21v-9", "M12 12c0-3.5-2.5-6-7-6 0 4 2.6 6 7 6z",
       "M12 14c0-4 2.6-7 7.5-7 0 4.6-2.8 7-7.5 7z"},
      {"M 12.00 3.60 L 14.54 9.11 L 20.56 9.82 L 16.11 13.93 L 17.29 19.88 L 12.00 16.92 L 6.71 "
       "19.88 "
       "L 7.89 13.93 L 3.44 9.82 L 9.46 9.11 Z"},
      {"M7.5 4.4h9v4.2a4.5 4.5 0 0 1-9 0zM7.5 6.4H5a2.5 2.5 0 0 0 2.6 3.5M16.5 6.4H19a2.5 2.5 0 0 "
       "1-2.6 3.5M12 13.2v3.2M8.6 20.2h6.8M9.6 16.4h4.8v3.8H9.6z"},
      {"M5.5 8a3.5 3.5 0 1 0 7 0a3.5 3.5 0 1 0 -7 0Z", "M2.5 20c.5-3.6 3.2-6 6.5-6s6 2.4 6.5 6",
       "M16 4.6a3.5 3.5 0 0 1 0 6.8", "M18.5 14.4c1.8.9 3 2.9 3.3 5.6"},
      {"M10.3 4.6a2 2 0 0 1 3.4 0l7 12.2a2 2 0 0 1-1.7 3H5a2 2 0 0 1-1.7-3z",
       "M12 9.8v4M12 16.8v.2"},
  }};
  return data;
}

// Each string is parsed by itself and appended, so no pen position carries over from one to the
// next and each has to open with its own move. The 30 here, in iconData and in challengeIconPath
// must change together.
std::array<ui::Path, 30> readAll() {
  std::array<ui::Path, 30> paths;
  for (std::size_t i = 0; i < paths.size(); ++i)
    for (std::string_view d : iconData()[i]) paths[i].addPath(svgPathParser(d));
  return paths;
}

}  // namespace

const ui::Path& challengeIconPath(MVChallengeIcon icon) {
  // Read once, on first use, however many threads ask first.
  static const std::array<ui::Path, 30> paths = readAll();
  // `at` checks the range: an enum value past the last entry throws std::out_of_range instead of
  // reading beyond the array. The returned reference stays valid, as the paths are never rebuilt.
  return paths.at(static_cast<std::size_t>(icon));
}

ui::View MVChallengeGlyph::body(ui::Context& ctx) const {
  // Only the chevron follows the reading direction; the other icons look the same in right-to-left
  // layouts.
  const bool mirrored = icon == MVChallengeIcon::chevron &&
                        ctx.environment().layoutDirection == ui::LayoutDirection::rightToLeft;
  // The drawing closure takes copies of the values it needs rather than `this`, so it does not
  // depend on the glyph still existing when it runs.
  const MVChallengeIcon shown = icon;
  const double grid = stroke;
  const ui::Color ink = color;
  return ui::Canvas([shown, grid, ink, mirrored](ui::GraphicsContext& g, ui::Size size) {
           // The frame below is square, so the width alone sets the scale: at size 48 it is 2, and
           // a stroke of 2 grid units comes out 4 points wide.
           const double s = size.width / 24;
           if (mirrored) {
             // The move comes before the flip, so it is measured in points and not scaled: x lands
             // at width − s × x. At width 24 a point at 9.5 goes to 14.5, still inside the frame;
             // the flip alone would send it to −9.5.
             g.translateBy(size.width, 0);
             g.scaleBy(-s, s);
           } else {
             g.scaleBy(s, s);
           }
           ui::StrokeStyle line;
           line.lineWidth = grid;  // in grid units: the scale makes it grid × size / 24
           line.lineCap = ui::LineCap::round;
           line.lineJoin = ui::LineJoin::round;
           line.miterLimit = 10;
           g.stroke(challengeIconPath(shown), ink, line);
         })
      .frame(size, size)
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
