/*
 * Lays the team's media out in three fixed square columns and asks for another page when the last
 * tile appears. The body first builds an empty grid to learn its width, then builds again with a
 * tile side worked out from it. The cells of one build share one constant snapshot of tiles,
 * callbacks, player and wording, which their closures keep alive. The footer sits below the grid
 * and reuses the paging callback for its retry.
 */
#include "agent/screens/chat/team_media_grid.hpp"

#include <cmath>
#include <functional>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/pictures/media_pieces.hpp"
#include "agent/screens/chat/internal/team_media_retry.hpp"
#include "agent/screens/chat/internal/team_media_width.hpp"
#include "agent/ui/lazy_stacks.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneChat {
namespace {

using namespace MarvaneDesign;

// The least height of both the spinner and the failure line, so going from one to the other does
// not move the content as long as the line fits within it.
constexpr double kGridFooterHeight = 56;
constexpr double kGridFooterSpacing = 12;
constexpr double kGridSpinner = 20;

ui::View teamGridFooter(const MVTeamMediaGrid& g, internal::VoiceFeel feel) {
  switch (g.more) {
    case MVTeamMediaGrid::More::none:
      return ui::EmptyView();
    case MVTeamMediaGrid::More::loading:
      return mvMediaSpinner(kGridSpinner, MVColor::text3)
          .frame(kGridSpinner, kGridSpinner)
          .frame({.maxWidth = ui::infinity, .minHeight = kGridFooterHeight});
    case MVTeamMediaGrid::More::failed:
      break;
  }
  // Reached only for `failed`. The retry link calls `onLast`, the same request that the last tile
  // makes on appearing, so the caller needs one handler for both.
  return ui::HStack({.spacing = kGridFooterSpacing},
                    {mvTextStyle(ui::Text(g.failedMore), MVTextStyle::body)
                         .foregroundStyle(MVColor::text3),
                     internal::teamMediaRetry(g.retry, feel, g.onLast)})
      .frame({.maxWidth = ui::infinity, .minHeight = kGridFooterHeight});
}

// What every cell of one build shares, kept once rather than copied per cell.
struct TeamGridCells {
  std::vector<MVTeamMediaTileModel> tiles;
  double side = 1;
  std::function<void()> onLast;
  std::function<void(const MVTeamMediaTileModel&)> onOpen;
  std::shared_ptr<MVVoicePlayer> player;
  std::shared_ptr<const MVVoiceWording> wording;
};

// The tap closure holds the shared snapshot and an index instead of a copy of the model. The index
// stays valid because the snapshot is constant; new tiles arrive in a new snapshot.
ui::View teamGridCell(const std::shared_ptr<const TeamGridCells>& all, std::size_t i) {
  const MVTeamMediaTileModel& model = all->tiles[i];
  ui::View tile = MVTeamMediaTile{.model = model,
                                  .side = all->side,
                                  .radius = 0,
                                  .onOpen =
                                      [all, i] {
                                        if (all->onOpen) all->onOpen(all->tiles[i]);
                                      },
                                  .player = all->player,
                                  .wording = all->wording};
  // Only the last tile carries the appear hook. When a page is appended, the hook moves to the new
  // last tile on the next build.
  if (i + 1 != all->tiles.size()) return tile;
  return tile.modifier(ui::onAppear([all] {
    if (all->onLast) all->onLast();
  }));
}

}  // namespace

double MVTeamMediaGrid::tileSide(double width) {
  // An unbounded or undefined width would otherwise pass through the arithmetic into the column
  // size. For a width of 320 the next line gives floor(316 / 3) = 105, so the columns and gaps
  // take 319 points and one is left over.
  if (!std::isfinite(width)) return 1;
  return std::max(1.0, std::floor((width - 2 * gap) / 3));
}

ui::View MVTeamMediaGrid::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<double> kTeamGridWidth{"team-grid-width"};
  // Starts at 0, which stands for not measured yet; the measuring wrapper below receives this
  // state along with the grid.
  const auto width = ctx.state(kTeamGridWidth, 0.0);
  const double side = tileSide(width.get());
  // Until the first measure every tile would be a point wide and all of them, the last too,
  // in sight at once: the grid waits for its width before it builds any.
  const bool measured = width.get() > 0;
  const auto all = std::make_shared<const TeamGridCells>(TeamGridCells{.tiles = tiles,
                                                                       .side = side,
                                                                       .onLast = onLast,
                                                                       .onOpen = onOpen,
                                                                       .player = player,
                                                                       .wording = wording});
  ui::LazyGridOptions options{.spacing = gap, .lineSpacing = gap};
  options.columns.assign(3, ui::GridItem::fixed(side));
  const ui::View grid = internal::teamMediaMeasured(
      ui::LazyVGrid(options,
                    ui::LazyCells{.count = measured ? tiles.size() : 0,
                                  .cell = [all](std::size_t i) { return teamGridCell(all, i); },
                                  .id =
                                      [all](std::size_t i) {
                                        // Identity follows the tile's own id rather than its
                                        // place, so a tile that shifts when others are inserted
                                        // before it is still taken for the same one.
                                        return static_cast<std::uint64_t>(
                                            std::hash<std::string>{}(all->tiles[i].id));
                                      }}),
      width);
  const internal::VoiceFeel feel{MVChatHaptics::of(ctx.environment()), ctx.haptics()};
  return ui::VStack({.spacing = 0}, {grid, teamGridFooter(*this, feel)});
}

}  // namespace MarvaneChat
