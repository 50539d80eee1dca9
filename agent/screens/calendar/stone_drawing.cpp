// The streak path's stones as a canvas draws them (internal/stone_drawing.hpp).

#include "agent/screens/calendar/internal/stone_drawing.hpp"

#include <string>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/design/tokens/calendar_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneCalendar::internal {

using namespace MarvaneDesign;

namespace {

using Style = MVWideStoneStyle;

// The inks of one look, as pointers to colour tokens that live elsewhere. A null face is what
// makes drawStone draw a dashed outline.
struct StoneInks {
  const ui::Color* face = nullptr;  // none: an outline only
  const ui::Color* lip = nullptr;
  const ui::Color* number = nullptr;
};

// Each style sets a lip and a number; missed and off leave the face null. For waiting, the lip
// colour is used for a ring, not for a lower edge.
StoneInks inksOf(Style style) {
  switch (style) {
    case Style::kept:
      return {&MVColor::leaf, &MVCalendarColor::keptLip, &MVCalendarColor::stoneNumber};
    case Style::best:
      return {&MVColor::sun, &MVColor::sunLip, &MVCalendarColor::stoneNumber};
    case Style::seed:
      return {&MVCalendarColor::seedFace, &MVColor::slipSeed, &MVColor::slipSeed};
    case Style::missed:
      return {nullptr, &MVCalendarColor::missedEdge, &MVColor::disabled};
    case Style::off:
      return {nullptr, &MVColor::disabled, &MVColor::disabled};
    case Style::ahead:
      return {&MVCalendarColor::aheadFace, &MVCalendarColor::aheadLip, &MVColor::text3};
    case Style::today:
      return {&MVColor::brand, &MVColor::brandLip, &MVColor::onBrand};
    case Style::waiting:
      return {&MVColor::brandTint, &MVColor::brand, &MVColor::ink};
  }
  return {};
}

// Callers pass half the line width, because a stroke is centred on its path: a ring 2 wide is
// inset by 1 and a dash 1.5 wide by 0.75, so both end at the square's edge.
ui::Rect inset(const ui::Rect& r, double by) {
  return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}

ui::Path stoneShape(const ui::Rect& r, double radius) {
  return ui::RoundedRectangle(radius).path(r);
}

}  // namespace

// Has to be the first symbol given to the canvas, since drawStone asks for it by index 0.
ui::View sproutSymbol() {
  return ui::View(MVChallengeGlyph{
      .icon = MVChallengeIcon::sprout, .size = 18, .stroke = 2.4, .color = MVColor::slipSeed});
}

// The square holds the face and the lip below it: with a lip of 4, a square 52 high has a face 48
// high and its number centred 24 from the top.
void drawStone(ui::GraphicsContext& ctx, const ui::Rect& square, MVWideStoneStyle style, int day,
               const StoneLook& look) {
  const StoneInks inks = inksOf(style);
  const ui::Rect face{square.x, square.y, square.width, square.height - look.lip};
  if (style == Style::waiting) {
    ctx.fill(stoneShape(square, look.radius), *inks.face);
    ui::StrokeStyle ring;
    ring.lineWidth = 2;
    ctx.stroke(stoneShape(inset(square, 1), look.radius), *inks.lip, ring);
  } else if (inks.face) {
    // The lip ink fills the whole square first and the shorter face goes over it, so the lip shows
    // along the bottom. The other order would cover the face.
    ctx.fill(stoneShape(square, look.radius), *inks.lip);
    ctx.fill(stoneShape(face, look.radius), *inks.face);
  } else {
    ui::StrokeStyle dashed;
    dashed.lineWidth = 1.5;
    dashed.dash = {4, 3};
    ctx.stroke(stoneShape(inset(square, 0.75), look.radius), *inks.lip, dashed);
  }
  // Centred on the face in every look, so numbers line up along a row even where no lip is drawn.
  const ui::Point centre{square.x + square.width / 2, face.y + face.height / 2};
  // A canvas without symbol 0 draws the day number for a seed instead.
  if (style == Style::seed && ctx.symbolSize(0)) {
    ctx.drawSymbol(0, centre);
    return;
  }
  ui::TextStyling digits;
  digits.monospacedDigits = true;
  ctx.draw(ctx.resolve(std::to_string(day), mvNumber(look.numberSize, ui::TextStyle::body),
                       *inks.number, digits),
           centre);
}

}  // namespace MarvaneCalendar::internal
