/*
 * Lays out one fixed column of sample bars, with the phone header and the new-thread buttons among
 * them, all made by the board helpers. It holds no state and its callbacks do nothing, so the rows
 * stay as built.
 */
#include "agent/screens/community/community_top_board_bars.hpp"

#include <utility>
#include <vector>

#include "agent/screens/community/community_top_board.hpp"

namespace MarvaneCommunity {

namespace {

namespace Board = MVCommunityTopBoard;
using Fold = MVCommunityTopMetrics::Fold;

// Built on the first call and returned by reference after that. threadsBar takes its sides by
// value, so a bar gets a copy and the shared list stays whole.
const std::vector<std::string>& tamilSides() {
  static const std::vector<std::string> sides{
      "\xE0\xAE\x85\xE0\xAE\xB0\xE0\xAE\x9F\xE0\xAF\x8D\xE0\xAE\x9F\xE0\xAF\x88",
      "\xE0\xAE\xB5\xE0\xAE\xBF\xE0\xAE\xB5\xE0\xAE\xBE\xE0\xAE\xA4\xE0\xAE\x99\xE0\xAF\x8D"
      "\xE0\xAE\x95\xE0\xAE\xB3\xE0\xAF\x8D"};
  return sides;
}

const std::vector<std::string>& arabicSides() {
  static const std::vector<std::string> sides{
      "\xD8\xA7\xD9\x84\xD8\xAF\xD8\xB1\xD8\xAF\xD8\xB4\xD8\xA9",
      "\xD8\xA7\xD9\x84\xD9\x85\xD9\x88\xD8\xA7\xD8\xB6\xD9\x8A\xD8\xB9"};
  return sides;
}

// Wraps a single row, leaving the rows around it in their own direction.
ui::View barsRightToLeft(ui::View view) {
  return view.environment(&ui::EnvironmentValues::layoutDirection,
                          ui::LayoutDirection::rightToLeft);
}

}  // namespace

ui::View MVCommunityTopBoardBars::body(ui::Context&) const {
  const std::vector<std::string> sides{"Room", "Threads"};
  // Fields left out of a room sample keep their defaults: idle, one pin, a tappable room and
  // English sides. The third room bar therefore has no line under its room, and its fixed tap
  // brings in the "More options" button. The heading of a threads bar repeats its second side,
  // which is the selected one.
  std::vector<ui::View> rows{
      ui::View(Board::threadsBar(Fold::open, sides, "Community", "Threads")),
      ui::View(Board::threadsBar(Fold::folded, sides, "Community", "Threads")),
      ui::View(Board::roomBar({.line = "128 online"})),
      ui::View(Board::roomBar({.line = "Connecting\xE2\x80\xA6",
                               .state = Board::RoomState::working,
                               .pinnedCount = 3})),
      ui::View(
          Board::roomBar({.pinnedCount = 2, .pinnedPhoto = true, .tap = Board::RoomTap::fixed})),
      Board::phoneHeader(),
      ui::View(Board::threadsBar(
          Fold::open, tamilSides(),
          "\xE0\xAE\x9A\xE0\xAE\xAE\xE0\xAF\x82\xE0\xAE\x95\xE0\xAE\xAE\xE0\xAF\x8D",
          tamilSides()[1])),
      ui::View(
          Board::threadsBar(Fold::folded, {"Chat", "Discussioni"}, "Community", "Discussioni")),
      barsRightToLeft(ui::View(Board::roomBar({.line = "128 online", .sides = arabicSides()}))),
      Board::newThreadPair("New thread"),
  };
  return Board::boardColumn(std::move(rows), 16);
}

}  // namespace MarvaneCommunity
