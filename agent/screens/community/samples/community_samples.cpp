/*
 * Gathers named sample pages into one list, each entry pairing a size with a function that builds
 * the view when called. The boards are plain views; variants reuse the same board with other
 * fields, a larger text scale or a right-to-left layout. The pages that show a bar piece held down
 * are put together here, with the hold already in place. The list ends with the streak samples and
 * then those held pages.
 */
#include "agent/screens/community/samples/community_samples.hpp"

#include <memory>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/large_content.hpp"
#include "agent/screens/chat/chat_group_avatar.hpp"
#include "agent/screens/community/community_top_board.hpp"
#include "agent/screens/community/community_top_board_bars.hpp"
#include "agent/screens/community/community_top_board_live.hpp"
#include "agent/screens/community/community_top_board_side_swipe.hpp"
#include "agent/screens/community/samples/streak_samples.hpp"
#include "agent/screens/community/threads_board_bars.hpp"
#include "agent/screens/community/threads_board_cards.hpp"
#include "agent/screens/community/threads_board_chip_rows.hpp"
#include "agent/screens/community/threads_board_choices.hpp"
#include "agent/screens/community/threads_board_chrome.hpp"
#include "agent/screens/community/threads_board_communities.hpp"
#include "agent/screens/community/threads_board_community_bars.hpp"
#include "agent/screens/community/threads_board_consent.hpp"
#include "agent/screens/community/threads_board_crisis.hpp"
#include "agent/screens/community/threads_board_feed_cards.hpp"
#include "agent/screens/community/threads_board_flat_rows.hpp"
#include "agent/screens/community/threads_board_held.hpp"
#include "agent/screens/community/threads_board_mine.hpp"
#include "agent/screens/community/threads_board_most_helpful.hpp"
#include "agent/screens/community/threads_board_posts.hpp"
#include "agent/screens/community/threads_board_report.hpp"
#include "agent/screens/community/threads_board_sort_sheet.hpp"
#include "agent/screens/community/threads_board_top_strips.hpp"
#include "agent/screens/community/threads_board_tree.hpp"
#include "agent/screens/community/top_glyph.hpp"

namespace MarvaneCommunity {

namespace {

// Wraps a whole view in the right-to-left layout direction, so everything inside reads it from the
// environment. The right-to-left entries below, the Urdu one included, all go through it.
ui::ViewModifier rightToLeftSample() {
  return ui::ViewModifier([](const ui::View& v) {
    return v.environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::rightToLeft);
  });
}

// A page at the largest text size whose bar piece `held` has been held past the delay: the
// panel over the page's middle.
ui::View heldLargeSample(ui::View bar, MarvaneDesign::MVLargeContent held) {
  // The hold is registered before the viewer receives the object, so the page needs no press and
  // no waiting to show its panel. The text scale is set outermost, around the viewer modifier, so
  // it covers both the bar and the panel.
  auto holds = std::make_shared<MarvaneDesign::MVLargeContentHolds>();
  holds->hold(holds->newId(), std::move(held), -1);
  return ui::VStack({.spacing = 0}, {std::move(bar), ui::Spacer()})
      .background(ui::fill(ui::Rectangle(), MarvaneDesign::MVColor::page))
      .modifier(MarvaneDesign::mvLargeContentViewer(holds))
      .environment(&ui::EnvironmentValues::textScale, 3.0);
}

// Three cases of a held piece: a drawn icon, an avatar, and a title with no drawing. Each function
// makes its own page, and with it a new holds object, so no hold carries over from one sample to
// another.
std::vector<ui::samples::SampleView> largeContentSamples() {
  namespace Board = MVCommunityTopBoard;
  using Fold = MVCommunityTopMetrics::Fold;
  return {
      {"community-large-content-back",
       {390, 560},
       [] {
         return heldLargeSample(
             ui::View(Board::threadsBar(Fold::open, {"Room", "Threads"}, "Community", "Threads")),
             {.glyph =
                  [](double side) {
                    // The glyph is a function of `side`, so whoever draws it picks the size and
                    // the icon follows, instead of keeping the size it has in the bar.
                    return ui::View(MVTopGlyph{.icon = MVTopIcon::back,
                                               .size = side,
                                               .color = MarvaneDesign::MVColor::text});
                  },
              .title = "Back"});
       }},
      {"community-large-content-room",
       {390, 560},
       [] {
         // The held title is written out by hand and repeats the bar's "128 online", so change
         // both together. The escaped bytes are a middle dot in UTF-8; the space after them
         // matters, because a hex escape takes in every hex digit that follows it, and "128" right
         // behind would be read as part of it.
         return heldLargeSample(
             ui::View(Board::roomBar({.line = "128 online", .pinnedCount = 1})),
             {.glyph =
                  [](double side) {
                    return ui::View(MarvaneChat::MVChatGroupAvatar{.size = side});
                  },
              .title = "Community chat, 3,128 members \xC2\xB7 128 online"});
       }},
      {"community-large-content-side",
       {390, 560},
       [] {
         // `glyph` stays unset here, so the held content is its title alone.
         return heldLargeSample(
             ui::View(Board::threadsBar(Fold::open, {"Room", "Threads"}, "Community", "Threads")),
             {.title = "Threads"});
       }},
  };
}

}  // namespace

std::vector<ui::samples::SampleView> samples() {
  // Plain entries give name, size and make by position. Those that set `wordsMayOverflow` name
  // their fields; the rest leave that flag at its default. Keep the positional order when adding
  // an entry.
  std::vector<ui::samples::SampleView> all{
      {"community-top-bars", {390, 900}, [] { return ui::View(MVCommunityTopBoardBars{}); }},
      {.name = "community-top-bars-large",
       .size = {390, 1500},
       .make =
           [] {
             // The same board as the entry above at three times the text scale, on a page 1500
             // points high instead of 900 to make room for the growth.
             return ui::View(MVCommunityTopBoardBars{})
                 .environment(&ui::EnvironmentValues::textScale, 3.0);
           },
       .wordsMayOverflow = true},
      {"community-side-swipe", {390, 560}, [] { return ui::View(MVCommunityTopBoardSideSwipe{}); }},
      {"community-live", {390, 560}, [] { return ui::View(MVCommunityTopBoardLive{}); }},
      {"threads-board-community-bars",
       {390, 420},
       [] { return ui::View(MVThreadsBoardCommunityBars{}); }},
      {"threads-board-community-bars-large",
       {390, 900},
       [] {
         // Large text again, with the height raised from 420 to 900, but here `wordsMayOverflow`
         // keeps its default, unlike the large top bars.
         return ui::View(MVThreadsBoardCommunityBars{})
             .environment(&ui::EnvironmentValues::textScale, 3.0);
       }},
      {"threads-board-cards", {390, 1000}, [] { return ui::View(MVThreadsBoardCards{}); }},
      {.name = "threads-board-cards-edge",
       .size = {390, 2200},
       .make = [] { return ui::View(MVThreadsBoardCards{.edge = true}); },
       .wordsMayOverflow = true},
      {.name = "threads-board-chip-rows",
       .size = {390, 420},
       .make = [] { return ui::View(MVThreadsBoardChipRows{}); },
       .wordsMayOverflow = true},
      {.name = "threads-board-top-strips",
       .size = {390, 560},
       .make = [] { return ui::View(MVThreadsBoardTopStrips{}); },
       .wordsMayOverflow = true},
      {"threads-board-most-helpful",
       {390, 640},
       [] { return ui::View(MVThreadsBoardMostHelpful{}); }},
      {.name = "threads-board-most-helpful-edges",
       .size = {390, 640},
       .make =
           [] {
             // Only the sample data differs from the plain board; the page stays 390 by 640, so
             // the two can be compared directly.
             return ui::View(
                 MVThreadsBoardMostHelpful{.sample = MVThreadsBoard::HelpfulSample::edges});
           },
       .wordsMayOverflow = true},
      {"threads-board-most-helpful-rtl",
       {390, 640},
       [] {
         // The board's `rtl` field and the layout direction are set separately: the field goes to
         // the board, the modifier to the environment around it. A new right-to-left entry for a
         // board with such a field needs both.
         return ui::View(MVThreadsBoardMostHelpful{.rtl = true}).modifier(rightToLeftSample());
       }},
      {"threads-board-communities",
       {390, 1500},
       [] { return ui::View(MVThreadsBoardCommunities{}); }},
      {"threads-board-communities-urdu",
       {390, 300},
       [] {
         // A 300-point page is used here, against 1500 for the left-to-right board.
         return ui::View(MVThreadsBoardCommunities{.rtl = true}).modifier(rightToLeftSample());
       }},
      {"community-top-bars-rtl",
       {390, 900},
       [] { return ui::View(MVCommunityTopBoardBars{}).modifier(rightToLeftSample()); }},
      {"threads-board-flat-rows", {390, 1400}, [] { return ui::View(MVThreadsBoardFlatRows{}); }},
      {.name = "threads-board-flat-rows-community-edge",
       .size = {390, 2600},
       .make =
           [] {
             // Three fields are changed at once: the community page, the edge content and the
             // still menus. The page is 2600 points high, against 1400 for the default rows.
             return ui::View(MVThreadsBoardFlatRows{.page = MVThreadsBoardFlatRows::Page::community,
                                                    .edge = true,
                                                    .stillMenus = true});
           },
       .wordsMayOverflow = true},
      {"threads-board-feed-cards", {390, 1200}, [] { return ui::View(MVThreadsBoardFeedCards{}); }},
      {"threads-board-sort-sheet", {390, 900}, [] { return ui::View(MVThreadsBoardSortSheet{}); }},
      {"threads-board-choices", {390, 1900}, [] { return ui::View(MVThreadsBoardChoices{}); }},
      {.name = "threads-board-posts",
       .size = {390, 1900},
       .make = [] { return ui::View(MVThreadsBoardPosts{}); },
       .wordsMayOverflow = true},
      {"threads-board-posts-rtl",
       {390, 500},
       [] { return ui::View(MVThreadsBoardPosts{.rtl = true}).modifier(rightToLeftSample()); }},
      {"threads-board-held", {390, 800}, [] { return ui::View(MVThreadsBoardHeld{}); }},
      {"threads-board-report", {390, 900}, [] { return ui::View(MVThreadsBoardReport{}); }},
      {"threads-board-mine", {390, 1100}, [] { return ui::View(MVThreadsBoardMine{}); }},
      {"threads-board-crisis", {390, 1000}, [] { return ui::View(MVThreadsBoardCrisis{}); }},
      {.name = "threads-board-tree",
       .size = {390, 2600},
       .make = [] { return ui::View(MVThreadsBoardTree{}); },
       .wordsMayOverflow = true},
      {"threads-board-tree-rtl",
       {390, 600},
       [] { return ui::View(MVThreadsBoardTree{.rtl = true}).modifier(rightToLeftSample()); }},
      {"threads-board-bars", {390, 900}, [] { return ui::View(MVThreadsBoardBars{}); }},
      {"threads-board-consent", {390, 1100}, [] { return ui::View(MVThreadsBoardConsent{}); }},
      {"threads-board-consent-reply",
       {390, 1100},
       [] {
         // The plain consent entry leaves `before` at its default; this one sets it to the reply
         // case on a page of the same size.
         return ui::View(MVThreadsBoardConsent{.before = MVThreadsBoardConsent::Before::reply});
       }},
      {"threads-board-consent-rtl",
       {390, 900},
       [] { return ui::View(MVThreadsBoardConsent{.rtl = true}).modifier(rightToLeftSample()); }},
      {"threads-board-chrome", {390, 720}, [] { return ui::View(MVThreadsBoardChrome{}); }},
  };
  // The returned vector is a temporary that the loop keeps alive until it ends, so its entries can
  // be moved out instead of copied. The order of the two loops is the order in the list.
  for (auto& sample : streakSamples()) all.push_back(std::move(sample));
  for (auto& sample : largeContentSamples()) all.push_back(std::move(sample));
  return all;
}

}  // namespace MarvaneCommunity
