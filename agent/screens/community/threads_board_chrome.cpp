/*
 * Stacks the top bars, switches, new-thread buttons and composer bars of the threads chrome in one
 * column. A single integer state holds the chosen side, and only the two linked switches read and
 * write it; the top bars and the Tamil switch are given fixed content. Small helpers build the
 * switch rows, and the shared top board lays out the finished column.
 */
#include "agent/screens/community/threads_board_chrome.hpp"

#include <utility>
#include <vector>

#include "agent/screens/community/community_top_board.hpp"
#include "agent/screens/threads/community_switch.hpp"
#include "agent/screens/threads/new_thread_button.hpp"
#include "agent/screens/threads/thread_composer_bar.hpp"

namespace MarvaneCommunity {

namespace {

namespace Board = MVCommunityTopBoard;
using Fold = MVCommunityTopMetrics::Fold;

constexpr ui::StateKey<int> kChromeBoardSide{"chrome-board-side"};

// Both switches take their selection from `side` and report taps through the same `pick`, so they
// cannot disagree. They differ only in `folded`.
ui::View linkedSwitches(const ui::State<int>& side) {
  // Captures the state handle by value because the switches keep this callback after the function
  // returns. The lambda below can capture by reference, since it is called only before the return.
  const auto pick = [side](int i) { side.set(i); };
  const auto one = [&](bool folded) {
    return ui::View(MarvaneThreads::MVCommunitySwitch{.options = {"Room", "Threads"},
                                                      .selected = side.get(),
                                                      .label = "Community",
                                                      .folded = folded,
                                                      .onSelect = pick});
  };
  return ui::HStack({.spacing = 12}, {one(false), one(true)}).padding(ui::Edges::horizontal(), 16);
}

// The selection is fixed at 1, the second and longer option, and `onSelect` ignores the index, so
// a tap does not move it. `folded` is left at its default.
ui::View tamilSwitch() {
  return ui::View(MarvaneThreads::MVCommunitySwitch{
                      .options = {"\xE0\xAE\x85\xE0\xAE\xB0\xE0\xAE\x9F\xE0\xAF\x8D\xE0\xAE\x9F"
                                  "\xE0\xAF\x88",
                                  "\xE0\xAE\x95\xE0\xAE\xB2\xE0\xAE\xA8\xE0\xAF\x8D\xE0\xAE\xA4"
                                  "\xE0\xAF\x81\xE0\xAE\xB0\xE0\xAF\x88\xE0\xAE\xAF\xE0\xAE\xBE"
                                  "\xE0\xAE\x9F\xE0\xAE\xB2\xE0\xAF\x8D\xE0\xAE\x95\xE0\xAE\xB3"
                                  "\xE0\xAF\x8D"},
                      .selected = 1,
                      .label = "\xE0\xAE\x9A\xE0\xAE\xAE\xE0\xAF\x82\xE0\xAE\x95\xE0\xAE\xAE"
                               "\xE0\xAF\x8D",
                      .onSelect = [](int) {}})
      .padding(ui::Edges::horizontal(), 16);
}

}  // namespace

ui::View MVThreadsBoardChrome::body(ui::Context& ctx) const {
  // The value is an index into the options, counted from 0: in {"Room", "Threads"}, 1 is
  // "Threads". Changing the order of the options would change what a stored index means.
  const ui::State<int> side = ctx.state(kChromeBoardSide, 1);
  const std::vector<std::string> sides{"Room", "Threads"};
  // The same two side names go to the open and the folded bar, so the fold is the only difference
  // between them. In the button row the leading spacer takes up the free width and pushes both
  // buttons to the trailing end.
  std::vector<ui::View> rows{
      ui::View(Board::threadsBar(Fold::open, sides, "Community", "Threads")),
      ui::View(Board::threadsBar(Fold::folded, sides, "Community", "Threads")),
      ui::View(Board::roomBar({.line = "128 online"})),
      linkedSwitches(side),
      tamilSwitch(),
      ui::HStack(
          {.spacing = 12},
          {ui::Spacer(), ui::View(MarvaneThreads::MVNewThreadButton{"New thread", true, [] {}}),
           ui::View(MarvaneThreads::MVNewThreadButton{"New thread", false, [] {}})})
          .padding(ui::Edges::horizontal(), 16),
      ui::View(MarvaneThreads::MVThreadComposerBar{.title = "New thread", .cancel = "Cancel"}),
      ui::View(MarvaneThreads::MVThreadComposerBar{.title = "Nouveau fil", .cancel = "Annuler"}),
  };
  return Board::boardColumn(std::move(rows), 18);
}

}  // namespace MarvaneCommunity
