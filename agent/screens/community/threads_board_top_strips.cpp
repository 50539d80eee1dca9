/*
 * Stacks three strips that differ in where their fold comes from: the first takes it from board
 * state and flips it in its handler, while the other two are fixed and have handlers that do
 * nothing. Card taps do nothing in all three. One helper words every fold label, so a strip's
 * label and its fold have to be given the same value.
 */
#include "agent/screens/community/threads_board_top_strips.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/community/internal/board_page.hpp"
#include "agent/screens/community/threads_board_samples.hpp"
#include "agent/screens/threads/thread_top_strip.hpp"

namespace MarvaneCommunity {

namespace {

using Strip = MarvaneThreads::MVThreadTopStrip;
constexpr ui::StateKey<bool> kTopStripsBoardFolded{"top-strips-board-folded"};

// Names what a tap would do, not how the strip stands: a folded strip reads "Show top this week".
std::string foldWords(bool folded) { return folded ? "Show top this week" : "Hide top this week"; }

}  // namespace

ui::View MVThreadsBoardTopStrips::body(ui::Context& ctx) const {
  // The strip starts open. Its handler holds its own copy of this state object and asks for the
  // value when it runs, not when the strip is built.
  const ui::State<bool> folded = ctx.state(kTopStripsBoardFolded, false);
  const auto none = [] {};
  std::vector<ui::View> strips{
      ui::View(Strip{.title = "Top this week",
                     .cards = {{"a", "Nights are the hardest. What do you do at 1 am?", "48",
                                "Nights are the hardest, 48 helpful", none},
                               {"b", "Ten minutes outside got me through it", "31",
                                "Ten minutes outside, 31 helpful", none},
                               {"c", "What do you tell yourself when it hits?", std::nullopt,
                                "What do you tell yourself", none}},
                     .folded = folded.get(),
                     .foldLabel = foldWords(folded.get()),
                     .onFold = [folded] { folded.set(!folded.get()); }}),
      ui::View(
          Strip{.title = "Top this week",
                .cards = {{"a", MVThreadsBoard::longTitle(), "1.2k", "Long, 1.2k helpful", none},
                          {"b", MVThreadsBoard::longWord(), "2", "Word, 2 helpful", none}},
                .foldLabel = foldWords(false),
                .onFold = none}),
      ui::View(Strip{.title = "Top this week",
                     .cards = {{"a", "Folded", "1", "Folded", none}},
                     .folded = true,
                     .foldLabel = foldWords(true),
                     .onFold = none})};
  return internal::boardPage(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
                 std::move(strips)),
      ui::Alignment::topLeading());
}

}  // namespace MarvaneCommunity
