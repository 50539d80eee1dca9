/*
 * Collects heads, choice rows, hints, notices and a list skeleton in one leading-aligned column.
 * The radio rows share a single string state, so picking one clears the others, while each check
 * row is bound to its own boolean and changes alone. Two local helpers fill in what the radio rows
 * and the notices have in common. The finished column goes to the shared inset page.
 */
#include "agent/screens/community/threads_board_choices.hpp"

#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_heads.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/screens/community/ember_stand_in.hpp"
#include "agent/screens/community/internal/board_page.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

namespace {

constexpr ui::StateKey<std::string> kChoicesBoardSort{"choices-board-sort"};
constexpr ui::StateKey<bool> kChoicesBoardEnglish{"choices-board-english"};
constexpr ui::StateKey<bool> kChoicesBoardHindi{"choices-board-hindi"};
constexpr ui::StateKey<bool> kChoicesBoardAdult{"choices-board-adult"};

// The caller gives each row its words, and the local lambda adds the selection and the action.
// With "active" stored, only the first row is selected; tapping "new" stores that id and moves the
// selection there.
ui::View sortRows(const ui::State<std::string>& sort) {
  // Takes the row by value so it can be completed here and then moved into its view.
  const auto row = [&](const char* id, MVThreadRadioRow r) {
    // Compares characters and not pointers, because the left side is a `std::string`.
    r.selected = sort.get() == id;
    // The action runs after this function has returned, so it holds its own copies of the state
    // handle and the id. Capturing `sort` by reference, as the outer lambda does, would leave it
    // dangling.
    r.action = [sort, id = std::string(id)] { sort.set(id); };
    return ui::View(std::move(r));
  };
  return internal::dividedList(
      {row("active", {.title = "Active", .line = "Threads with new replies first"}),
       row("new", {.title = "New", .line = "Newest threads first"}),
       row("harm", {.title = "Self-harm",
                    .note = "We'll also show them where to find help.",
                    .compact = true})});
}

// The button text is optional but the handler is set either way. Passing `std::nullopt`, as the
// first notice does, leaves the notice without button text; the second passes "Try again".
ui::View boardNotice(std::string title, std::string line, std::optional<std::string> button) {
  return ui::View(MVThreadNotice{.title = std::move(title),
                                 .line = std::move(line),
                                 .button = std::move(button),
                                 .onButton = [] {},
                                 .ember = ui::View(MVEmberStandIn{})});
}

}  // namespace

ui::View MVThreadsBoardChoices::body(ui::Context& ctx) const {
  // The starting sort must be an id used in `sortRows`, or no radio row would be selected at
  // first. The three booleans are separate states because the languages and the age box can be on
  // together in any mix.
  const ui::State<std::string> sort = ctx.state(kChoicesBoardSort, std::string("active"));
  const ui::State<bool> english = ctx.state(kChoicesBoardEnglish, true);
  const ui::State<bool> hindi = ctx.state(kChoicesBoardHindi, false);
  const ui::State<bool> adult = ctx.state(kChoicesBoardAdult, false);
  // Check rows take a binding and so need no handler here: they write straight to their state. The
  // Hindi row passes `std::nullopt` where the English one has a second line, which shows the row
  // without it.
  std::vector<ui::View> column{
      ui::View(MVThreadPageHead{"My threads",
                                "Only you see this list. Nothing here links back to you."}),
      ui::View(MVThreadSheetHead{"Report this reply",
                                 "Reports are private. Nobody is told who sent one.", "Close",
                                 [] {}}),
      sortRows(sort),
      internal::dividedList(
          {ui::View(MVThreadCheckRow{"English", "Your app language", english.binding()}),
           ui::View(MVThreadCheckRow{
               "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80 "
               "\xC2\xB7 Hindi",
               std::nullopt, hindi.binding()}),
           ui::View(MVThreadLinkRow{"More languages", "29 more", [] {}})}),
      ui::View(MVCheckRow{"I'm 18 or older", adult.binding()}),
      ui::View(MVThreadHint{"Threads in other languages are hidden here, never removed."}),
      ui::View(
          MVThreadHint{"Leave out names, places and contact details.", MVThreadIcon::shield, true}),
      boardNotice("Pick a few to follow",
                  "They fill this feed. You can read and post anywhere without joining.",
                  std::nullopt),
      boardNotice("Couldn't load threads", "Check your connection and try again.", "Try again"),
      ui::View(MVThreadListSkeleton{.rows = 3, .lead = MVThreadListSkeleton::Lead::tile})};
  return internal::insetBoardPage(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
                 std::move(column)),
      16);
}

}  // namespace MarvaneCommunity
