/*
 * Draws small status pieces from plain values: guard counts, a week of days, a speech bubble and a
 * glass backing. The meter and the arc each draw five guards and sort them with the same rule,
 * first those that are on, then the gaps, then the rest, but in different colours. The bubble
 * combines a rounded box with a triangular tail from bubbleTailPath, which is used twice, closed
 * for the fill and open for the outline. None of the pieces keeps state, so each body depends only
 * on its fields.
 */
#include "agent/kit/sheets/signature.hpp"

#include <algorithm>
#include <numbers>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/piece_colors.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneDesign {

// The tests run in order, so gaps are counted after the guards that are on. With on = 2 and gaps =
// 1, guards 0 and 1 are leaf, guard 2 is brand, and guards 3 and 4 take the line colour.
ui::Color guardShieldColor(int i, int on, int gaps) {
  if (i < on) return MVColor::leaf;
  if (i < on + gaps) return MVColor::brand;
  return MVColor::line;
}

ui::Color guardArcColor(int i, int on, int gaps, bool paused) {
  if (paused) return MVColor::coral.opacity(0.35);
  if (i < on) return MVColor::leaf;
  if (i < on + gaps) return MVColor::brand.opacity(0.6);
  return MVColor::sunk;
}

// There are five shields whatever the counts say, so an on above 5 simply fills them all. A gap
// keeps the outlined symbol and differs from the rest only by colour.
ui::View MVGuardMeter::body(ui::Context&) const {
  std::vector<ui::View> items;
  for (int i = 0; i < 5; ++i)
    items.push_back(ui::Symbol(i < on ? "shield.fill" : "shield")
                        .font(mvSystemFont(13, ui::FontWeight::bold))
                        .foregroundStyle(guardShieldColor(i, on, gaps))
                        .accessibilityIdentifier("shield"));
  items.push_back(mvTextStyle(ui::Text(label), MVTextStyle::label)
                      .foregroundStyle(MVColor::text)
                      .lineLimit(1)
                      .fixedSize()
                      .padding(ui::Edges::only(ui::Edge::leading), 6));
  return ui::HStack({.spacing = 4}, std::move(items))
      .accessibilityElement()
      .accessibilityLabel(label);
}

std::vector<ui::Path> MVGuardArc::segments(ui::Size size) {
  const ui::Point c{size.width / 2, size.height};
  // A canvas of 200 by 120 gives min(120, 100) - 10 = 90. The 10 points leave room for the outer
  // half of the 16-point stroke, which is 8.
  const double r = std::min(size.height, size.width / 2) - 10;
  std::vector<ui::Path> out;
  // Written as a negated test so that a NaN radius also ends here.
  if (!(r > 0)) return out;  // no ring fits: nothing rather than an arc turned inside out
  const double pi = std::numbers::pi;
  for (int i = 0; i < 5; ++i) {
    ui::Path p;
    // Each segment spans a fifth of the half turn, less 0.03 radians at either end. With y growing
    // downwards, angles from pi to 2 pi pass over the top, so segment 0 is at the left and segment
    // 4 at the right.
    p.addArc(c, r, pi + i * pi / 5 + 0.03, pi + (i + 1) * pi / 5 - 0.03, true);  // growing angles
    out.push_back(std::move(p));
  }
  return out;
}

ui::View MVGuardArc::body(ui::Context&) const {
  // The values are copied for the drawing closure, which then does not depend on this struct still
  // existing when the canvas is drawn.
  const int lit = on, open = gaps;
  const bool still = paused;
  return ui::Canvas([lit, open, still](ui::GraphicsContext& g, ui::Size size) {
           ui::StrokeStyle line;
           line.lineWidth = 16;
           line.lineCap = ui::LineCap::round;
           line.lineJoin = ui::LineJoin::miter;
           line.miterLimit = 10;
           // Worked out from the size at drawing time, so the arc follows its canvas; an empty
           // list draws nothing.
           const auto arcs = segments(size);
           for (std::size_t i = 0; i < arcs.size(); ++i)
             g.stroke(arcs[i], guardArcColor(static_cast<int>(i), lit, open, still), line);
         })
      .accessibilityHidden();
}

std::vector<std::string> MVWeekStrip::defaultLetters(std::vector<std::string> sundayFirst) {
  // Moves Sunday from the front to the end: S M T W T F S becomes M T W T F S S. A list of another
  // length is returned unchanged, which also keeps begin() + 1 off an empty list.
  if (sundayFirst.size() == 7)
    std::rotate(sundayFirst.begin(), sundayFirst.begin() + 1, sundayFirst.end());
  return sundayFirst;
}

// Letters passed in are used in the order given, so they must already run from Monday. Only the
// formatter's own list is rotated.
MVWeekStrip::MVWeekStrip(std::vector<Day> days, std::optional<std::vector<std::string>> letters,
                         std::optional<std::string> description,
                         const platform::text::Formatters& formatters, std::string_view locale)
    : days(std::move(days)),
      letters(letters ? std::move(*letters) : defaultLetters(formatters.weekdayLetters(locale))),
      description(std::move(description)) {}

ui::View MVWeekStrip::body(ui::Context&) const {
  const ui::Color& neutral = MVSheetColor::weekNeutral;
  std::vector<ui::View> columns;
  // Fewer than seven days give fewer, wider columns, not blank ones.
  for (std::size_t i = 0; i < days.size() && i < 7; ++i) {
    const Day d = days[i];
    // Today, todayOff and future all share the neutral fill; today is told apart below by its leaf
    // border, heavier letter and ink.
    const ui::Color fill = d == Day::clean  ? MVColor::leaf
                           : d == Day::slip ? MVColor::slipSeed
                                            : neutral;
    ui::View bar = ui::fill(ui::Capsule(), fill)
                       .frame({.maxWidth = ui::infinity, .minHeight = 8, .maxHeight = 8})
                       .accessibilityIdentifier("day-bar");
    if (d == Day::today) bar = bar.overlay(ui::strokeBorder(ui::Capsule(), MVColor::leaf, 1.5));
    const bool today = d == Day::today;
    // A day without a letter gets an empty text instead of an index past the end of the list.
    columns.push_back(
        ui::VStack({.spacing = 6},
                   {bar, ui::Text(i < letters.size() ? letters[i] : "")
                             .font(mvFont(today ? MVFace::nunitoBlack : MVFace::nunitoExtraBold, 11,
                                          ui::TextStyle::caption2))
                             .foregroundStyle(today ? MVColor::leafInk : MVColor::text3)})
            .id(i));
  }
  return ui::HStack({.spacing = 4}, std::move(columns))
      .accessibilityElement()
      .accessibilityLabel(description.value_or(""));
}

// Both variants start and end on the base, so the base is exactly the side that close() adds.
// Pointing down in a 20 by 14 box, the corners are (0, 0), (10, 14) and (20, 0).
ui::Path bubbleTailPath(const ui::Rect& r, MVBubbleTailShape shape) {
  ui::Path p;
  if (shape.down) {
    p.moveTo({r.x, r.y});
    p.lineTo({r.x + r.width / 2, r.y + r.height});
    p.lineTo({r.x + r.width, r.y});
  } else {
    p.moveTo({r.x + r.width, r.y});
    p.lineTo({r.x, r.y + r.height / 2});
    p.lineTo({r.x + r.width, r.y + r.height});
  }
  if (!shape.open) p.close();
  return p;
}

namespace {

// The fill uses the closed triangle and the stroke the open one, so no line is drawn across the
// place where the tail joins the bubble.
ui::View tailView(bool down) {
  const ui::Shape filled =
      ui::PathShape(down ? "tail-down" : "tail-left",
                    [down](const ui::Rect& r) { return bubbleTailPath(r, {.down = down}); });
  const ui::Shape edge = ui::PathShape(
      down ? "tail-down-open" : "tail-left-open",
      [down](const ui::Rect& r) { return bubbleTailPath(r, {.down = down, .open = true}); });
  ui::StrokeStyle line;
  line.lineWidth = 2;
  line.lineCap = ui::LineCap::butt;
  line.lineJoin = ui::LineJoin::round;
  line.miterLimit = 10;
  return ui::ZStack({ui::fill(filled, MVColor::surface), ui::stroke(edge, MVColor::line, line)})
      .accessibilityIdentifier("tail")
      .accessibilityHidden();
}

}  // namespace

// The tail is laid over the border and overlaps it by 2 points, the border's width, so its fill
// hides the line at the join. The leading tail is 14 wide and shifted 12 out; the bottom one is 14
// high and shifted 12 down.
ui::View MVBubble::body(ui::Context&) const {
  const ui::Shape shape = ui::RoundedRectangle(16);
  ui::View v = mvTextStyle(ui::Text(text), MVTextStyle::caption)
                   .foregroundStyle(MVColor::text)
                   .padding(ui::Edges::horizontal(), 12)
                   .padding(ui::Edges::vertical(), 10)
                   .background(ui::fill(shape, MVColor::surface).accessibilityIdentifier("bubble"))
                   .overlay(ui::strokeBorder(shape, MVColor::line, 2));
  switch (tail) {
    case Tail::none:
      return v;
    case Tail::leading:
      return v.overlay(tailView(false).frame(14, 18).offset(-12, 0), ui::Alignment::leading());
    case Tail::bottomTrailing:
      break;
  }
  return v.overlay(tailView(true).frame(20, 14).offset(-40, 12), ui::Alignment::bottomTrailing());
}

// The last argument is unnamed and unused: interactive or not, the view gets the same regular
// material.
ui::View mvGlass(ui::View view, ui::Shape shape, bool) {
  return view.background(ui::fill(shape, ui::Material::regular).accessibilityIdentifier("glass"));
}

}  // namespace MarvaneDesign
