/*
 * Builds the sample pages for reading, answering, writing and reporting a thread. Small helpers
 * make the data (menus, actions, a post, a reply tree), page functions lay the pieces out on a
 * full-size background, and the list at the end pairs each page with a name and a size. Everything
 * is fixed: bindings are constants and callbacks are empty, so a page looks the same each time it
 * is made. Variants such as right to left or wide wrap an existing page in another environment and
 * do not copy its content.
 */
#include "agent/screens/threads/samples/post_samples.hpp"

#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/threads/thread_consent_page.hpp"
#include "agent/screens/threads/thread_crisis_sheet.hpp"
#include "agent/screens/threads/thread_held_page.hpp"
#include "agent/screens/threads/thread_locked_bar.hpp"
#include "agent/screens/threads/thread_more_replies.hpp"
#include "agent/screens/threads/thread_paper.hpp"
#include "agent/screens/threads/thread_paper_bar.hpp"
#include "agent/screens/threads/thread_paper_field.hpp"
#include "agent/screens/threads/thread_paper_foot.hpp"
#include "agent/screens/threads/thread_post.hpp"
#include "agent/screens/threads/thread_removed_reply.hpp"
#include "agent/screens/threads/thread_reply_bar.hpp"
#include "agent/screens/threads/thread_reply_row.hpp"
#include "agent/screens/threads/thread_reply_skeleton.hpp"
#include "agent/screens/threads/thread_report_sheet.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

// The order matters: the padding narrows the content first, then the frame stretches to the whole
// page, and the background comes last so that it fills the stretched area. On a 380-point page the
// content gets 348 points, on a 260-point one 228.
ui::View postPage(ui::View content) {
  return content.padding(ui::Edges::horizontal(), 16)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::fill(ui::Rectangle(), MVColor::surface));
}

// Shared by the post and its replies, so a change here shows in both menus. The items carry no
// callbacks. Report is marked destructive and starts a group of its own, apart from the two
// harmless items.
std::vector<MVThreadAction::MenuItem> postMenu() {
  return {{.title = "Copy link", .systemImage = "link"},
          {.title = "Mute this thread", .systemImage = "bell.slash"},
          {.title = "Report", .systemImage = "flag", .destructive = true, .startsGroup = true}};
}

// The count includes the reader's own mark: 12 without it, 13 with it. Keep the two in step, or
// the marked and unmarked samples would contradict each other.
std::vector<MVThreadAction> postActions(bool helpful) {
  return {MVThreadAction::helpful("Helpful", helpful ? "13" : "12", helpful, [] {}),
          MVThreadAction::reply("Reply", [] {}), MVThreadAction::share("Share", [] {}),
          MVThreadAction::more("More", postMenu())};
}

// The row's index varies the numbers without any randomness, so the pages stay the same from run
// to run. Index 5 gives a count of 5 and is marked, as 5 divides by 5; index 12 also gives 5 but
// is unmarked. Unlike the post, a reply has no share action.
std::vector<MVThreadAction> replyActions(int i) {
  return {MVThreadAction::helpful("Helpful", std::to_string(i % 7), i % 5 == 0, [] {}),
          MVThreadAction::reply("Reply", [] {}), MVThreadAction::more("More", postMenu())};
}

// Returned by value, so a caller can take a post and change single fields for another state, as
// `postStates` does.
MVThreadPost openingPost(bool helpful) {
  return {.alias = "Quiet Cedar",
          .author = "Author",
          .time = "2 h",
          .title = "Nights are the hardest part for me",
          .text =
              "Some nights I lie awake and the urge gets loud. What helps you get through "
              "the first hour?",
          .pills = {{"Day 12", MVThreadIcon::flame}, {"Sleep", MVThreadIcon::moon}},
          .actions = postActions(helpful)};
}

// This list and the texts below are both read at `i % 5`, so an alias always comes with the same
// text. Both must keep at least five entries; a sixth would not be reached until the modulus in
// `replyTree` changes too.
const char* const kReplyAliases[] = {"Soft Fern", "Harbor", "Willow", "Still Lake", "Birch"};
const char* const kReplyTexts[] = {"A cold glass of water and a walk around the block.",
                                   "Same here. Writing it down helps me let it pass.",
                                   "I keep my phone in another room after ten.",
                                   "Breathing in for four and out for six, a few times over.",
                                   "Calling a friend, even just for a minute."};

// A flattened tree of thirty replies at depths 0 to 3, with a removed one and a link for more.
std::vector<ui::View> replyTree() {
  std::vector<ui::View> rows;
  // The pattern repeats every six rows and goes at most one level deeper from one row to the next,
  // so each nested row has a possible parent above it. It also covers falling back by two levels
  // (3 to 1), and two top-level rows in a row, where one round ends and the next begins.
  const int depths[] = {0, 1, 2, 3, 1, 0};
  for (int i = 0; i < 30; ++i) {
    const int depth = depths[i % 6];
    // Row 9 lands on depth 3 (9 % 6 is 3), so the removed form is seen at the deepest indent. It
    // takes the place of a reply; the index still moves on.
    if (i == 9) {
      rows.push_back(ui::View(MVThreadRemovedReply{depth, "This reply was removed"}));
      continue;
    }
    // Row 20 lands on depth 2 (20 % 6 is 2). With this and the removed row taken out, 28 of the 30
    // rows are ordinary replies.
    if (i == 20) {
      rows.push_back(ui::View(MVThreadMoreReplies{depth, "3 more replies", false, [] {}}));
      continue;
    }
    // The different moduli make the extras meet in varying ways. The author mark falls on rows 0,
    // 8, 16 and 24, the pill on 3, 10, 17 and 24, so row 24 carries both: top level, Birch, "25
    // min", a count of 3. Both arms of each choice need the same type, which is why the optional
    // and the empty vector are spelled out.
    rows.push_back(ui::View(MVThreadReplyRow{
        .depth = depth,
        .alias = kReplyAliases[i % 5],
        .author = i % 8 == 0 ? std::optional<std::string>("Author") : std::nullopt,
        .time = std::to_string(i + 1) + " min",
        .text = kReplyTexts[i % 5],
        .pills = i % 7 == 3 ? std::vector<MVThreadPill::Item>{{"Day 4", MVThreadIcon::flame}}
                            : std::vector<MVThreadPill::Item>{},
        .actions = replyActions(i),
        .highlighted = i == 2}));
  }
  return rows;
}

ui::View postWithReplies() {
  std::vector<ui::View> column{ui::View(openingPost(false))};
  // The temporary list lives until the loop ends, so its rows can be moved out one by one. The
  // post is already in the column and stays on top. The zero spacing below leaves all gaps to the
  // rows themselves.
  for (auto& row : replyTree()) column.push_back(std::move(row));
  return postPage(ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                             std::move(column)));
}

ui::View postStates() {
  MVThreadPost removed = openingPost(false);
  // Only this field is set; the title, text, pills and actions stay filled in, so the page shows
  // how the post treats them once it is removed.
  removed.removed = "This thread was removed by a moderator";
  MVThreadPost bare = openingPost(true);
  bare.text.reset();
  // Two spaces, not an empty string: the time is present but has nothing to read. Together with
  // the missing text and pills this is the post with the least in it.
  bare.time = "  ";
  bare.pills.clear();
  return postPage(ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 24},
                             {ui::View(bare), ui::View(removed)}));
}

// One of each kind of row, stacked without gaps as in the tree. The first has its helpful action
// marked with a count of 5, from index 5. The second leaves out both time and actions. The link
// for more replies passes `true` where the tree passes `false`, so both of its forms are covered
// between the two pages.
ui::View replyStates() {
  return postPage(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                 {ui::View(MVThreadReplyRow{.depth = 0,
                                            .alias = "Harbor",
                                            .time = "5 min",
                                            .text = "Highlighted: the reply you came here for.",
                                            .actions = replyActions(5),
                                            .highlighted = true}),
                  ui::View(MVThreadReplyRow{
                      .depth = 1,
                      .alias = "Willow",
                      .text = "No actions, with pills.",
                      .pills = {{"Day 30", MVThreadIcon::flame}, {"Sleep", MVThreadIcon::moon}}}),
                  ui::View(MVThreadMoreReplies{1, "12 more replies", true, [] {}}),
                  ui::View(MVThreadRemovedReply{2, "This reply was removed"}),
                  ui::View(MVThreadReplySkeleton{})}));
}

// The binding is constant, so typing into a sample does not change its words. `wait` is the line
// given when the reader has to hold off; `std::nullopt` means there is none.
MVThreadReplyBar replyBar(std::string text, bool sending, std::optional<std::string> wait) {
  return {.text = ui::Binding<std::string>::constant(std::move(text)),
          .alias = "Quiet Cedar",
          .placeholder = "Write a reply",
          .sendLabel = "Send",
          .sending = sending,
          .wait = std::move(wait),
          .onSend = [] {}};
}

ui::View bars() {
  // The bars run through their states in order: empty, written, sending, then three lines of text
  // together with a wait. The two locked bars differ in length, so the second tests wrapping at
  // phone width.
  return ui::VStack({.spacing = 16},
                    {ui::View(replyBar("", false, std::nullopt)),
                     ui::View(replyBar("Thank you, this helps.", false, std::nullopt)),
                     ui::View(replyBar("Thank you, this helps.", true, std::nullopt)),
                     ui::View(replyBar("Thank you,\nthis helps a lot.\nReally.", false,
                                       "You can reply again in 2 minutes")),
                     ui::View(MVThreadLockedBar{"Replies are closed on this thread"}),
                     ui::View(MVThreadLockedBar{
                         "Replies are closed because this thread is older than thirty days"})})
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::fill(ui::Rectangle(), MVColor::page));
}

// A title over its 150-character limit, its overflow marked, and words with their counter.
ui::View paper(bool still) {
  std::string title =
      "Three weeks in and the evenings are still the hardest part of the day, "
      "so I want to ask everyone here what they do between dinner and bed, "
      "when the urge is loudest";
  // `size()` counts bytes, which equals characters here because the title is plain ASCII. It comes
  // to 163, so the counter reads "163/150" and the mark runs from 150 to 163, over the last 13
  // characters. A letter such as é would add two to the count, so keep the sample title ASCII or
  // count another way.
  const auto titleLength = static_cast<std::int64_t>(title.size());
  // The title's counter is worked out from its text, but `over` is set by hand, so shortening the
  // title below the limit means changing that and the mark too. The counter of the first words
  // field is a fixed string near its limit and has nothing to do with the short text beside it.
  // The last field is empty so that its prompt shows.
  auto sheet = ui::View(MVThreadPaper{
      .onTapBelow = [] {},
      .content = ui::VStack(
          {.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
          {ui::View(MVThreadPaperField{.text = ui::Binding<std::string>::constant(title),
                                       .kind = MVThreadPaperField::Kind::title,
                                       .label = "Title",
                                       .prompt = "What\u2019s on your mind?",
                                       .count = std::to_string(titleLength) + "/150",
                                       .over = true,
                                       .marks = {{150, titleLength}}}),
           ui::View(MVThreadPaperField{
               .text = ui::Binding<std::string>::constant(
                   "I go for a walk, then a shower, and I keep my phone in the kitchen."),
               .kind = MVThreadPaperField::Kind::words,
               .label = "Words",
               .prompt = "Say more",
               .count = "9,412 / 10,000"}),
           ui::View(MVThreadPaperField{.text = ui::Binding<std::string>::constant(""),
                                       .kind = MVThreadPaperField::Kind::words,
                                       .label = "More words",
                                       .prompt = "Add anything else"})})});
  // The flag is set around the whole sheet, so all three fields inside see the same value.
  return sheet.environment<mvThreadPaperStill>(still).background(
      ui::fill(ui::Rectangle(), MVColor::surface));
}

ui::View paperBars() {
  // Only the phase and the title vary. Each bar gets the same hint, also in the phases where the
  // action is on or busy.
  const auto bar = [](MVThreadPaperBar::Phase phase, std::string title) {
    return ui::View(MVThreadPaperBar{.title = std::move(title),
                                     .cancel = "Cancel",
                                     .action = "Post",
                                     .state = phase,
                                     .hint = "Add a title first",
                                     .onCancel = [] {},
                                     .onAction = [] {}});
  };
  // The first three bars step through the phases, and the fourth has a title too long for the room
  // between its buttons. Of the feet below, the first two have the same words and differ only in
  // the key hint from the environment; the last two share the answer tone, one with a link and one
  // without.
  return ui::VStack(
             {.spacing = 12},
             {bar(MVThreadPaperBar::Phase::off, "New thread"),
              bar(MVThreadPaperBar::Phase::on, "New thread"),
              bar(MVThreadPaperBar::Phase::busy, "New thread"),
              bar(MVThreadPaperBar::Phase::on, "Editing a reply to a thread about the evenings"),
              ui::View(MVThreadPaperFoot{.text = "Leave out names, places and contact details.",
                                         .tone = MVThreadPaperFoot::Tone::quiet}),
              ui::View(MVThreadPaperFoot{.text = "Leave out names, places and contact details.",
                                         .tone = MVThreadPaperFoot::Tone::quiet})
                  .environment<mvWideKeysHint>(std::optional<std::string>("Ctrl+Return")),
              ui::View(MVThreadPaperFoot{
                  .text = "This looks a lot like a thread you started earlier today.",
                  .tone = MVThreadPaperFoot::Tone::answer,
                  .link = "See it",
                  .onLink = [] {}}),
              ui::View(MVThreadPaperFoot{.text = "You\u2019re offline. Your thread is kept here, "
                                                 "so post when you\u2019re back.",
                                         .tone = MVThreadPaperFoot::Tone::answer})})
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::fill(ui::Rectangle(), MVColor::page));
}

// `chosen` has to be one of the ids in the list below, such as "spam"; `std::nullopt` is the sheet
// as it opens, with nothing picked. Only the "self_harm" reason has a third text, which makes it
// the one to choose when checking that part.
ui::View reportSheet(std::optional<std::string> chosen, bool sending) {
  return ui::View(MVThreadReportSheet<std::string>{
                      .title = "Report this thread",
                      .line = "Reports are private. Only the team sees them.",
                      .closeLabel = "Close",
                      .reasons = {{"self_harm", "Someone may be in danger",
                                   "We also show them where to find help right away."},
                                  {"unkind", "Unkind or hurtful"},
                                  {"personal", "Shares someone\u2019s personal details"},
                                  {"spam", "Spam or selling"}},
                      .selection = ui::Binding<std::optional<std::string>>::constant(chosen),
                      .send = "Send report",
                      .sending = sending,
                      .onSend = [] {},
                      .onClose = [] {}})
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::fill(ui::Rectangle(), MVColor::page));
}

// The two flags are independent, and the samples use three of their four pairs: neither set, both
// set, and adult alone. The ember is a plain tinted circle standing where the page takes any view.
ui::View consent(bool adult, bool busy) {
  return MVThreadConsentPage{
      .title = "Post in public?",
      .line = "Public threads can be read by anyone, also people without an account.",
      .points = {{MVThreadIcon::globe, "Anyone can read it", "Search engines may show it too."},
                 {MVThreadIcon::shield, "You stay unnamed",
                  "You\u2019ll post under a made-up name. Every thread gets a new name."},
                 {MVThreadIcon::report, "Members keep it kind",
                  "Anything unkind can be reported."}},
      .adultLabel = "I\u2019m 18 or older",
      .adult = ui::Binding<bool>::constant(adult),
      .post = "Post in public",
      .busy = busy,
      .keepPrivate = "Keep my threads for members",
      .closeLabel = "Close",
      .onPost = [] {},
      .onKeepPrivate = [] {},
      .onClose = [] {},
      .ember = ui::fill(ui::Circle(), MVColor::brandTint)};
}

// The lines are filled by position: id, icon, title, note, number, hint, action. Number and hint
// both accept a string or `std::nullopt`, so swapping them would still compile. The three lines
// cover both present, number only and hint only. Without `withCall` the call label is empty,
// though `onCall` is still given.
ui::View crisis(bool withCall) {
  return MVThreadCrisisSheet{
      .title = "You\u2019re not alone",
      .line = "Someone who read your thread was worried about you. These lines are there for you.",
      .lines = {{"lifeline", MVThreadIcon::phone, "Crisis line", "Any time, day or night", "988",
                 "Calls the line", [] {}},
                {"text", MVThreadIcon::warning, "Text line", "Text with someone who listens",
                 "741741", std::nullopt, [] {}},
                {"find", MVThreadIcon::globe, "Find a line near you", "In your country",
                 std::nullopt, "Opens a page", [] {}}},
      .privacy = "Only you can see this.",
      .call = withCall ? std::optional<std::string>("Call 988") : std::nullopt,
      .onCall = [] {},
      .okay = "Okay",
      .onOkay = [] {},
      .ember = ui::fill(ui::Circle(), MVColor::brandTint)};
}

// The card is an ordinary reply row without actions, given its own padding and rounded surface
// here because the row is otherwise used on a flat page.
ui::View held() {
  return MVThreadHeldPage{
      .title = "A moderator is taking a look",
      .line = "Your thread shows once it has been checked, most often within an hour.",
      .done = "Done",
      .seeMine = "See my threads",
      .onDone = [] {},
      .onSeeMine = [] {},
      .ember = ui::fill(ui::Circle(), MVColor::brandTint),
      .card = ui::View(MVThreadReplyRow{.alias = "Quiet Cedar",
                                        .time = "now",
                                        .text = "Nights are the hardest part for me"})
                  .padding(12)
                  .background(ui::fill(ui::RoundedRectangle(16), MVColor::surface))};
}

// Takes a finished page and flips only the layout direction; the words stay English, so what
// changes is the placing of the pieces.
ui::View rightToLeftPost(ui::View view) {
  return view.environment(&ui::EnvironmentValues::layoutDirection,
                          ui::LayoutDirection::rightToLeft);
}

}  // namespace

// Pages that need no arguments are listed as plain functions, the others as lambdas that capture
// nothing, so each call builds its page afresh. The tree pages are 3400 points high because the
// column has no scroll view: all thirty rows must fit, and more rows need a taller page.
std::vector<ui::samples::SampleView> postSamples() {
  return {
      {"thread-post-replies", {380, 3400}, postWithReplies},
      {"thread-post-replies-rtl", {380, 3400}, [] { return rightToLeftPost(postWithReplies()); }},
      {"thread-post-states", {380, 700}, postStates},
      {"thread-post-narrow", {260, 700}, [] { return postPage(ui::View(openingPost(true))); }},
      {"thread-reply-states", {380, 720}, replyStates},
      {"thread-reply-bars", {380, 640}, bars},
      {"thread-paper", {380, 560}, [] { return paper(false); }},
      {"thread-paper-bars", {380, 620}, paperBars},
      {"thread-consent", {380, 820}, [] { return ui::View(consent(false, false)); }},
      {"thread-consent-busy", {380, 820}, [] { return ui::View(consent(true, true)); }},
      {"thread-consent-wide",
       {600, 760},
       [] {
         // The consent page is returned without a background, so this one adds it after setting
         // the wide layout.
         return ui::View(consent(true, false))
             .environment<mvLayout>(MVLayout::wide)
             .background(ui::fill(ui::Rectangle(), MVColor::surface));
       }},
      {"thread-crisis",
       {380, 640},
       [] { return ui::View(crisis(true)).background(ui::fill(ui::Rectangle(), MVColor::page)); }},
      {"thread-crisis-wide",
       {600, 600},
       [] {
         // The wide sheet is also the one without a call button, so the two crisis pages cover
         // both cases of `withCall`.
         return ui::View(crisis(false))
             .environment<mvLayout>(MVLayout::wide)
             .background(ui::fill(ui::Rectangle(), MVColor::page));
       }},
      {"thread-held", {380, 820}, [] { return ui::View(held()); }},
      {"thread-held-wide",
       {600, 640},
       [] {
         // The page colour goes behind, so the card's surface colour stands out against it.
         return ui::View(held())
             .environment<mvLayout>(MVLayout::wide)
             .background(ui::fill(ui::Rectangle(), MVColor::page));
       }},
      {"thread-report", {380, 560}, [] { return reportSheet(std::nullopt, false); }},
      {"thread-report-chosen", {380, 600}, [] { return reportSheet("self_harm", false); }},
      {"thread-report-sending", {380, 600}, [] { return reportSheet("spam", true); }},
      {"thread-report-wide",
       {600, 600},
       [] { return reportSheet("unkind", false).environment<mvLayout>(MVLayout::wide); }},
      {"thread-paper-bars-rtl", {380, 620}, [] { return rightToLeftPost(paperBars()); }},
      {"thread-paper-still", {380, 560}, [] { return paper(true); }},
      {"thread-paper-rtl", {380, 560}, [] { return rightToLeftPost(paper(false)); }},
      {"thread-reply-bars-rtl", {380, 640}, [] { return rightToLeftPost(bars()); }},
      {"thread-reply-states-wide",
       {760, 720},
       [] { return replyStates().environment<mvLayout>(MVLayout::wide); }},
  };
}

}  // namespace MarvaneThreads
