/*
 * Turns a list of badges into equal columns of tappable cells and sets them on a card or a wide
 * surface, depending on the layout in the environment. `body` asks `badgeRows` for the grid, which
 * takes its column count and row starts from the grid rules and fills each position with a badge
 * cell or a clear filler. An item's index picks its data and is also handed to the ripple
 * modifier.
 */
#include "agent/screens/profile/badge_grid.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/wide/wide_surface.hpp"
#include "agent/screens/profile/badge_grid_rules.hpp"
#include "agent/ui/grids.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {

constexpr double kBadgeCellGap = 4;
constexpr double kBadgeColumnGap = 6;
constexpr double kBadgeRowGap = 14;
constexpr double kBadgeCellRadius = 14;
constexpr double kBadgeCardRadius = 24;
constexpr double kBadgeCardPadding = 14;
constexpr double kBadgeWideSides = 16;
constexpr double kBadgeWideEnds = 18;
constexpr double kBadgeWideRadius = 20;

// The two sizes that change together with the layout, so that a cell takes both from one choice.
struct BadgeCellLook {
  double badge;
  double name;
};
BadgeCellLook badgeCellLook(MVLayout layout) {
  return layout == MVLayout::phone ? BadgeCellLook{54, 12} : BadgeCellLook{64, 13};
}

// `index` must be below the item count; it is not checked here, and `badgeRows` calls this only
// for positions that hold an item.
ui::View badgeCell(const MVBadgeGrid& grid, std::size_t index, MVLayout layout) {
  const MVBadgeGridItem& item = grid.items[index];
  const BadgeCellLook look = badgeCellLook(layout);
  const ui::Shape hit = ui::RoundedRectangle(kBadgeCellRadius);
  ui::View stack =
      ui::VStack({.spacing = kBadgeCellGap},
                 {MVBadge{.face = item.face,
                          .rarity = item.rarity,
                          .size = look.badge,
                          .description = item.spoken,
                          .earned = true,
                          .tilt = {}},
                  ui::Text(item.name)
                      .font(mvFont(MVFace::nunitoBlack, look.name, ui::TextStyle::caption))
                      .foregroundStyle(MVColor::text2)
                      .lineLimit(1)
                      .modifier(ui::minimumScaleFactor(0.8))})
          .modifier(MVFlameRipple{grid.motion, static_cast<long long>(index)})
          .frame({.maxWidth = ui::infinity})
          .contentShape(hit);
  // Copies the callback and the id, so a later tap does not depend on `grid` or its items still
  // being alive. With no callback set, a tap does nothing.
  auto tap = [onTap = grid.onTap, id = item.id] {
    if (onTap) onTap(id);
  };
  // The cell is read once, as `spoken`; the badge's own description and the visible name are
  // ignored as children.
  return ui::Button(std::move(stack), std::move(tap))
      .buttonStyle(MVIconButtonStyle{})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(item.spoken)
      .accessibilityAddTraits(ui::AccessibilityTrait::button);
}

// A clear cell that keeps a short last row's columns as wide as the full rows'.
ui::View badgeFiller() {
  return ui::View(ui::Color::clear()).frame({.maxWidth = ui::infinity, .maxHeight = 1});
}

// Lists the cells row by row, padding the last row to full length. With 9 items on a wide page
// there are 7 columns and rows start at 0 and 7; the second row takes items 7 and 8 and then five
// fillers, 14 cells in all. No items gives no cells.
ui::View badgeRows(const MVBadgeGrid& grid, MVLayout layout) {
  const std::size_t columns = badgeGridColumns(layout, grid.items.size());
  std::vector<ui::View> cells;
  for (const std::size_t start : badgeGridRowStarts(grid.items.size(), columns))
    for (std::size_t k = 0; k < columns; ++k)
      cells.push_back(start + k < grid.items.size() ? badgeCell(grid, start + k, layout)
                                                    : badgeFiller());
  return ui::LayoutView(ui::EqualColumnsGrid({.columns = static_cast<int>(columns),
                                              .spacing = kBadgeColumnGap,
                                              .rowSpacing = kBadgeRowGap,
                                              .alignment = ui::Alignment::top()}),
                        std::move(cells));
}

}  // namespace

ui::View MVBadgeGrid::body(ui::Context& ctx) const {
  const MVLayout layout = ctx.environment().get<mvLayout>();
  ui::View rows = badgeRows(*this, layout);
  if (layout == MVLayout::phone)
    return MVCard{.look = MVCard::Look::standard,
                  .radius = kBadgeCardRadius,
                  .padding = kBadgeCardPadding,
                  .content = std::move(rows)};
  return mvWideSurface(rows.padding(ui::Edges::horizontal(), kBadgeWideSides)
                           .padding(ui::Edges::vertical(), kBadgeWideEnds),
                       kBadgeWideRadius);
}

}  // namespace MarvaneProfile
