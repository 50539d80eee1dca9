/*
 * Puts a page head, two labelled lists and a hint into one inset column. Each list is built from
 * sample rows by its own function and gets its dividers from the shared board helper. All words
 * and counts are literals and no state is read, so the board looks the same each time it is built
 * from the same code.
 */
#include "agent/screens/community/threads_board_mine.hpp"

#include <utility>
#include <vector>

#include "agent/kit/threads/thread_heads.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/screens/community/internal/board_page.hpp"
#include "agent/screens/threads/my_thread_row.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;
using MarvaneThreads::MVMyThreadRow;

namespace {

// The text is shown as given, count included. Nothing counts the rows below: "Replies \xC2\xB7 12"
// stands above three sample rows, so adding or removing a row does not change the label.
ui::View mineSection(const std::string& text) {
  return ui::View(MVThreadSectionLabel{text}).padding(ui::EdgeInsets{18, 4, 8, 4});
}

// Three states of a thread: being checked, members only, and public but locked. The first passes
// neither counts nor onOpen, while the other two pass both. The phrase repeats the alias after
// "as", so the two must be changed together.
ui::View myThreads() {
  const auto none = [] {};
  // An action given as an empty callback is not the same as one left out. The rows that pass
  // onOpen are the ones that open, even though opening does nothing here, so do not drop an empty
  // onOpen as if it were useless.
  return internal::dividedList(
      {ui::View(MVMyThreadRow::thread(
           {.title = "Exams next week and the urges are louder",
            .alias = "Steady Pine",
            .phrase = "as Steady Pine",
            .community = "Stress and anxiety",
            .pills = {{"Being checked", MVThreadIcon::clock}, {"Public", MVThreadIcon::globe}},
            .deleteLabel = "Delete thread",
            .onDelete = none})),
       ui::View(MVMyThreadRow::thread({.title = "Three weeks in and the evenings feel lighter.",
                                       .alias = "Bright Harbor",
                                       .phrase = "as Bright Harbor",
                                       .community = "First 30 days",
                                       .pills = {{"Members only", MVThreadIcon::lock}},
                                       .counts = "14 replies \xC2\xB7 30 helpful",
                                       .deleteLabel = "Delete thread",
                                       .onDelete = none,
                                       .onOpen = none})),
       ui::View(MVMyThreadRow::thread(
           {.title = "Does the urge get quieter after a month?",
            .alias = "Gentle Fern",
            .phrase = "as Gentle Fern",
            .community = "Ask anything",
            .pills = {{"Public", MVThreadIcon::globe}, {"Locked", MVThreadIcon::lock}},
            .counts = "41 replies",
            .deleteLabel = "Delete thread",
            .onDelete = none,
            .onOpen = none}))});
}

// Covers three shapes of a reply: one with its text alone, one with the alias and the title of its
// thread, and one with a removed pill. The removed reply leaves out onOpen but keeps onDelete, so
// it can still be deleted though it cannot be opened.
ui::View myReplies() {
  const auto none = [] {};
  return internal::dividedList(
      {ui::View(MVMyThreadRow::reply(
           {.text = "I keep my charger by the front door now, so my phone sleeps there.",
            .deleteLabel = "Delete reply",
            .onDelete = none,
            .onOpen = none})),
       ui::View(MVMyThreadRow::reply(
           {.text = "Sixty days is huge. Congratulations, and thank you for sharing this.",
            .alias = "Open Meadow",
            .threadTitle = "Sixty days today, and I wanted to say thank you all.",
            .deleteLabel = "Delete reply",
            .onDelete = none,
            .onOpen = none})),
       ui::View(MVMyThreadRow::reply(
           {.text = "This app helped me, the link is in\xE2\x80\xA6",
            .alias = "Kind Lantern",
            .removed = MVThreadPill::Item{"Removed by a moderator", MVThreadIcon::removed},
            .deleteLabel = "Delete reply",
            .onDelete = none}))});
}

}  // namespace

ui::View MVThreadsBoardMine::body(ui::Context&) const {
  // The order of this vector is the order on the page. The stack below adds no spacing, so the
  // gaps come from the padding on the section labels and the hint and from the views themselves.
  std::vector<ui::View> column{
      ui::View(MVThreadPageHead{"My threads",
                                "Only you see this list. Nothing here links back to you."}),
      mineSection("Threads \xC2\xB7 3"),
      myThreads(),
      mineSection("Replies \xC2\xB7 12"),
      myReplies(),
      ui::View(MVThreadHint{"Deleting asks you once. A public thread or reply leaves marvane.app "
                            "within minutes."})
          .padding(ui::EdgeInsets{14, 4, 0, 4})};
  // The helper insets the column by 12, and the labels and the hint add their own padding inside
  // that.
  return internal::insetBoardPage(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                 std::move(column)),
      12);
}

}  // namespace MarvaneCommunity
