/*
 * Shows the top of a thread page: the post, a carousel of replies and the label that heads the
 * replies. The body picks one set of words for the language, asks MVThreadsBoard for the sample
 * cards in that language, and builds the three views from them. Only the carousel's open or folded
 * state is stored; it lives in the context, and the carousel changes it through a binding.
 */
#include "agent/screens/community/threads_board_most_helpful.hpp"

#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_action.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/screens/community/internal/board_page.hpp"
#include "agent/screens/threads/thread_most_helpful.hpp"
#include "agent/screens/threads/thread_post.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

namespace {

// Stores whether the carousel is open, apart from the board's own open field, which gives the
// starting value.
constexpr ui::StateKey<bool> kMostHelpfulBoardOpen{"most-helpful-board-open"};

// The words of the board in one language.
struct MostHelpfulWords {
  // All fields are strings and both languages fill them by position. Swapping two entries would
  // compile and show the wrong words, so a new field needs its entry at the same place in both
  // lists.
  std::string alias, author, time, title, helpful, helpfulCount, reply, share, report;
  std::string carousel, replies;
};

// Returns all eleven words for one language, so a board never mixes a post in one language with
// labels in the other.
MostHelpfulWords mostHelpfulWords(bool rtl) {
  if (!rtl)
    return {"Quiet Cedar", "Author",
            "2h",          "Nights are the hardest. What do you do at 1 am?",
            "Helpful",     "48",
            "Reply",       "Share",
            "Report",      "Most helpful",
            "7 replies"};
  return {
      "\xD9\x86\xD8\xB3\xD9\x8A\xD9\x85 \xD9\x87\xD8\xA7\xD8\xAF\xD8\xA6",
      "\xD8\xA7\xD9\x84\xD9\x83\xD8\xA7\xD8\xAA\xD8\xA8",
      "\xD9\xA2 \xD8\xB3",
      "\xD8\xA7\xD9\x84\xD9\x84\xD9\x8A\xD8\xA7\xD9\x84\xD9\x8A \xD9\x87\xD9\x8A "
      "\xD8\xA7\xD9\x84\xD8\xA3\xD8\xB5\xD8\xB9\xD8\xA8. \xD9\x85\xD8\xA7\xD8\xB0\xD8\xA7 "
      "\xD8\xAA\xD9\x81\xD8\xB9\xD9\x84 \xD9\x81\xD9\x8A \xD8\xA7\xD9\x84\xD9\x88\xD8\xA7"
      "\xD8\xAD\xD8\xAF\xD8\xA9 \xD9\x84\xD9\x8A\xD9\x84\xD8\xA7\xD9\x8B\xD8\x9F",
      "\xD9\x85\xD9\x81\xD9\x8A\xD8\xAF",
      "\xD9\xA4\xD9\xA8",
      "\xD8\xB1\xD8\xAF",
      "\xD9\x85\xD8\xB4\xD8\xA7\xD8\xB1\xD9\x83\xD8\xA9",
      "\xD8\xA5\xD8\xA8\xD9\x84\xD8\xA7\xD8\xBA",
      "\xD8\xA7\xD9\x84\xD8\xA3\xD9\x83\xD8\xAB\xD8\xB1 \xD9\x81\xD8\xA7\xD8\xA6\xD8\xAF\xD8\xA9",
      "\xD9\xA7 \xD8\xB1\xD8\xAF\xD9\x88\xD8\xAF"};
}

// The helpful action is drawn as marked and its count is a ready string. With empty callbacks,
// neither changes on a tap. The side padding is added here because the page itself adds none.
ui::View boardPost(const MostHelpfulWords& w) {
  return ui::View(MarvaneThreads::MVThreadPost{
                      .alias = w.alias,
                      .author = w.author,
                      .time = w.time,
                      .title = w.title,
                      .actions = {MVThreadAction::helpful(w.helpful, w.helpfulCount, true, [] {}),
                                  MVThreadAction::reply(w.reply, [] {}),
                                  MVThreadAction::share(w.share, [] {}),
                                  MVThreadAction::report(w.report, [] {})}})
      .padding(ui::Edges::horizontal(), 16);
}

}  // namespace

ui::View MVThreadsBoardMostHelpful::body(ui::Context& ctx) const {
  // The open field only seeds this state. Once the reader folds or opens the carousel, the stored
  // value decides.
  const ui::State<bool> shown = ctx.state(kMostHelpfulBoardOpen, open);
  const MostHelpfulWords w = mostHelpfulWords(rtl);
  // The cards stay in a local because their number is needed for the count and the label. Both
  // must be worked out before the cards are moved into the carousel below. Three cards in English
  // give the count "3" and the label "Most helpful, 3 replies".
  auto cards = MVThreadsBoard::helpfulCards(sample, rtl);
  // Arabic counts and labels are the Arabic words'; English ones are counted.
  const std::string count = rtl ? "\xD9\xA3" : std::to_string(cards.size());
  const std::string label = rtl ? w.carousel + "\xD8\x8C \xD9\xA3 \xD8\xB1\xD8\xAF\xD9\x88\xD8\xAF"
                                : w.carousel + ", " + count + " replies";
  // The post and the section label each bring a side padding of 16, while the carousel gets none
  // here and so is given the full width of the column. An inset around the whole page would narrow
  // the carousel too.
  std::vector<ui::View> rows{boardPost(w),
                             ui::View(MarvaneThreads::MVThreadMostHelpful{.title = w.carousel,
                                                                          .count = count,
                                                                          .label = label,
                                                                          .cards = std::move(cards),
                                                                          .open = shown.binding()}),
                             ui::View(MVThreadSectionLabel{w.replies})
                                 .padding(ui::Edges::horizontal(), 16)
                                 .padding(ui::Edges::only(ui::Edge::top), 20)};
  return internal::boardPage(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0}, std::move(rows)),
      ui::Alignment::topLeading(), MVColor::surface);
}

}  // namespace MarvaneCommunity
