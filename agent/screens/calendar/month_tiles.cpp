/*
 * Lays out one card per month in equal columns, each holding a title row, a grid of day cells
 * seven wide and a line of small words. Everything is built afresh from the tile data, and the
 * same grid helper arranges both the cells and the cards. To assistive technologies a card is one
 * element named by its title and line, inside a container that carries the summary.
 */
#include "agent/screens/calendar/month_tiles.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "agent/kit/design/tokens/calendar_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/kit/wide/wide_surface.hpp"
#include "agent/ui/grids.hpp"
#include "agent/ui/layout.hpp"

namespace MarvaneCalendar {

using namespace MarvaneDesign;

namespace {

using Kind = MVRibbonMark::Kind;

constexpr double kTileRadius = 20;
constexpr double kCellRadius = 3.5;
constexpr double kCellHeight = 12;

// The switch has no default, so a compiler can warn when a new kind is added without a colour.
// Days ahead share the final return, which also answers for a value outside the enum.
const ui::Color& cellInk(Kind kind) {
  switch (kind) {
    case Kind::today:
      return MVColor::brand;
    case Kind::kept:
      return MVColor::leaf;
    case Kind::best:
      return MVColor::sun;
    case Kind::seed:
      return MVColor::slipSeed;
    case Kind::missed:
      return MVCalendarColor::missedEdge;
    case Kind::off:
      return MVColor::disabled;
    case Kind::ahead:
      break;
  }
  return MVCalendarColor::aheadFace;
}

// An empty cell is clear but keeps the full height and its place in the grid, so later days stay
// in their columns: two empty cells at the start put day 1 in the third.
ui::View dayCell(const std::optional<MVRibbonMark>& mark) {
  if (!mark) return ui::View(ui::Color::clear()).frame(std::nullopt, kCellHeight);
  const ui::Shape shape = ui::RoundedRectangle(kCellRadius);
  ui::View cell =
      ui::fill(shape, cellInk(mark->kind))
          .frame({.maxWidth = ui::infinity, .minHeight = kCellHeight, .maxHeight = kCellHeight});
  if (mark->kind != Kind::today) return cell;
  ui::StrokeStyle ring;
  ring.lineWidth = 1.5;
  // The negative padding lets the ring reach 2.5 points beyond the cell, and its radius grows by
  // the same amount, 3.5 to 6, to keep the corners parallel. As an overlay it does not change the
  // cell's size in the grid.
  return cell.overlay(
      ui::stroke(ui::RoundedRectangle(kCellRadius + 2.5), MVColor::brand.opacity(0.5), ring)
          .padding(-2.5));
}

ui::View equalGrid(int columns, double spacing, std::vector<ui::View> cells) {
  return ui::LayoutView(std::make_shared<ui::EqualColumnsGrid>(ui::EqualColumnsOptions{
                            .columns = columns, .spacing = spacing, .rowSpacing = spacing}),
                        std::move(cells));
}

ui::View titleRow(const MVWideMonthTile& t) {
  std::vector<ui::View> items{
      mvLineBoxFaced(ui::Text(t.name), {.size = 17, .relativeTo = ui::TextStyle::headline})
          .foregroundStyle(MVColor::text),
      ui::Spacer(4)};
  // The word needs both the flag and a text; a word on a tile that is not current is ignored.
  if (t.now && t.nowWord)
    items.push_back(
        mvLineBox(ui::Text(*t.nowWord),
                  MVLineBox::weighted(MVWeight::black, 11.5, std::nullopt, ui::TextStyle::caption2))
            .foregroundStyle(MVColor::ink));
  return ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline()}, std::move(items));
}

ui::View tile(const MVWideMonthTile& t) {
  std::vector<ui::View> cells;
  cells.reserve(t.days.size());
  for (const auto& d : t.days) cells.push_back(dayCell(d));
  // A tile without words still sets a single space, so its line keeps its height and the tile
  // matches its neighbours.
  ui::View line =
      mvLineBox(ui::Text(t.line.value_or(" ")),
                MVLineBox::weighted(MVWeight::extraBold, 12, std::nullopt, ui::TextStyle::caption))
          .foregroundStyle(MVColor::text3)
          .lineLimit(1);
  ui::View face =
      mvWideSurface(ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
                               {titleRow(t), equalGrid(7, 3, std::move(cells)), std::move(line)})
                        .padding({.top = 13, .leading = 14, .bottom = 11, .trailing = 14}),
                    kTileRadius);
  if (t.now)
    face = face.overlay(ui::strokeBorder(ui::RoundedRectangle(kTileRadius), MVColor::brand, 1.5));
  // The children are hidden from assistive technologies, so the label must say what matters:
  // "November, 21 kept", or the title alone when there is no line. The placeholder space is never
  // read out.
  return face.accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(t.line ? t.name + ", " + *t.line : t.name);
}

}  // namespace

ui::View MVWideMonthTiles::body(ui::Context&) const {
  std::vector<ui::View> cells;
  for (const MVWideMonthTile& t : tiles) cells.push_back(tile(t));
  return equalGrid(std::max(columns, 1), 12, std::move(cells))
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .accessibilityLabel(summary);
}

}  // namespace MarvaneCalendar
