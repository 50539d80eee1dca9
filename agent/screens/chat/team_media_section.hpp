#pragma once

// The team's latest media as a titled strip: at most four square tiles with a link to all of
// it in the heading; four empty cells while it loads; a line and a retry link when it failed.
// Changes of state cross-fade; the same state again changes nothing.
//
//   MVTeamMediaSection{.title = "From the team", .seeAll = "See all",
//                      .state = MVTeamMediaState::Ready{tiles}, .failedLine = "Couldn't load",
//                      .retry = "Retry", .onSeeAll = all, .onRetry = fetch, .onOpen = open,
//                      .player = player, .wording = wording}
//
// It keeps nothing: the caller owns the state and fetches again on onRetry.

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "agent/screens/chat/team_media_tile.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

namespace MVTeamMediaState {
struct Ready {
  std::vector<MVTeamMediaTileModel> tiles;
  friend bool operator==(const Ready&, const Ready&) = default;
};
struct Loading {
  friend bool operator==(const Loading&, const Loading&) = default;
};
struct Failed {
  friend bool operator==(const Failed&, const Failed&) = default;
};
using Value = std::variant<Ready, Loading, Failed>;
}  // namespace MVTeamMediaState

struct MVTeamMediaSection {
  static constexpr double side = 76;  // a tile, a cell, and the failure row's least height
  static constexpr double gap = 10;
  static constexpr std::size_t count = 4;

  std::string title{};
  std::string seeAll{};
  MVTeamMediaState::Value state = MVTeamMediaState::Loading{};
  std::string failedLine{};
  std::string retry{};
  std::function<void()> onSeeAll{};
  std::function<void()> onRetry{};
  std::function<void(const MVTeamMediaTileModel&)> onOpen{};
  std::shared_ptr<MVVoicePlayer> player{};
  std::shared_ptr<const MVVoiceWording> wording{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
