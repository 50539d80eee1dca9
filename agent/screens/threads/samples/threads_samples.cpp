/*
 * Builds sample pages of the thread feed's pieces from fixed texts and hands them out as one
 * named, sized list. Small builders fill a piece, page() sets it on the surface colour, and
 * rightToLeft() can turn the finished page round. The list stores functions rather than built
 * views, so a page is made only when its entry's make is called, and one builder can serve several
 * entries. Handlers are empty or left out, because the pages are for looking at; only the pressed
 * sample sends input.
 */
#include "agent/screens/threads/samples/threads_samples.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/screens/threads/community_switch.hpp"
#include "agent/screens/threads/my_thread_row.hpp"
#include "agent/screens/threads/new_thread_button.hpp"
#include "agent/screens/threads/samples/paper_board_samples.hpp"
#include "agent/screens/threads/samples/post_samples.hpp"
#include "agent/screens/threads/samples/switch_samples.hpp"
#include "agent/screens/threads/thread_chip_row.hpp"
#include "agent/screens/threads/thread_composer_bar.hpp"
#include "agent/screens/threads/thread_header_button.hpp"
#include "agent/screens/threads/thread_most_helpful.hpp"
#include "agent/screens/threads/thread_row.hpp"
#include "agent/screens/threads/thread_row_skeleton.hpp"
#include "agent/screens/threads/thread_sort_sheet.hpp"
#include "agent/screens/threads/thread_top_strip.hpp"
#include "agent/ui/input.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

// The endless maximum width and height let the frame grow to the sample's size, so the background
// fills the whole picture and not just the area behind the content. Top leading alignment keeps
// short content at the top, which pressFirstRow relies on to hit its row.
ui::View page(ui::View content) {
  return content
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::fill(ui::Rectangle(), MVColor::surface));
}

// Takes a finished page, not a piece inside it, so the direction reaches the page's own frame and
// its leading alignment as well as the content. The texts stay as they are; only the layout
// direction changes.
ui::View rightToLeft(ui::View view) {
  return view.environment(&ui::EnvironmentValues::layoutDirection,
                          ui::LayoutDirection::rightToLeft);
}

// A row with its optional parts filled in. Only the helpful mark's on state varies: the count
// stays "12" either way, so two of these rows side by side differ by that state alone. The label
// is separate from the drawn texts, which is why it says "2 hours ago" where the row shows "2 h".
MVThreadRow fullRow(bool helpfulOn) {
  return {.alias = "Quiet Cedar",
          .time = "2 h",
          .publicLabel = "Public",
          .title = "Nights are the hardest part for me, what helps you get through?",
          .place = MVThreadRowPlace{"Sleep", "Sleep community"},
          .pills = {{"Cravings", MVThreadIcon::waves}, {"Day 12", MVThreadIcon::flame}},
          .excerpt = "I keep reaching for my phone at 2 am and then I cannot fall asleep again.",
          .helpful = MVThreadRowHelpful{.title = "Helpful", .count = "12", .on = helpfulOn},
          .replies = MVThreadRowReplies{"Reply", "Replies", "4"},
          .share = MVThreadRowShare{"Share"},
          .more = MVThreadRowMore{"More", {{.title = "Report", .systemImage = "flag"}}},
          .label = "Quiet Cedar, 2 hours ago, Nights are the hardest part for me",
          .action = [] {}};
}

// Runs from the fullest row to the barest: both helpful states, then a row with just a title, a
// label and a blank alias, then the skeleton. A full row has to stay first and start at the top
// edge, since pressFirstRow presses a fixed point.
ui::View rows() {
  return page(
      ui::VStack({.spacing = 0},
                 {ui::View(fullRow(false)), ui::View(MVThreadDivider{}), ui::View(fullRow(true)),
                  ui::View(MVThreadDivider{}),
                  ui::View(MVThreadRow{.alias = " ",
                                       .title = "A row without a name, place or actions",
                                       .label = "A row without a name"}),
                  ui::View(MVThreadDivider{}), ui::View(MVThreadRowSkeleton{.excerpt = true})}));
}

// The first row held down, its wash shown.
void pressFirstRow(ui::ViewHost& host) {
  // The point is in page coordinates: 200 across a page 380 wide, 60 down from the top. No
  // pointerUp follows, so the press is still held when update() runs, and the router is alive
  // until after that update. Changing the top of rows() or the sample's width may move the row
  // from under this point.
  ui::InputRouter input(host);
  input.pointerDown({200, 60}, 0);
  host.update();
}

// The chosen sort and the shown languages are given by id, so "helpful" and "en" must match ids in
// the lists above them. That leaves one option of each list picked and one not. Polski has a
// detail line and English has none, which shows both heights of option.
ui::View sortSheet() {
  return page(ui::View(
      MVThreadSortSheet{.title = "Sort threads",
                        .closeLabel = "Close",
                        .sortLabel = "Sort by",
                        .sorts = {{"helpful", "Most helpful", "Threads people found useful"},
                                  {"new", "Newest", "The latest first"}},
                        .sort = "helpful",
                        .languagesLabel = "Languages",
                        .languages = {{"en", "English"}, {"pl", "Polski", "Wątki po polsku"}},
                        .shown = {"en"},
                        .more = MVThreadSortSheet::Option{"all", "All languages", "Choose from 32"},
                        .note = "Threads in other languages stay hidden until you pick them.",
                        .done = "Done"}));
}

// Each card drops something: the first has every part and is marked on, the second has no time,
// the third has no helpful count. The texts also run from long to very short, so uneven cards are
// seen next to each other.
std::vector<MVThreadMostHelpful::Card> helpfulCards() {
  return {{.id = "a",
           .alias = "Harbor",
           .time = "2 h",
           .text = "Walking round the block when it hits helped me more than anything else.",
           .helpful = "13",
           .on = true,
           .label = "Harbor: Walking round the block"},
          {.id = "b",
           .alias = "Fern",
           .text = "Put the phone in another room at night.",
           .helpful = "18",
           .label = "Fern: Put the phone away"},
          {.id = "c",
           .alias = "Willow",
           .time = "Yesterday",
           .text = "Tell one person.",
           .label = "Willow: Tell one person"}};
}

// The count and the label are plain texts, not worked out from the cards, so both "3"s must be
// changed by hand if helpfulCards() grows. The constant binding pins the open state for the
// picture. The layout is set on the piece inside page(), so the wide sample does not depend on its
// size to be drawn wide.
ui::View mostHelpful(bool open, MVLayout layout) {
  return page(ui::View(MVThreadMostHelpful{.title = "Most helpful",
                                           .count = "3",
                                           .label = "Most helpful replies, 3",
                                           .cards = helpfulCards(),
                                           .open = ui::Binding<bool>::constant(open)})
                  .environment<mvLayout>(layout));
}

// The fold label names what a tap would do, so it is the opposite of the state drawn: a folded
// strip says "Show top threads".
ui::View topStrip(bool folded) {
  return page(
      ui::View(MVThreadTopStrip{.title = "Top this week",
                                .cards = {{.id = "1",
                                           .title = "How I got through the first week",
                                           .helpful = "42",
                                           .label = "How I got through the first week"},
                                          {.id = "2",
                                           .title = "Evenings are easier with a plan",
                                           .helpful = "17",
                                           .label = "Evenings are easier with a plan"}},
                                .folded = folded,
                                .foldLabel = folded ? "Show top threads" : "Hide top threads"}));
}

// The switch at rest on each side and part way through swipes, then the bar's buttons.
ui::View chrome() {
  // Eight rows are gathered here: four of switches, one of buttons, the long switch and two
  // composer bars. Their seven gaps of 14 and the padding of 16 above and below take 130 of the
  // sample's 560 points, so a further row may need a taller sample.
  std::vector<ui::View> rows;
  // The empty optional means no swipe, so each switch rests on its selected side. Each value is
  // written as an optional because the loop's braced list needs one common type; a bare 0.35 among
  // them would not compile.
  for (std::optional<double> at :
       {std::optional<double>(), std::optional(0.35), std::optional(0.65), std::optional(1.0)}) {
    // Made anew for every row and shared by the two switches in it. The switches keep the pointer,
    // so one object reused down the column would show a single position in all four rows.
    auto progress = std::make_shared<MVSideProgress>(at);
    // The pair differs in selected side and in folding. A live position wins over the selected
    // side: at 0.35 the nearest side is the first and at 0.65 the second, in both switches,
    // whatever each has selected.
    rows.push_back(
        ui::HStack({.spacing = 16}, {ui::View(MVCommunitySwitch{.options = {"Chat", "Threads"},
                                                                .selected = 0,
                                                                .label = "Sides",
                                                                .progress = progress}),
                                     ui::View(MVCommunitySwitch{.options = {"Chat", "Threads"},
                                                                .selected = 1,
                                                                .label = "Sides",
                                                                .folded = true,
                                                                .progress = progress})}));
  }
  rows.push_back(ui::HStack(
      {.spacing = 12}, {ui::View(MVNewThreadButton{.title = "New thread"}),
                        ui::View(MVNewThreadButton{.title = "New thread", .folded = true}),
                        ui::View(MVThreadHeaderButton{MVThreadIcon::grid, "Communities"}),
                        ui::View(MVThreadHeaderButton{MVThreadIcon::document, "My threads"})}));
  // A non-Latin script with a long side, shrunk on its line rather than wrapped.
  rows.push_back(ui::View(MVCommunitySwitch{
      .options = {"\xE0\xAE\x85\xE0\xAE\xB0\xE0\xAE\x9F\xE0\xAF\x8D\xE0\xAE\x9F\xE0\xAF\x88",
                  "\xE0\xAE\x95\xE0\xAE\xB2\xE0\xAE\xA8\xE0\xAF\x8D\xE0\xAE\xA4\xE0\xAF\x81"
                  "\xE0\xAE\xB0\xE0\xAF\x88\xE0\xAE\xAF\xE0\xAE\xBE\xE0\xAE\x9F\xE0\xAE\xB2"
                  "\xE0\xAF\x8D\xE0\xAE\x95\xE0\xAE\xB3\xE0\xAF\x8D"},
      .selected = 1,
      .label = "\xE0\xAE\x9A\xE0\xAE\xAE\xE0\xAF\x82\xE0\xAE\x95\xE0\xAE\xAE\xE0\xAF\x8D"}));
  // Two bars with titles and cancel words of different lengths, so a title pushed off centre by
  // its cancel button would show.
  rows.push_back(ui::View(MVThreadComposerBar{.title = "New thread", .cancel = "Cancel"}));
  rows.push_back(ui::View(MVThreadComposerBar{.title = "Nouveau fil", .cancel = "Annuler"}));
  return page(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 14}, std::move(rows))
          .padding(16));
}

// Covers a posted thread, a reply that can be opened, and a removed reply, which carries a pill
// for its removal and has neither a thread title nor an open handler.
ui::View myThreads() {
  const auto divider = ui::View(MVThreadDivider{});
  return page(ui::VStack(
      {.spacing = 0},
      {ui::View(MVMyThreadRow::thread({.title = "Nights are the hardest part for me",
                                       .alias = "Quiet Cedar",
                                       .phrase = "Posted as Quiet Cedar",
                                       .community = "Sleep",
                                       .pills = {{"Nights", MVThreadIcon::moon}},
                                       .counts = "4 replies \xC2\xB7 12 helpful",
                                       .deleteLabel = "Delete this thread",
                                       .onOpen = [] {}})),
       divider,
       ui::View(
           MVMyThreadRow::reply({.text = "Walking round the block helped me more than anything "
                                         "else when it hits late at night.",
                                 .alias = "Harbor",
                                 .threadTitle = "Evenings",
                                 .deleteLabel = "Delete this reply",
                                 .onOpen = [] {}})),
       divider,
       ui::View(MVMyThreadRow::reply(
           {.text = "This reply broke the rules.",
            .alias = "Harbor",
            .removed = MVThreadPill::Item{"Removed by a moderator", MVThreadIcon::removed},
            .deleteLabel = "Delete this reply"}))}));
}

// The filter's value repeats the title of the choice marked true, and the two are separate texts,
// so change them together. The link has a short title to draw and a longer label.
MVThreadChipRow chipRow(bool raised, bool folded) {
  return {
      .filter = MVThreadChipRow::Filter{"Sort and languages", "Newest"},
      .choices = {{"new", "Newest", true}, {"top", "Top", false}, {"open", "Unanswered", false}},
      .links = {{"mine", "My communities", "Open my communities"}},
      .raised = raised,
      .folded = folded};
}

// Four states from the top: flat, raised, raised and folded, and flat with swipes held still. The
// environment value is set on the last row alone. Padding is vertical only, so the rows keep the
// full width of the page.
ui::View chipRows() {
  return page(ui::VStack({.spacing = 24},
                         {ui::View(chipRow(false, false)), ui::View(chipRow(true, false)),
                          ui::View(chipRow(true, true)),
                          ui::View(chipRow(false, false)).environment<mvThreadSwipesStill>(true)})
                  .padding(ui::Edges::vertical(), 16));
}

}  // namespace

// Order in the result is the list below, then the post, paper board and switch samples.
std::vector<ui::samples::SampleView> samples() {
  // Builders without arguments are named directly; the others are wrapped in lambdas that fix
  // their arguments and capture nothing. An entry that sets settle or wordsMayOverflow names all
  // its fields, since C++ does not let one braced list mix named and positional values.
  std::vector<ui::samples::SampleView> all{
      {"thread-rows", {380, 900}, rows},
      {.name = "thread-rows-pressed", .size = {380, 900}, .make = rows, .settle = pressFirstRow},
      {"thread-rows-rtl", {380, 900}, [] { return rightToLeft(rows()); }},
      {"thread-sort-sheet", {380, 820}, sortSheet},
      {"thread-most-helpful-open", {380, 300}, [] { return mostHelpful(true, MVLayout::phone); }},
      {"thread-most-helpful-folded",
       {380, 120},
       [] { return mostHelpful(false, MVLayout::phone); }},
      {"thread-most-helpful-wide", {760, 300}, [] { return mostHelpful(true, MVLayout::wide); }},
      {"thread-most-helpful-rtl",
       {380, 300},
       [] { return rightToLeft(mostHelpful(true, MVLayout::phone)); }},
      {"thread-top-strip", {380, 220}, [] { return topStrip(false); }},
      {"thread-chrome-pieces", {380, 560}, chrome},
      {.name = "thread-chip-rows", .size = {380, 300}, .make = chipRows, .wordsMayOverflow = true},
      {.name = "thread-chip-rows-rtl",
       .size = {380, 300},
       .make = [] { return rightToLeft(chipRows()); },
       .wordsMayOverflow = true},
      {"thread-my-threads", {380, 420}, myThreads},
      {"thread-my-threads-rtl", {380, 420}, [] { return rightToLeft(myThreads()); }},
      {"thread-chrome-pieces-rtl", {380, 560}, [] { return rightToLeft(chrome()); }},
      {"thread-top-strip-folded", {380, 80}, [] { return topStrip(true); }},
  };
  // The thread page's pieces.
  for (auto& sample : postSamples()) all.push_back(std::move(sample));
  // Elements are moved out of the returned list, so the function called must hand over a list of
  // its own and not a reference to one it keeps, which would be left emptied.
  for (auto& sample : paperBoardSamples()) all.push_back(std::move(sample));
  // The switch in less room and mid-change.
  for (auto& sample : switchSamples()) all.push_back(std::move(sample));
  return all;
}

}  // namespace MarvaneThreads
