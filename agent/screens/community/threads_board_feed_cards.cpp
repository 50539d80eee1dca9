/*
 * Builds one column of a feed: a card, a thread row, a divider and two more cards. The body reads
 * a set of joined community ids from the context and passes it to the rows inside the middle card;
 * their join buttons toggle ids in that same set, and each row takes its joined look from it. The
 * cards' own buttons take their words from the environment, while titles, lines and sample names
 * are literals.
 */
#include "agent/screens/community/threads_board_feed_cards.hpp"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/threads/thread_feed_card.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/screens/community/community_row.hpp"
#include "agent/screens/community/community_words.hpp"
#include "agent/screens/community/internal/board_page.hpp"
#include "agent/screens/threads/thread_row.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

namespace {

// Holds community ids, not names. An id matters here only if suggestedRows has a row with the same
// id.
constexpr ui::StateKey<std::set<std::string>> kFeedCardsBoardJoined{"feed-cards-board-joined"};
using Joined = ui::State<std::set<std::string>>;

// The action is empty, so a button made here shows its variant's look and changes nothing when
// tapped.
ui::View cardButton(const std::string& title, MVButtonVariant variant) {
  return ui::Button(ui::Text(title), [] {})
      .buttonStyle(mv(variant, MVButtonStyle::Size::medium, false));
}

// Builds the rows from a fixed table, in the table's order, and checks each id against the joined
// set. With the starting set {"sleep"}, the Sleep row is built as joined and the other two are
// not.
ui::View suggestedRows(const Joined& joined) {
  struct Suggested {
    const char* id;
    MVThreadIcon icon;
    const char* name;
    const char* members;
  };
  const Suggested all[] = {{"first30", MVThreadIcon::calendar, "First 30 days", "1.4k members"},
                           {"sleep", MVThreadIcon::moon, "Sleep", "640 members"},
                           {"urges", MVThreadIcon::waves, "Urges", "2.3k members"}};
  std::vector<ui::View> rows;
  for (const Suggested& c : all) {
    // Adding the divider before each row but the first keeps dividers strictly between rows: three
    // communities give five views, with none at either end.
    if (!rows.empty()) rows.push_back(ui::View(MVThreadDivider{}));
    // The callback keeps its own state handle and its own copy of the id. It must not capture c by
    // reference, because c refers to an array local to this call, which is gone by the time of a
    // tap. Both button words are passed each time, and the joined flag says which state the row is
    // in.
    rows.push_back(ui::View(MVCommunityRow{
        .icon = c.icon,
        .name = c.name,
        .members = c.members,
        .joined = joined.get().contains(c.id),
        .join = "Join",
        .joinedLabel = "Joined",
        .joinAccessibility = std::string("Join ") + c.name,
        .compact = true,
        .onJoin = [joined, id = std::string(c.id)] { internal::toggleIn(joined, id); }}));
  }
  return ui::View(MVThreadList{.content = ui::VStack({.spacing = 0}, std::move(rows))});
}

// A plain row to stand between the cards. Its helpful part has no count and an empty action, so
// unlike the join buttons it cannot be marked.
ui::View feedRow() {
  using MarvaneThreads::MVThreadRow;
  return ui::View(MVThreadRow{
      .alias = "Quiet Cedar",
      .time = "2h",
      .publicLabel = "Public on marvane.app",
      .title = "Has anyone tried grayscale mode on their phone for a week?",
      .place = MVThreadRow::Place{"Phones and screens", "Open Phones and screens", [] {}},
      .pills = {{"English", MVThreadIcon::language},
                {"Waiting for a first reply", MVThreadIcon::chat}},
      .excerpt = "Everything is grey, and that is the point. By day three, I want it less.",
      .helpful = MVThreadRow::Helpful{.title = "Helpful", .action = [] {}},
      .replies = MVThreadRow::Replies{"Reply", "Replies"},
      .share = MVThreadRow::Share{"Share"},
      .more = MVThreadRow::More{"More"},
      .label = "A thread",
      .action = [] {}});
}

}  // namespace

ui::View MVThreadsBoardFeedCards::body(ui::Context& ctx) const {
  // The set given here is the starting value; later toggles change the stored state that the rows
  // read.
  const Joined joined = ctx.state(kFeedCardsBoardJoined, std::set<std::string>{"sleep"});
  // Looks a phrase up by its key in the words held by the environment. It captures ctx by
  // reference, so it may be used only while body runs and must not be kept in a callback.
  const auto word = [&](const MarvaneCore::Phrase& p) {
    return kitWord(ctx.environment().get<mvWords>(), p.key);
  };
  // The literals are split before the "e" on purpose. A hex escape in C++ takes in every hex digit
  // that follows, so joined up, the "e" would become part of the \xA7 escape and no longer be a
  // letter.
  std::vector<ui::View> column{
      ui::View(MVThreadFeedCard{
          .glyph = MVThreadIcon::pencil,
          .title = "Start a thread in T\xC3\xBCrk\xC3\xA7"
                   "e",
          .line = "No threads in T\xC3\xBCrk\xC3\xA7"
                  "e yet. Until then, threads in English are shown.",
          .inset = 12,
          .content =
              ui::HStack({.spacing = 8},
                         {cardButton(word(CommunityWords::kNewThread), MVButtonVariant::primary),
                          cardButton(word(CommunityWords::kNotNow), MVButtonVariant::ghost)})}),
      feedRow(), ui::View(MVThreadDivider{}),
      ui::View(MVThreadFeedCard{
          .glyph = MVThreadIcon::people,
          .title = "Communities for you",
          .line = "Joining one lifts it in For you. You can read and post in every community "
                  "without joining.",
          .inset = 12,
          .content = ui::VStack(
              {.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
              {suggestedRows(joined),
               ui::HStack({.spacing = 4},
                          {cardButton(word(CommunityWords::kNotNow), MVButtonVariant::ghost),
                           cardButton(word(CommunityWords::kSeeAllCommunities),
                                      MVButtonVariant::ghost)})})}),
      ui::View(MVThreadFeedCard{
          .glyph = MVThreadIcon::chat,
          .title = "Join the conversation",
          .line = "Sign in to reply, mark threads Helpful and join communities. You stay anonymous "
                  "in every thread.",
          .inset = 12,
          .content = cardButton(word(CommunityWords::kSignIn), MVButtonVariant::primary)})};
  // The cards and the row follow each other with no spacing from the stack. The frame then fills
  // the space on offer with the column at its top leading corner, and the background is applied
  // after it so that the page colour covers the filled area too.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(column))
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::fill(ui::Rectangle(), MVColor::page));
}

}  // namespace MarvaneCommunity
