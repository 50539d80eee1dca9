/*
 * Draws the placeholder for the grid's first page: plain squares in the same columns, side and
 * gaps as the real grid, taken from its `tileSide` and `gap` so the two cannot drift apart. The
 * width is measured and kept in state as in the grid. The cells are merged into one accessibility
 * element that reads the label.
 */
#include "agent/screens/chat/team_media_loading.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/chat/internal/team_media_width.hpp"
#include "agent/screens/chat/team_media_grid.hpp"
#include "agent/ui/lazy_stacks.hpp"

namespace MarvaneChat {
namespace {

// Three full rows of three; at a width of 320 that is a block 319 points square.
constexpr std::size_t kTeamLoadingCells = 9;

}  // namespace

ui::View MVTeamMediaGridLoading::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<double> kTeamLoadingWidth{"team-loading-width"};
  const auto width = ctx.state(kTeamLoadingWidth, 0.0);
  // Before the first measure the side is 1. The cells are built even so, since none of them asks
  // for a page on appearing, unlike the grid's last tile.
  const double side = MVTeamMediaGrid::tileSide(width.get());
  ui::LazyGridOptions options{.spacing = MVTeamMediaGrid::gap, .lineSpacing = MVTeamMediaGrid::gap};
  options.columns.assign(3, ui::GridItem::fixed(side));
  return internal::teamMediaMeasured(
             ui::LazyVGrid(options, ui::LazyCells{.count = kTeamLoadingCells,
                                                  .cell =
                                                      [side](std::size_t) {
                                                        return ui::fill(
                                                                   ui::Rectangle(),
                                                                   MarvaneDesign::MVColor::sunken)
                                                            .frame(side, side);
                                                      }}),
             width)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(label);
}

}  // namespace MarvaneChat
