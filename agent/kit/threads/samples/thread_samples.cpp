/*
 * Builds still pages of the thread controls from fixed words and lists them with a name and a
 * picture size each. The builders take no outside data, and most finish through page, which gives
 * them the same margin and ground. threadSamples ties them together: it reuses one builder for
 * several pictures, wrapping it in rightToLeft or passing a different flag. The pressed cards need
 * one more step, pressSecondCard, because a press comes from input and not from the view's own
 * fields.
 */
#include "agent/kit/threads/samples/thread_samples.hpp"

#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/sheet_foot.hpp"
#include "agent/kit/threads/thread_byline.hpp"
#include "agent/kit/threads/thread_card.hpp"
#include "agent/kit/threads/thread_card_face.hpp"
#include "agent/kit/threads/thread_heads.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/kit/threads/thread_pills.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/ui/input.hpp"

namespace MarvaneDesign::look {

namespace {

// The order matters: the padding goes inside the stretched frame and the background comes last, so
// the colour covers the whole picture, margin included, while the content stays at the top leading
// corner.
ui::View page(ui::View content) {
  return content.padding(16)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::fill(ui::Rectangle(), MVColor::page));
}

// Callers wrap the finished page, not its content, so the page's own leading alignment is under
// the same direction as what it holds.
ui::View rightToLeft(ui::View view) {
  return view.environment(&ui::EnvironmentValues::layoutDirection,
                          ui::LayoutDirection::rightToLeft);
}

// Every icon at 24 points with its word under it, eight to a row.
ui::View iconSheet() {
  std::vector<ui::View> rows;
  std::vector<ui::View> row;
  // Goes through the enumeration itself, so a new icon joins the sheet without a change here,
  // though the picture's height in threadSamples is fixed and may need to grow with the rows.
  for (MVThreadIcon icon : platform::allCases<MVThreadIcon>()) {
    // Each cell is 96 points wide whatever its word, which keeps the columns in line: eight make
    // 768, just what an 800-point picture leaves inside two margins of 16. The word is held to one
    // line so that a long one can't make its row taller.
    row.push_back(
        ui::VStack({.spacing = 6}, {ui::View(MVThreadGlyph{icon, 24, 1.8, MVColor::text}),
                                    threadType(ui::Text(std::string(platform::rawValue(icon))),
                                               MVThreadType::caption)
                                        .foregroundStyle(MVColor::text3)
                                        .lineLimit(1)})
            .frame(96, std::nullopt));
    // exchange hands over the eight cells and leaves row empty for the next ones in the same step.
    if (row.size() == 8) rows.push_back(ui::HStack({.spacing = 0}, std::exchange(row, {})));
  }
  // Icons left over when the count isn't a multiple of eight; the test keeps an empty row, and its
  // spacing, off the sheet.
  if (!row.empty()) rows.push_back(ui::HStack({.spacing = 0}, std::move(row)));
  return page(ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
                         std::move(rows)));
}

ui::View pills() {
  // The inner braces fill the pill's first member with text and glyph. Its look stays at the
  // default here; the removed pill below names its look as the second member.
  const auto pill = [](std::string text, MVThreadIcon glyph) {
    return ui::View(MVThreadPill{{std::move(text), glyph}});
  };
  return page(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
      {ui::HStack({.spacing = 6},
                  {pill("Sleep", MVThreadIcon::moon), pill("Cravings", MVThreadIcon::waves),
                   ui::View(MVPublicTag{"Public"}), ui::View(MVAuthorTag{"Author"})}),
       pill("A pill whose words run on long enough to wrap onto a second line",
            MVThreadIcon::heartBubble)
           .frame(240, std::nullopt),
       ui::View(MVThreadPill{{"This reply was removed by a moderator", MVThreadIcon::removed},
                             MVThreadPill::Look::removed})}));
}

// ticked sets the check row inside the list and the one below it. The radio rows don't depend on
// it, so the two left-to-right pictures differ in those ticks alone.
ui::View listRows(bool ticked) {
  // One view value, placed by hand in each gap between rows: a row added to the stack needs its
  // own divider beside it.
  const auto divider = ui::View(MVThreadDivider{});
  return page(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
      {ui::View(MVThreadSectionLabel{"Sort by"}),
       ui::View(MVThreadList{
           MVThreadList::Face::surface,
           ui::VStack(
               {.spacing = 0},
               {ui::View(MVThreadRadioRow{.title = "Most helpful",
                                          .line = "Threads people found useful",
                                          .note = "Shown first",
                                          .selected = true}),
                divider, ui::View(MVThreadRadioRow{.title = "Newest", .line = "Latest first"}),
                divider, ui::View(MVThreadRadioRow{.title = "Compact", .compact = true}), divider,
                ui::View(MVThreadCheckRow{.title = "Replies",
                                          .line = "When someone answers",
                                          .isOn = ui::Binding<bool>::constant(ticked)}),
                divider,
                ui::View(MVThreadLinkRow{.title = "Community rules",
                                         .line = "What keeps this place kind"})})}),
       ui::View(MVCheckRow{.title = "I understand", .isOn = ui::Binding<bool>::constant(ticked)}),
       ui::View(MVThreadHint{.text = "Only you can see what you mark helpful.",
                             .glyph = MVThreadIcon::lock})}));
}

ui::View cards() {
  // The two cards are built alike and their actions do nothing; the word Pressed is only a title,
  // and the look has to come from the button style once pressSecondCard has run.
  const auto card = [](std::string title) {
    return ui::Button(threadType(ui::Text(std::move(title)), MVThreadType::cardTitle)
                          .foregroundStyle(MVColor::text)
                          .padding(14),
                      [] {})
        .buttonStyle(MVThreadCardPress{.radius = 16});
  };
  return page(ui::VStack({.spacing = 12}, {card("At rest"), card("Pressed")}));
}

// Aims by position, not by view, so it depends on the layout of cards. Page margin 16, the first
// card's padding 28 and the gap 12 put the second card 56 points plus one title line down, before
// anything the press style adds. Check this point again after changing the padding, the spacing or
// the title type.
void pressSecondCard(ui::ViewHost& host) {
  ui::InputRouter input(host);
  // No pointer up follows, since a release would end the press before the picture; the update then
  // lets the host take in the new state.
  input.pointerDown({200, 110}, 0);
  host.update();
}

ui::View heads() {
  return page(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 20},
      {ui::View(MVThreadSheetHead{
           .title = "Sort threads", .line = "Choose what comes first", .closeLabel = "Close"}),
       ui::View(MVThreadPageHead{.title = "Your threads", .line = "Only you see this list"}),
       ui::View(MVThreadNotice{.title = "No threads yet",
                               .line = "Start one and it shows here.",
                               .button = "Start a thread",
                               .ember = ui::fill(ui::Circle(), MVColor::sun)})}));
}

// The phone skeleton; the wide one shows only after a wait, which a still picture never reaches.
ui::View skeleton() {
  return page(ui::View(MVThreadListSkeleton{.rows = 4, .lead = MVThreadListSkeleton::Lead::tile}));
}

// The first card fills in every part the samples use, the second just alias, time, title and
// replies, so the two show the layout with and without the optional parts. The skeleton comes
// last, for comparing its outline with the real cards.
ui::View threadCards() {
  return page(ui::VStack(
      {.spacing = 12},
      {ui::View(MVThreadCard{
           .alias = "Quiet Cedar",
           .community = "Sleep",
           .time = "2 h",
           .title = "Nights are the hardest part for me",
           .excerpt = "I keep reaching for my phone at 2 am. What helps you?",
           .helpful = "12 helpful",
           .replies = "4 replies",
           .publicMark = "Public",
           .pills = {{"Nights", MVThreadIcon::moon}, {"Cravings", MVThreadIcon::waves}},
           .action = [] {}}),
       ui::View(MVThreadCard{
           .alias = "Fern", .time = "Yesterday", .title = "Day 30 today", .replies = "1 reply"}),
       ui::View(MVThreadCardSkeleton{.excerpt = true})}));
}

// Repeats the steps of page instead of calling it, because the ground here is surface and not
// page. A change to the margin or alignment there has to be made here too.
ui::View bylinesAndFoot() {
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
                    {ui::View(MVThreadByline{.alias = "Quiet Cedar", .details = {"Sleep", "2 h"}}),
                     ui::View(MVThreadByline{.alias = "Quiet Cedar",
                                             .phrase = "Reply to Quiet Cedar",
                                             .author = "Author",
                                             .details = {"A community with a long name", "2 h"},
                                             .mark = MVAliasMark::Size::post,
                                             .style = MVThreadByline::Style::post}),
                     ui::View(MVThreadByline{
                         .alias = "Harbor", .details = {"Just now"}, .truncates = true}),
                     ui::View(MVWideThreadSheetFoot::withHint(
                         "Ctrl+Enter posts", ui::Text("Post").padding(10).background(
                                                 ui::fill(ui::Capsule(), MVColor::brand))))})
      .padding(16)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::fill(ui::Rectangle(), MVColor::surface));
}

}  // namespace

// A builder without parameters goes in as it is; listRows needs its flag and the mirrored pages
// their wrapper, hence the lambdas. Each name is used once, so keep a new one distinct.
std::vector<ui::samples::SampleView> threadSamples() {
  return {
      {"thread-icons", {800, 420}, iconSheet},
      {"thread-icons-rtl", {800, 420}, [] { return rightToLeft(iconSheet()); }},
      {"thread-pills", {420, 200}, pills},
      {"thread-pills-rtl", {420, 200}, [] { return rightToLeft(pills()); }},
      {"thread-list-rows", {380, 560}, [] { return listRows(false); }},
      {"thread-list-rows-on", {380, 560}, [] { return listRows(true); }},
      {"thread-list-rows-rtl", {380, 560}, [] { return rightToLeft(listRows(true)); }},
      {.name = "thread-cards-pressed",
       .size = {380, 180},
       .make = cards,
       .settle = pressSecondCard},
      {"thread-heads", {380, 420}, heads},
      {"thread-list-skeleton", {380, 360}, skeleton},
      {"thread-cards", {380, 560}, threadCards},
      {"thread-cards-rtl", {380, 560}, [] { return rightToLeft(threadCards()); }},
      {"thread-bylines", {380, 260}, bylinesAndFoot},
  };
}

}  // namespace MarvaneDesign::look
