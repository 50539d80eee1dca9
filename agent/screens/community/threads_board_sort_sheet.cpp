/*
 * Keeps two pieces of state for the sheet, one sort id and the set of languages shown, and hands
 * over their present values with handlers that write changes back. Nothing here sorts or filters
 * threads: the choices go only to the sheet. The handlers for more languages, done and close do
 * nothing.
 */
#include "agent/screens/community/threads_board_sort_sheet.hpp"

#include <set>
#include <string>

#include "agent/screens/community/internal/board_page.hpp"
#include "agent/screens/threads/thread_sort_sheet.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

namespace {

constexpr ui::StateKey<std::string> kSortBoardSort{"sort-board-sort"};
constexpr ui::StateKey<std::set<std::string>> kSortBoardShown{"sort-board-shown"};

}  // namespace

ui::View MVThreadsBoardSortSheet::body(ui::Context& ctx) const {
  const ui::State<std::string> sort = ctx.state(kSortBoardSort, std::string("active"));
  const ui::State<std::set<std::string>> shown =
      ctx.state(kSortBoardShown, std::set<std::string>{"en", "hi"});
  const ui::View sheet = ui::View(MarvaneThreads::MVThreadSortSheet{
      .title = "Sort and language",
      .closeLabel = "Close",
      .sortLabel = "Sort",
      .sorts = {{"active", "Active", "Threads with new replies first"},
                {"new", "New", "Newest threads first"},
                {"top", "Top this week", "Most helpful in the last 7 days"}},
      .sort = sort.get(),
      .onSort = [sort](const std::string& id) { sort.set(id); },
      .languagesLabel = "Languages",
      .languages = {{"en", "English", "Your app language"},
                    {"hi",
                     "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80 "
                     "\xC2\xB7 Hindi"}},
      .shown = shown.get(),
      .onLanguage =
          [shown](const std::string& id, bool on) {
            // Copies the set, changes the copy and stores it whole. From {"en", "hi"}, turning
            // "hi" off leaves {"en"}; turning on a language already there, or off one that is
            // absent, changes nothing. The last language can be turned off too, which leaves an
            // empty set.
            auto now = shown.get();
            if (on)
              now.insert(id);
            else
              now.erase(id);
            shown.set(now);
          },
      .more = MarvaneThreads::MVThreadSortSheet::Option{"more", "More languages", "29 more"},
      .onMore = [] {},
      .note = "Threads in other languages are hidden here, never removed.",
      .done = "Done",
      .onDone = [] {},
      .onClose = [] {}});
  return internal::sheetBoardPage(sheet);
}

}  // namespace MarvaneCommunity
