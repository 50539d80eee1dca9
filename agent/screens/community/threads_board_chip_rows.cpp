/*
 * Shows five chip rows, some live and some fixed. Two string states hold the chosen ids: the first
 * and third rows both read and write the home one, so a tap in either shows in both, and the
 * fourth row uses the sort one. A helper turns a state and a list of id and title pairs into
 * choices, marking the one whose id matches. The second and fifth rows have their selection
 * written in and handlers that do nothing.
 */
#include "agent/screens/community/threads_board_chip_rows.hpp"

#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/community/internal/board_page.hpp"
#include "agent/screens/community/threads_board_samples.hpp"
#include "agent/screens/threads/thread_chip_row.hpp"

namespace MarvaneCommunity {

namespace {

using Row = MarvaneThreads::MVThreadChipRow;
constexpr ui::StateKey<std::string> kChipBoardHome{"chip-board-home"};
constexpr ui::StateKey<std::string> kChipBoardSort{"chip-board-sort"};

// Choices that share one chosen id.
std::vector<Row::Choice> sharedChoices(
    const ui::State<std::string>& chosen,
    const std::vector<std::pair<std::string, std::string>>& all) {
  // Selection is worked out from the shared id, so at most one choice is marked while the ids are
  // unique. With "mine" stored, "mine" gets true and "all" gets false; tapping "all" stores "all",
  // and the next build swaps the two. A stored id that is not in the list marks none.
  std::vector<Row::Choice> choices;
  // The handler must own its id: `id` refers into the caller's list, which is a temporary at the
  // call sites and is gone by the time of a tap. The init capture makes that copy, and the state
  // handle is captured by value for the same reason.
  for (const auto& [id, title] : all)
    choices.push_back({id, title, chosen.get() == id, [chosen, id = id] { chosen.set(id); }});
  return choices;
}

// Filters on this board can be shown but not changed, so the handler is empty and the value is
// whatever the caller passes.
Row::Filter boardFilter(std::string label, std::string value) {
  return {std::move(label), std::move(value), [] {}};
}

}  // namespace

ui::View MVThreadsBoardChipRows::body(ui::Context& ctx) const {
  // Each initial value has to equal one of the ids listed below, or the row would start with no
  // choice marked.
  const ui::State<std::string> home = ctx.state(kChipBoardHome, std::string("mine"));
  const ui::State<std::string> sort = ctx.state(kChipBoardSort, std::string("active"));
  // Builds a fresh list for each row that calls it. Both lists compare against the same `home`
  // state, which is what keeps the two rows in step.
  const auto homeChoices = [&] {
    return sharedChoices(home, {{"mine", "My communities"}, {"all", "All"}});
  };
  const auto none = [] {};
  // The spaces after the escaped middle dot matter: a hex escape takes in every hex digit that
  // follows it, so a letter such as E placed directly after it would become part of the escape.
  std::vector<ui::View> rows{
      ui::View(Row{.filter = boardFilter("Sort and language", "Active \xC2\xB7 English"),
                   .choices = homeChoices(),
                   .links = MVThreadsBoard::communityLinks()}),
      ui::View(
          Row{.filter = boardFilter("Sort and language", "Top this week \xC2\xB7 Every language"),
              .choices = {{"mine", "My communities", false, none}, {"all", "All", true, none}},
              .links = MVThreadsBoard::communityLinks(),
              .raised = true}),
      ui::View(Row{.choices = homeChoices()}),
      ui::View(Row{.filter = boardFilter("Language", "English"),
                   .choices = sharedChoices(
                       sort, {{"active", "Active"}, {"new", "New"}, {"top", "Top this week"}})}),
      ui::View(
          Row{.filter = boardFilter("\xD8\xA7\xD9\x84\xD8\xAA\xD8\xB1\xD8\xAA\xD9\x8A\xD8\xA8 "
                                    "\xD9\x88\xD8\xA7\xD9\x84"
                                    "\xD9\x84\xD8\xBA\xD8\xA9",
                                    "\xD9\x86\xD8\xB4\xD8\xB7 \xC2\xB7 "
                                    "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A"
                                    "\xD8\xA9"),
              .choices = {{"mine",
                           "\xD9\x85\xD8\xAC\xD8\xAA\xD9\x85\xD8\xB9\xD8\xA7\xD8\xAA\xD9\x8A", true,
                           none},
                          {"all", "\xD8\xA7\xD9\x84\xD9\x83\xD9\x84", false, none}},
              .links = {{"urges", "\xD8\xA7\xD9\x84\xD8\xB1\xD8\xBA\xD8\xA8\xD8\xA7\xD8\xAA",
                         "\xD8\xA7\xD9\x81\xD8\xAA\xD8\xAD \xD8\xA7\xD9\x84\xD8\xB1\xD8\xBA\xD8\xA8"
                         "\xD8\xA7\xD8\xAA",
                         none}}})
          .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::rightToLeft)};
  return internal::boardPage(ui::VStack({.spacing = 12}, std::move(rows)), ui::Alignment::top());
}

}  // namespace MarvaneCommunity
