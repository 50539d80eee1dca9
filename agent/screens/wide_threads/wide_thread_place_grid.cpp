/*
 * Makes one button cell per option, in the caller's order, and lays the cells out in two equal
 * columns. Being picked is worked out afresh for each cell by comparing ids, and it drives the
 * colours, the check, the hover wash and the selected trait together. No state is kept here: a
 * click only calls `onPick`, and the look changes once the caller passes a new `selected`.
 */
#include "agent/screens/wide_threads/wide_thread_place_grid.hpp"

#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/kit/wide/wide_hover.hpp"
#include "agent/screens/wide_threads/internal/wide_parts.hpp"
#include "agent/ui/grids.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kPlaceGridSpacing = 8;
constexpr double kPlaceGridRowSpacing = 2;
constexpr double kPlaceGridPadding = 6;
constexpr double kPlaceCellSpacing = 8;
constexpr double kPlaceCellCheck = 14;
constexpr double kPlaceCellCheckStroke = 2.4;
constexpr double kPlaceCellGlyph = 16;
constexpr double kPlaceCellSide = 10;
constexpr double kPlaceCellHeight = 36;
constexpr double kPlaceCellRadius = 8;

ui::View placeCell(const MVWideThreadPlaceGrid& grid, const MVWideThreadPlaceGrid::Option& option) {
  // With no `selected`, or an id that matches no option, no cell is picked. Nothing here enforces
  // a single match, so options sharing the selected id would all show as picked.
  const bool picked = grid.selected && *grid.selected == option.id;
  const ui::Color ink = picked ? MVColor::onBrand : MVColor::text;
  const ui::Shape shape = ui::RoundedRectangle(kPlaceCellRadius);
  // The check is laid out in every cell and only made transparent when not picked. Its 14 points
  // stay reserved, so the glyph and name don't shift when the pick changes.
  const ui::View face = internal::clickableAcross(
      ui::HStack(
          {.alignment = ui::VerticalAlignment::center(), .spacing = kPlaceCellSpacing},
          {ui::View(MVThreadGlyph{MVThreadIcon::check, kPlaceCellCheck, kPlaceCellCheckStroke, ink})
               .opacity(picked ? 1 : 0),
           ui::View(MVThreadGlyph{option.icon, kPlaceCellGlyph, MVThreadMetrics::glyphStroke,
                                  picked ? MVColor::onBrand : MVColor::text2}),
           threadType(ui::Text(option.name), MVThreadType::option)
               .foregroundStyle(ink)
               .lineLimit(1)
               .truncationMode(ui::TruncationMode::tail)
               .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
          .padding(ui::Edges::horizontal(), kPlaceCellSide)
          .frame({.maxWidth = ui::infinity, .minHeight = kPlaceCellHeight})
          .background(ui::fill(shape, picked ? MVColor::brand : ui::Color::clear())),
      shape);
  // The handler holds its own copies of the callback and the id, because `grid` and `option` are
  // references that may not outlive this call.
  const ui::View button = ui::Button(face,
                                     [pick = grid.onPick, id = option.id] {
                                       // `onPick` may be empty; a click then does nothing.
                                       if (pick) pick(id);
                                     })
                              .buttonStyle(MVIconButtonStyle{})
                              .accessibilityLabel(option.name)
                              .accessibilityAddTraits(picked ? ui::AccessibilityTrait::selected
                                                             : ui::AccessibilityTrait::none);
  // The wash takes the cell's own corner radius so that the two outlines match. A picked cell,
  // already filled with brand, gets the quiet wash instead of the brand one.
  return mvWideHover(button, kPlaceCellRadius, 0,
                     picked ? MVWideHoverWash::quiet : MVWideHoverWash::brand);
}

}  // namespace

ui::View MVWideThreadPlaceGrid::body(ui::Context&) const {
  std::vector<ui::View> cells;
  cells.reserve(options.size());
  // Each cell is identified by its option's id rather than its position, so a cell stays the same
  // one when the options are reordered. The ids should therefore be distinct.
  for (const Option& option : options) cells.push_back(placeCell(*this, option).id(option.id));
  // Five options take three rows, the last with one cell. With no options only the padding
  // remains.
  return ui::LayoutView(ui::EqualColumnsGrid({.columns = 2,
                                              .spacing = kPlaceGridSpacing,
                                              .rowSpacing = kPlaceGridRowSpacing,
                                              .alignment = ui::Alignment::leading()}),
                        std::move(cells))
      .padding(kPlaceGridPadding);
}

}  // namespace MarvaneWideThreads
