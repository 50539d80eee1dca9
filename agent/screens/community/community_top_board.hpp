#pragma once

// The sample builders of the community top bar's boards: the thread and room bars, their
// trailing pieces and strips, and the gallery of switches, filled with built-in sample words.
// Every action in them does nothing. The boards (community_top_board_*.hpp, threads_board_*.hpp)
// and other sample pages compose them.
//
//   MVCommunityTopBoard::threadsBar(MVCommunityTopMetrics::Fold::folded, {"Room", "Threads"},
//                                   "Community", "Threads")

#include <optional>
#include <string>
#include <vector>

#include "agent/screens/community/community_top_bar.hpp"
#include "agent/screens/community/top_metrics.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCommunity::MVCommunityTopBoard {

enum class RoomState : bool { idle, working };
// A room button that opens the room; or one that does not, beside a "More options" button.
enum class RoomTap : bool { fixed, tappable };

struct RoomBarSample {
  std::optional<std::string> line{};
  RoomState state = RoomState::idle;
  int pinnedCount = 1;
  bool pinnedPhoto = false;
  RoomTap tap = RoomTap::tappable;
  std::vector<std::string> sides{"Room", "Threads"};
};

// The threads side's header buttons: the communities and the reader's own threads.
ui::View threadButtons();
MVCommunityTopBar threadsBar(MVCommunityTopMetrics::Fold fold, std::vector<std::string> sides,
                             std::string sidesLabel, std::string heading);
ui::View roomTrailing(std::optional<std::string> line, RoomState state, RoomTap tap);
// None below 1 pin; else the pinned line, with a voice note's thumbnail for `photo`.
std::optional<ui::View> pinned(int count, bool photo);
MVCommunityTopBar roomBar(RoomBarSample sample);
// The phone's chat header, for comparison: title and member line, a trophy button, one pin.
ui::View phoneHeader();
// The new-thread button folded and open, pushed to the trailing edge.
ui::View newThreadPair(const std::string& title);
// Switches at rest and part way through swipes, folded, and right to left.
ui::View switches();
// The boards' frame: a leading column on the page colour.
ui::View boardColumn(std::vector<ui::View> rows, double spacing);

}  // namespace MarvaneCommunity::MVCommunityTopBoard
