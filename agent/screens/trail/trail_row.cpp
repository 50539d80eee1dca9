/*
 * Builds one row of the trail as a stack of layers placed by hand. Once the row's width is known,
 * body() derives a RowFrame from it, and layers() calls the helpers in drawing order, each placing
 * its views from the stone's centre and the side towards the middle. The helpers for the reading,
 * the caption and the mascot read their optional values unchecked, so layers() has to test for
 * those first.
 */
#include "agent/screens/trail/trail_row.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/screens/trail/best_flag.hpp"
#include "agent/screens/trail/internal/placed_layers.hpp"
#include "agent/screens/trail/read_stop.hpp"
#include "agent/screens/trail/trail_bubble.hpp"
#include "agent/screens/trail/trail_segments.hpp"
#include "agent/screens/trail/trail_stone.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

namespace {

using internal::placedAt;

// A layer that only shows: placed, and outside everything else passing pointers over, as the
// wrappers around a view take the pointers that reach none of what they hold.
ui::View decor(const ui::View& layer, ui::Point at) {
  return placedAt(layer, at).allowsHitTesting(false);
}

// What every layer of one row is placed from: the stone's centre and size, the side towards
// the middle, and the row's width.
struct RowFrame {
  // `inward` is 1 or −1, so one formula serves both sides: x + d × inward lies d points towards
  // the middle. `hw` and `hh` are half the stone's width and height.
  double width, x, c, inward, hw, hh;

  static RowFrame of(const MVTrailRow& row, double width) {
    const double x = MVTrailLayout::xOf(row.geo.wave, width);
    const ui::Size stone = size(row.node.kind);
    // The same comparison as in MVStoneSpot::of() with the sign turned, so a stone exactly in the
    // middle counts as left in both and its inward side is the right.
    return {width,           x, row.geo.center, x > width * 0.5 ? -1.0 : 1.0, stone.width / 2,
            stone.height / 2};
  }
};

// Two lines beside the stone, hugging the side that faces it.
struct SideText {
  std::string first;
  std::optional<std::string> second;
  ui::Font firstFont;
  double tracking = 0;
  ui::Color firstInk;
  ui::Color secondInk;
  double width = 0;
};

// Placed at (left, c − 19) by the caller.
ui::View sideText(const SideText& t, const RowFrame& f) {
  const bool leading = f.inward > 0;
  const ui::TextAlignment align =
      leading ? ui::TextAlignment::leading : ui::TextAlignment::trailing;
  std::vector<ui::View> lines{ui::Text(t.first)
                                  .font(t.firstFont)
                                  .tracking(t.tracking)
                                  .foregroundStyle(t.firstInk)
                                  .multilineTextAlignment(align)};
  if (t.second)
    lines.push_back(ui::Text(*t.second)
                        .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                        .foregroundStyle(t.secondInk)
                        .multilineTextAlignment(align));
  const ui::Alignment side = leading ? ui::Alignment::leading() : ui::Alignment::trailing();
  // The lines are hidden from accessibility because the stone and the reading button carry spoken
  // labels of their own.
  return ui::VStack({.alignment = leading ? ui::HorizontalAlignment::leading()
                                          : ui::HorizontalAlignment::trailing(),
                     .spacing = 1},
                    std::move(lines))
      .frame(std::max(t.width, 0.0), std::nullopt, side)
      .accessibilityHidden();
}

void drawBush(ui::GraphicsContext& ctx, const MVTrailNode& node, ui::Point p) {
  const auto disc = [&ctx](double cx, double cy, double d, const ui::Color& color) {
    ui::Path path;
    path.addEllipse({cx - d / 2, cy - d / 2, d, d});
    ctx.fill(path, color);
  };
  disc(p.x - 7, p.y, 18, MVPalette::tuftA);
  disc(p.x + 5, p.y - 3, 22, MVPalette::tuftB);
  disc(p.x + 1, p.y - 7, 10, MVPalette::tuftA);
  // Only odd days above 0 get a berry: days 1, 5 and 9 the sun colour, days 3 and 7 the coral one.
  if (node.day > 0 && node.day % 2 == 1)
    disc(p.x + 8, p.y - 12, 8, node.day % 4 == 1 ? MVPalette::sun : MVPalette::coral300);
}

std::optional<ui::View> bush(const MVTrailRow& row, const RowFrame& f) {
  const bool day = row.node.kind == MVTrailKind::past || row.node.kind == MVTrailKind::golden;
  if (!day || row.node.read) return std::nullopt;
  const ui::Point p{f.x + 58 * f.inward, f.c + 14};
  // The discs reach 16 points to either side of p, so a limit of 22 keeps them more than 6 clear
  // of the row's edges.
  if (!(p.x > 22 && p.x < f.width - 22)) return std::nullopt;
  return ui::Canvas(
             [node = row.node, p](ui::GraphicsContext& ctx, ui::Size) { drawBush(ctx, node, p); })
      .accessibilityIdentifier("trail.bush")
      .accessibilityHidden()
      .allowsHitTesting(false);
}

// The dotted link from the stone to the reading stop, and the reading's side text.
std::vector<ui::View> readingDecor(const MVTrailRow& row, const RowFrame& f) {
  const MVTrailRead& read = *row.node.read;
  const double rx = f.x + 80 * f.inward;
  // The link stays 4 clear of the stone and of the reading's face, which is 22 to each side of rx.
  // From a day stone it runs from 30 to 54 points inward.
  const ui::Point from{f.x + (f.hw + 4) * f.inward, f.c}, to{rx - 26 * f.inward, f.c};
  ui::View link = ui::Canvas([from, to](ui::GraphicsContext& ctx, ui::Size) {
                    ui::Path path;
                    path.moveTo(from);
                    path.lineTo(to);
                    ctx.stroke(path, MVPalette::spur,
                               {.lineWidth = 5, .lineCap = ui::LineCap::round, .dash = {1, 10}});
                  })
                      .accessibilityIdentifier("trail.read-link")
                      .accessibilityHidden()
                      .allowsHitTesting(false);
  // `r` is the free width beyond the reading's face. The text starts 10 past the face and stops at
  // least 4 before the row's edge, hence the 14. At width 360 on wave −1, rx is 192 and r is 146,
  // so 132 is capped at 124.
  const double r = f.inward > 0 ? f.width - (22 + rx) : rx - 22;
  const double width = std::max(std::min(r - 14, 124.0), 0.0);
  const ui::View text =
      sideText({.first = read.label,
                .second = read.title,
                .firstFont = mvFont(MVFace::nunitoBlack, 12, ui::TextStyle::footnote),
                .tracking = 0.48,
                .firstInk = MVColor::skyInk,
                .secondInk = read.done ? MVColor::text3 : MVColor::text2,
                .width = width},
               f);
  return {std::move(link), decor(text.accessibilityIdentifier("trail.read-text"),
                                 {f.inward > 0 ? rx + 32 : rx - 32 - width, f.c - 19})};
}

// The reading stop, its 44 × 40 face centred 80 inside the stone.
ui::View readStop(const MVTrailRow& row, const RowFrame& f) {
  const double rx = f.x + 80 * f.inward;
  return placedAt(ui::View(MVReadStop{.read = *row.node.read, .action = row.onRead}),
                  {rx - 22, f.c - 20});
}

ui::View caption(const MVTrailRow& row, const RowFrame& f) {
  const double r = f.inward > 0 ? f.width - (f.x + f.hw) : f.x - f.hw;
  // Keeps 14 points between stone and text and at least 14 at the row's edge. A day stone on wave
  // 1 at width 360 leaves 222, capped at 132; too little room gives 0, not a negative width.
  const double width = std::max(std::min(r - 28, 132.0), 0.0);
  const ui::View text =
      sideText({.first = *row.node.caption,
                .second = row.node.captionSub,
                .firstFont = mvFont(MVFace::nunitoBlack, 14, ui::TextStyle::footnote),
                .firstInk = MVColor::text,
                .secondInk = row.node.best ? MVColor::sunInk : MVColor::text3,
                .width = width},
               f);
  return decor(text.accessibilityIdentifier("trail.caption"),
               {f.inward > 0 ? f.x + f.hw + 14 : f.x - f.hw - 14 - width, f.c - 19});
}

// The flag's pole stands on the stone's outer shoulder; its cloth points outward.
ui::View bestFlag(const MVTrailRow& row, const RowFrame& f) {
  const bool big = isBig(row.node.kind);
  // `v` points inward and is subtracted below, which puts the pole on the outer side. On a round
  // token 0.7 of the half size, 21 of 30, lies close to the rim at 45 degrees; a day stone gets 17
  // out and 19 up.
  const double v = big ? f.inward * 0.7 * f.hw : (f.hw - 9) * f.inward;
  const double u = big ? f.c - 0.7 * f.hh : f.c - f.hh + 5;
  return decor(
      ui::View(MVBestFlag{.pointsLeft = f.inward > 0}).accessibilityIdentifier("trail.flag"),
      {f.x - v - 16, u - 39});
}

std::vector<ui::View> mascot(const MVTrailRow& row, const RowFrame& f) {
  const double left = f.inward < 0 ? f.x - f.hw - 10 - MVTrailLayout::emberWidth : f.x + f.hw + 10;
  std::vector<ui::View> out{
      decor(row.ember->frame(MVTrailLayout::emberWidth, 100).accessibilityIdentifier("trail.ember"),
            {left, f.c - 80})};
  if (row.emberLine) {
    // Starts the bubble's box 75 left of the mascot's and keeps it 10 from the row's edges, 186
    // being its width plus 10. With the mascot at 110 in a row 360 wide, bx is 35. Below a width
    // of 196 the right margin wins.
    const double bx = std::min(f.width - 186, std::max(10.0, left - 75));
    // This box has no height and draws nothing: it marks the bubble's bottom edge, 10 above the
    // mascot's box, for the layer that mvTrailBubbleLayer() puts around the rows.
    out.push_back(decor(ui::View(ui::Color::clear())
                            .frame(MVTrailBubble::width, 0)
                            .modifier(publishTrailBubble(*row.emberLine))
                            .accessibilityHidden(),
                        {bx, f.c - 90}));
  }
  return out;
}

// Back to front. Pointers reach only into the topmost layer that holds them, and the screen's
// extra view may fill the row, so it lies under the reading stop and the stone; every layer
// above them takes no pointers.
std::vector<ui::View> layers(const MVTrailRow& row, const RowFrame& f) {
  std::vector<ui::View> out{
      ui::View(MVTrailSegments{.segments = row.geo.segments}).allowsHitTesting(false)};
  if (auto b = bush(row, f)) out.push_back(std::move(*b));
  if (row.node.read)
    for (ui::View& v : readingDecor(row, f)) out.push_back(std::move(v));
  // Unlike the decoration, the extra view is added without switching off touches, so it can hold
  // controls.
  if (row.outer) out.push_back(row.outer(MVStoneSpot::of(row.geo, row.node.kind, f.width)));
  if (row.node.read) out.push_back(readStop(row, f));
  out.push_back(placedAt(ui::View(MVTrailStone{.node = row.node, .action = row.onStop})
                             .accessibilityIdentifier("trail.stone"),
                         {f.x - f.hw, f.c - f.hh}));
  // A reading takes the inner side where the caption would stand, so it replaces the caption.
  if (!row.node.read && row.node.caption) out.push_back(caption(row, f));
  if (row.node.best) out.push_back(bestFlag(row, f));
  // The bubble is published only by mascot(), so an `emberLine` without an `ember` shows nothing.
  if (row.node.kind == MVTrailKind::today && row.ember)
    for (ui::View& v : mascot(row, f)) out.push_back(std::move(v));
  return out;
}

}  // namespace

ui::View MVTrailRow::body(ui::Context&) const {
  // The closure needs the width that layout gives, so it holds a copy of the row rather than
  // `this`. Each x is counted from the left edge, which is why the row is also held left to right.
  return ui::GeometryReader([row = *this](const ui::GeometryProxy& g) {
           return internal::placedLayers(layers(row, RowFrame::of(row, g.size.width)))
               .frame(g.size.width, row.geo.height, ui::Alignment::topLeading());
         })
      .frame(std::nullopt, geo.height)
      .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::leftToRight);
}

}  // namespace MarvaneTrail
