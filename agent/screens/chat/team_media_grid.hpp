#pragma once

// All the team's media as a grid of three square columns filling the width it is offered,
// 2 points apart, with a footer for the next page: nothing, a spinner, or a line with a retry
// link. Tiles are built only as they scroll into sight; each time the last one comes into
// sight the grid asks for the next page (the caller ignores repeats).
//
//   ui::ScrollView(MVTeamMediaGrid{.tiles = tiles, .more = MVTeamMediaGrid::More::loading,
//                                  .retry = "Retry", .failedMore = "Couldn't load more",
//                                  .onLast = fetchNext, .onOpen = open,
//                                  .player = player, .wording = wording})
//
// It keeps only the width it measured; the caller owns the tiles and the paging.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "agent/screens/chat/team_media_tile.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVTeamMediaGrid {
  static constexpr double gap = 2;  // between columns and between rows
  enum class More { none, loading, failed };

  std::vector<MVTeamMediaTileModel> tiles{};  // ids unique
  More more = More::none;
  std::string retry{};
  std::string failedMore{};
  std::function<void()> onLast{};
  std::function<void(const MVTeamMediaTileModel&)> onOpen{};
  std::shared_ptr<MVVoicePlayer> player{};
  std::shared_ptr<const MVVoiceWording> wording{};

  ui::View body(ui::Context& ctx) const;

  // A tile's side in a grid `width` wide: a third of what the two gaps leave, whole points,
  // never below 1 (so also before the first measure, at 0).
  static double tileSide(double width);
};

}  // namespace MarvaneChat
