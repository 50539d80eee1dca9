/*
 * Draws one small how-to picture, chosen by art in body. Three are painted on a canvas over a
 * wallpaper, with every length multiplied by k, the frame's width over 84. The edit menu and the
 * app gallery are laid out from ordinary views instead, with their lengths given in points. The
 * helpers share no state: each builds its picture from its arguments alone.
 */
#include "agent/screens/widgets/how_to_picture.hpp"

#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/widget_page_colors.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;
namespace Ink = MVWidgetPageColor;

namespace {

constexpr double kTouchRadius = 13;
constexpr double kTouchLine = 2.5;

// A rounded rectangle of the 84-unit design, in canvas units of `k` each.
ui::Path howToRect(double k, double x, double y, double w, double h, double r) {
  return ui::roundedRectPath({x * k, y * k, w * k, h * k}, ui::CornerRadii::all(r * k),
                             ui::RoundedCornerStyle::continuous);
}

// The width is in design units like the rectangles, so strokes thicken in step with the shapes.
ui::StrokeStyle howToLine(double k, double width) {
  ui::StrokeStyle style;
  style.lineWidth = width * k;
  return style;
}

// x and y are the centre of the mark, whereas howToRect takes a top-left corner. The faint fill
// goes first, so the ring is drawn over it at full strength.
void howToTouch(ui::GraphicsContext& ctx, double k, double x, double y) {
  ui::Path mark;
  mark.addEllipse(
      {(x - kTouchRadius) * k, (y - kTouchRadius) * k, 2 * kTouchRadius * k, 2 * kTouchRadius * k});
  ctx.fill(mark, Ink::lilac.opacity(0.18));
  ctx.stroke(mark, Ink::lilac, howToLine(k, kTouchLine));
}

// Squares of 11 stand 17 apart across and 18 apart down, starting at 8. The skipped one would
// cover 42 to 53 across and 26 to 37 down, so the touch mark at 49, 33 must move with it if the
// grid changes.
void howToDrawHoldHome(ui::GraphicsContext& ctx, double k) {
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column) {
      if (row == 1 && column == 2) continue;  // the empty spot the finger holds
      ctx.fill(howToRect(k, 8 + 17.0 * column, 8 + 18.0 * row, 11, 11, 4),
               Ink::iconInk.opacity(0.09));
    }
  howToTouch(ctx, k, 49, 33);
}

// Both bars and the touch mark are centred on 42, half of the 84-unit width: 30 + 24 / 2 and 22 +
// 40 / 2.
void howToDrawHoldLock(ui::GraphicsContext& ctx, double k) {
  ctx.fill(howToRect(k, 30, 8, 24, 4, 2), ui::Color::white().opacity(0.6));
  ctx.fill(howToRect(k, 22, 15, 40, 12, 4), ui::Color::white().opacity(0.85));
  howToTouch(ctx, k, 42, 46);
}

void howToDrawUnderClock(ui::GraphicsContext& ctx, double k) {
  ctx.fill(howToRect(k, 22, 8, 40, 12, 4), ui::Color::white().opacity(0.85));
  const ui::Path slot = howToRect(k, 14, 27, 56, 16, 6);
  ctx.fill(slot, Ink::lilac.opacity(0.25));
  ui::StrokeStyle dashed = howToLine(k, 2);
  // The dash lengths carry k as well; otherwise a larger picture would show more and relatively
  // shorter dashes.
  dashed.dash = {3 * k, 2.5 * k};
  ctx.stroke(slot, Ink::lilac, dashed);
  // Two overlapping bars form a plus, both centred on 42, 35, which is also the slot's centre.
  // They are opaque, so the overlap does not show.
  ctx.fill(howToRect(k, 39, 31, 6, 8, 1), ui::Color::white());
  ctx.fill(howToRect(k, 38, 32, 8, 6, 1), ui::Color::white());
}

// The two lock-screen pictures get the night gradient from top to bottom; the rest get the
// three-colour day gradient, corner to corner.
ui::View howToWallpaper(MVHowToArt art) {
  if (art == MVHowToArt::holdLock || art == MVHowToArt::underClock) {
    const auto night = Ink::howToNight();
    return ui::fill(ui::Rectangle(),
                    ui::LinearGradient::of({night[0], night[1]}, ui::UnitPoint::top(),
                                           ui::UnitPoint::bottom()));
  }
  const auto day = Ink::howToDay();
  return ui::fill(ui::Rectangle(),
                  ui::LinearGradient::of({day[0], day[1], day[2]}, ui::UnitPoint::topLeading(),
                                         ui::UnitPoint::bottomTrailing()));
}

// The three canvas pictures: the wallpaper filling the frame, the drawing in units of the
// frame's width over 84.
ui::View howToCanvas(MVHowToArt art) {
  return ui::Canvas([art](ui::GraphicsContext& ctx, ui::Size size) {
           // Only the width sets the scale: at 168 wide k is 2 and the touch radius 26, whatever
           // the height.
           const double k = size.width / MVHowToPicture::kDesignWidth;
           if (art == MVHowToArt::holdHome) howToDrawHoldHome(ctx, k);
           if (art == MVHowToArt::holdLock) howToDrawHoldLock(ctx, k);
           if (art == MVHowToArt::underClock) howToDrawUnderClock(ctx, k);
         })
      .background(howToWallpaper(art));
}

// The row is 50 wide with 5 of padding on each side, leaving 40. The first row spends 26 on its
// bar and 4 on the gap, so 10 remain for the plus; the others use 34.
ui::View howToMenuRow(bool first) {
  std::vector<ui::View> parts;
  if (first)
    parts.push_back(ui::Symbol("plus")
                        .font(mvSystemFont(7, ui::FontWeight::black))
                        .foregroundStyle(Ink::menuInk));
  parts.push_back(first ? ui::fill(ui::Capsule(), Ink::menuInk.opacity(0.7)).frame(26, 4)
                        : ui::fill(ui::Capsule(), Ink::iconInk.opacity(0.18)).frame(34, 4));
  return ui::HStack({.spacing = 4}, std::move(parts))
      .padding(ui::Edges::horizontal(), 5)
      .frame(50, 12, ui::Alignment::leading())
      .background(ui::fill(ui::RoundedRectangle(5), first ? Ink::lilac : ui::Color::clear()));
}

// The last padding comes after the background, so it moves the card away from the corner without
// enlarging it. Three rows of 12, two gaps of 3 and 5 around make the card 52 high; with 9 above
// it ends at 61 of the design's 66.
ui::View howToEditMenu() {
  const ui::View card =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 3},
                 {howToMenuRow(true), howToMenuRow(false), howToMenuRow(false)})
          .padding(5)
          .background(ui::fill(ui::RoundedRectangle(9), ui::Color::white().opacity(0.9)))
          .padding({.top = 9, .leading = 8});
  return ui::ZStack(ui::Alignment::topLeading(), {howToWallpaper(MVHowToArt::editMenu), card});
}

ui::View howToFindApp(const std::string& brand) {
  const ui::View app = ui::HStack(
      {.spacing = 5}, {ui::fill(ui::RoundedRectangle(5), Ink::lilac).frame(16, 16),
                       ui::Text(brand)
                           .font(mvFont(MVFace::nunitoBlack, 10, ui::TextStyle::caption2))
                           .foregroundStyle(MVColor::text)
                           .lineLimit(1)});
  // The two blocks and their gap take 26 + 4 + 36 = 66, exactly what an 84 wide frame leaves
  // inside padding of 9 on each side.
  const ui::View shapes =
      ui::HStack({.spacing = 4}, {ui::fill(ui::RoundedRectangle(7), MVColor::wash).frame(26, 26),
                                  ui::fill(ui::RoundedRectangle(7), MVColor::wash).frame(36, 26)});
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 6}, {app, shapes})
      .padding(ui::Edges::horizontal(), 9)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::leading()})
      .background(ui::View(MVColor::surface))
      .overlay(ui::strokeBorder(ui::RoundedRectangle(14), MVColor::line, 2));
}

}  // namespace

ui::View MVHowToPicture::body(ui::Context&) const {
  // There is no default, so a compiler that checks enum switches can point here when a new art is
  // added.
  switch (art) {
    case MVHowToArt::editMenu:
      return howToEditMenu();
    case MVHowToArt::findApp:
      return howToFindApp(brand);
    case MVHowToArt::holdHome:
    case MVHowToArt::holdLock:
    case MVHowToArt::underClock:
      break;
  }
  return howToCanvas(art);
}

}  // namespace MarvaneWidgets
