/*
 * Lays out one column of replies, either an English tree that answers to the reader or a fixed
 * Arabic one. In the English tree two pieces of state drive what changes: the set of ids marked
 * helpful and whether the carousel is open. Each ordinary reply passes from a TreeReply through
 * treeReply to replyActions, which reads the set for its count and mark and gives the tap a
 * handler that changes the set. The rows for more replies, removed replies, the reply being
 * checked and the placeholder stand outside that path and are built in place.
 */
#include "agent/screens/community/threads_board_tree.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/screens/community/internal/board_page.hpp"
#include "agent/screens/community/threads_board_samples.hpp"
#include "agent/screens/threads/thread_more_replies.hpp"
#include "agent/screens/threads/thread_most_helpful.hpp"
#include "agent/screens/threads/thread_removed_reply.hpp"
#include "agent/screens/threads/thread_reply_row.hpp"
#include "agent/screens/threads/thread_reply_skeleton.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;
using MarvaneThreads::MVThreadReplyRow;
using Helpful = ui::State<std::set<std::string>>;

namespace {

// Holds the ids of marked replies; a reply's mark and its count are both worked out from this one
// set, so they can't disagree.
constexpr ui::StateKey<std::set<std::string>> kTreeBoardHelpful{"tree-board-helpful"};
constexpr ui::StateKey<bool> kTreeBoardOpen{"tree-board-open"};
using Offers = MVThreadsBoardTree::OffersReply;

// Filled by position in englishTree, so the order of the fields matters: to reach `highlighted`,
// the "fern" reply has to spell out `reply` first. `author` holds a tag such as "Author", not a
// name. `base` is the count without the reader's own mark, and `id` must be unique among the
// replies, or two would be marked together.
struct TreeReply {
  int depth;
  std::string alias;
  std::optional<std::string> author;
  std::string time;
  std::string text;
  const char* id;
  int base;
  Offers reply = Offers::yes;
  bool highlighted = false;
};

ui::View treeReply(const TreeReply& r, const Helpful& helpful) {
  return ui::View(
      MVThreadReplyRow{.depth = r.depth,
                       .alias = r.alias,
                       .author = r.author,
                       .time = r.time,
                       .text = r.text,
                       .actions = MVThreadsBoardTree::replyActions(r.id, r.base, r.reply, helpful),
                       .highlighted = r.highlighted});
}

// The carousel's horizontal padding of -16 offsets the 16 that body gives insetBoardPage, so the
// two numbers have to change together. The carousel gets a binding to `open` and can change it
// without a handler here.
std::vector<ui::View> englishTree(const Helpful& helpful, const ui::State<bool>& open) {
  // Copied into the carousel, not moved, because two replies below still take their texts from
  // cards 0 and 1.
  const auto cards = MVThreadsBoard::helpfulCards(MVThreadsBoard::HelpfulSample::three, false);
  // Capturing by reference holds because this runs only while the list is being built; the tap
  // handlers keep their own copies of the state and id.
  const auto reply = [&](const TreeReply& r) { return treeReply(r, helpful); };
  return {
      ui::View(MarvaneThreads::MVThreadMostHelpful{.title = "Most helpful",
                                                   .count = "3",
                                                   .label = "Most helpful, 3 replies",
                                                   .cards = cards,
                                                   .open = open.binding()})
          .padding(ui::Edges::horizontal(), -16),
      ui::View(MVThreadSectionLabel{"23 replies"}).padding(ui::Edges::only(ui::Edge::top), 20),
      reply({0, "Bright Harbor", std::nullopt, "2h", cards[0].text, "harbor", 31}),
      reply({1, "Quiet Cedar", "Author", "1h",
             "The only socket in my room is by the bed. I will try an extension cable.", "cedar",
             4}),
      reply({2, "Bright Harbor", std::nullopt, "1h",
             "So make the walk to the kitchen part of the plan. Getting out of bed breaks the "
             "pull, I "
             "find",
             "harbor2", 9}),
      reply({3, "Open Sky", std::nullopt, "45m", MVThreadsBoard::longWord(), "sky", 0}),
      ui::View(MarvaneThreads::MVThreadMoreReplies{
          .depth = 2, .title = "3 more replies", .action = [] {}}),
      ui::View(MarvaneThreads::MVThreadRemovedReply{.depth = 0, .text = "Reply removed"}),
      reply({1, "Still River", std::nullopt, "50m",
             "Whatever it said, I hope you are all right now.", "river", 6}),
      reply({0, "Gentle Fern", std::nullopt, "1h", cards[1].text, "fern", 17, Offers::yes, true}),
      reply({1, "Quiet Cedar", "Author", "40m", "Trying this tonight.", "cedar2", 3}),
      ui::View(MVThreadReplyRow{
          .depth = 1,
          .alias = "Bold Maple",
          .time = "Just now",
          .text = "Same here, every single night",
          .pills = {{"Being checked \xC2\xB7 only you can see it", MVThreadIcon::clock}}}),
      ui::View(MarvaneThreads::MVThreadMoreReplies{
          .depth = 1, .title = "12 more replies", .loading = true, .action = [] {}}),
      reply({0, "Warm Meadow", std::nullopt, "1d", "A glass of water and a slow count to 10.",
             "meadow", 340, Offers::no}),
      ui::View(MarvaneThreads::MVThreadReplySkeleton{})
          .padding(ui::Edges::only(ui::Edge::top), 12)};
}

std::vector<ui::View> arabicTree() {
  // Takes no state: the count is a ready-made string, `on` is a fixed flag and the taps do
  // nothing, so marks in this tree never change. It also leaves out the more menu.
  const auto fixed = [](const char* count, bool on) {
    return std::vector<MVThreadAction>{
        MVThreadAction::helpful("\xD9\x85\xD9\x81\xD9\x8A\xD8\xAF", count, on, [] {}),
        MVThreadAction::reply("\xD8\xB1\xD8\xAF", [] {})};
  };
  return {
      ui::View(MVThreadReplyRow{
          .alias = "\xD9\x85\xD9\x8A\xD9\x86\xD8\xA7\xD8\xA1 \xD8\xB3\xD8\xA7\xD8\xB7\xD8\xB9",
          .time = "\xD9\xA2 \xD8\xB3",
          .text =
              "\xD9\x88\xD8\xB6\xD8\xB9\xD8\xAA \xD8\xA7\xD9\x84\xD8\xB4\xD8\xA7\xD8\xAD\xD9\x86 "
              "\xD9\x81\xD9\x8A \xD8\xA7\xD9\x84\xD9\x85\xD8\xB7\xD8\xA8\xD8\xAE.",
          .actions = fixed("\xD9\xA3\xD9\xA1", false)}),
      ui::View(MVThreadReplyRow{
          .depth = 1,
          .alias = "\xD9\x86\xD8\xB3\xD9\x8A\xD9\x85 \xD9\x87\xD8\xA7\xD8\xAF\xD8\xA6",
          .author = "\xD8\xA7\xD9\x84\xD9\x83\xD8\xA7\xD8\xAA\xD8\xA8",
          .time = "\xD9\xA1 \xD8\xB3",
          .text =
              "\xD8\xA7\xD9\x84\xD9\x85\xD9\x82\xD8\xA8\xD8\xB3 \xD8\xA7\xD9\x84\xD9\x88\xD8\xAD"
              "\xD9\x8A\xD8\xAF \xD8\xA8\xD8\xAC\xD8\xA7\xD9\x86\xD8\xA8 \xD8\xA7\xD9\x84\xD8\xB3"
              "\xD8\xB1\xD9\x8A\xD8\xB1.",
          .actions = fixed("\xD9\xA4", false)}),
      ui::View(MarvaneThreads::MVThreadRemovedReply{
          .text =
              "\xD8\xAA\xD9\x85\xD8\xAA \xD8\xA5\xD8\xB2\xD8\xA7\xD9\x84\xD8\xA9 \xD8\xA7\xD9\x84"
              "\xD8\xB1\xD8\xAF"}),
      ui::View(MVThreadReplyRow{
          .depth = 1,
          .alias = "\xD8\xB3\xD8\xB1\xD8\xAE\xD8\xB3 \xD9\x84\xD8\xB7\xD9\x8A\xD9\x81",
          .time = "\xD9\xA5\xD9\xA0 \xD8\xAF",
          .text =
              "\xD8\xA3\xD8\xAA\xD9\x85\xD9\x86\xD9\x89 \xD8\xA3\xD9\x86 \xD8\xAA\xD9\x83\xD9\x88"
              "\xD9\x86 \xD8\xA8\xD8\xAE\xD9\x8A\xD8\xB1.",
          .actions = fixed("\xD9\xA6", true)})};
}

}  // namespace

// The list keeps one order: helpful, then "Reply" if offered, then more. "meadow" is given
// Offers::no, so it gets two actions where the other replies get three.
std::vector<MVThreadAction> MVThreadsBoardTree::replyActions(const std::string& id, int base,
                                                             OffersReply reply,
                                                             const Helpful& helpful) {
  // Decides both the mark and the count. "fern" has a base of 17 and reads 18 while its id is in
  // the set, 17 once it is taken out.
  const bool on = helpful.get().contains(id);
  // The handler captures the state and the id by value because it runs after this call has
  // returned and its reference parameters may be gone.
  std::vector<MVThreadAction> actions{
      MVThreadAction::helpful("Helpful", std::to_string(base + (on ? 1 : 0)), on,
                              [helpful, id] { internal::toggleIn(helpful, id); })};
  if (reply == OffersReply::yes) actions.push_back(MVThreadAction::reply("Reply", [] {}));
  actions.push_back(MVThreadAction::more(
      "More: Share, Report",
      {{.title = "Share", .systemImage = "square.and.arrow.up", .perform = [] {}},
       {.title = "Report", .systemImage = "flag", .destructive = true, .perform = [] {}}}));
  return actions;
}

ui::View MVThreadsBoardTree::body(ui::Context& ctx) const {
  // "fern" starts out marked, which brings its count to 18, the same as on its carousel card.
  const Helpful helpful = ctx.state(kTreeBoardHelpful, std::set<std::string>{"fern"});
  const ui::State<bool> open = ctx.state(kTreeBoardOpen, false);
  // Both states are fetched whichever tree is drawn, though the Arabic one uses neither.
  std::vector<ui::View> rows = rtl ? arabicTree() : englishTree(helpful, open);
  return internal::insetBoardPage(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0}, std::move(rows)),
      16, MVColor::surface);
}

}  // namespace MarvaneCommunity
