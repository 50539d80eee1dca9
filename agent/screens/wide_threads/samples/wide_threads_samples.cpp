/*
 * Builds sample pictures of the desktop forum's views out of fixed words, so the same page comes
 * out at each build. samples() at the end pairs a name and a size with a builder, and the builders
 * put pages together from small makers such as fullRow, replyBox and filterLine, whose arguments
 * pick the look to show. The dock, the dialog and the sort panel skip widePage, which gives the
 * other pages their margin and ground. The builders share no state; LanguageSheetSample alone
 * keeps some, in its view context. The hovered rows need a further step after building, which
 * their entry names as settle.
 */
#include "agent/screens/wide_threads/samples/wide_threads_samples.hpp"

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "agent/core/app_language.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/threads/community_tile.hpp"
#include "agent/kit/threads/sheet_foot.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/screens/wide_threads/wide_community_grid.hpp"
#include "agent/screens/wide_threads/wide_community_head.hpp"
#include "agent/screens/wide_threads/wide_community_head_skeleton.hpp"
#include "agent/screens/wide_threads/wide_community_row_skeleton.hpp"
#include "agent/screens/wide_threads/wide_community_share.hpp"
#include "agent/screens/wide_threads/wide_filter_line.hpp"
#include "agent/screens/wide_threads/wide_language_chip.hpp"
#include "agent/screens/wide_threads/wide_language_sheet.hpp"
#include "agent/screens/wide_threads/wide_sort_panel.hpp"
#include "agent/screens/wide_threads/wide_thread_audience.hpp"
#include "agent/screens/wide_threads/wide_thread_dialog.hpp"
#include "agent/screens/wide_threads/wide_thread_divider.hpp"
#include "agent/screens/wide_threads/wide_thread_dock.hpp"
#include "agent/screens/wide_threads/wide_thread_field_box.hpp"
#include "agent/screens/wide_threads/wide_thread_meta_line.hpp"
#include "agent/screens/wide_threads/wide_thread_notes.hpp"
#include "agent/screens/wide_threads/wide_thread_paper_buttons.hpp"
#include "agent/screens/wide_threads/wide_thread_place_button.hpp"
#include "agent/screens/wide_threads/wide_thread_place_grid.hpp"
#include "agent/screens/wide_threads/wide_thread_post.hpp"
#include "agent/screens/wide_threads/wide_thread_reply_box.hpp"
#include "agent/screens/wide_threads/wide_thread_reply_note.hpp"
#include "agent/screens/wide_threads/wide_thread_row.hpp"
#include "agent/screens/wide_threads/wide_thread_row_skeleton.hpp"
#include "agent/screens/wide_threads/wide_thread_sheet_title.hpp"
#include "agent/screens/wide_threads/wide_threads_pop_up.hpp"
#include "agent/screens/wide_threads/wide_threads_segmented.hpp"
#include "agent/ui/input.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

// The order of the modifiers matters: the padding goes on the content first, the frame then
// stretches to the offered size with the content held at the top leading corner, and the fill
// comes last so that it covers the stretched frame. With the fill before the frame, the ground
// would end where the content ends.
ui::View widePage(ui::View content) {
  return content.padding(24)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::fill(ui::Rectangle(), MVColor::surface));
}

// Sets the direction through the environment, so the views inside the wrapped one inherit it.
// Wrapping a finished page turns its margins and alignment along with its pieces, while
// segmented() wraps one control and leaves its neighbours as they are.
ui::View wideRightToLeft(ui::View view) {
  return view.environment(&ui::EnvironmentValues::layoutDirection,
                          ui::LayoutDirection::rightToLeft);
}

// Shared by the full row and by the post's More action, so a change here shows in both. Report is
// the destructive entry and starts a group of its own, apart from the two before it.
std::vector<MVThreadAction::MenuItem> rowMenu() {
  return {{.title = "Copy link", .systemImage = "link"},
          {.title = "Follow", .systemImage = "bell"},
          {.title = "Report", .systemImage = "flag", .destructive = true, .startsGroup = true}};
}

// Fills the optional parts of a row, as against the bare row at the end of rows(). The helpful
// count reads 32 whether helpfulOn is true or false, so two full rows on one page differ in the
// lit mark and not in their words or width.
MVWideThreadRow fullRow(bool helpfulOn) {
  return {.alias = "Quiet Cedar",
          .details = {"Sleep", "2 h"},
          .marks = {{"Pinned", MVThreadIcon::lock}},
          .title = "Nights are the hardest part for me, what helps you get through them?",
          .pills = {{"Cravings", MVThreadIcon::waves}, {"Day 12", MVThreadIcon::flame}},
          .excerpt =
              "I keep reaching for my phone at 2 am and then I cannot fall asleep again. "
              "Does anyone else have a routine that works?",
          .replies = MVWideThreadCount{.text = "14", .label = "14 replies"},
          .helpful = MVWideThreadCount{.text = "32", .label = "32 helpful", .on = helpfulOn},
          .moreLabel = "More",
          .label = "Quiet Cedar, 2 hours ago, Nights are the hardest part for me",
          .menu = rowMenu()};
}

// Stacks the cases from fullest to emptiest: a plain full row, one marked helpful, a row whose
// alias is a single space and which has no pills, counts, excerpt or menu, then two skeletons, the
// first with an excerpt and the second without. The stack has no spacing, so any gap between rows
// comes from the rows and dividers themselves.
ui::View rows() {
  return widePage(ui::VStack(
      {.spacing = 0},
      {ui::View(fullRow(false)), ui::View(MVWideThreadDivider{}), ui::View(fullRow(true)),
       ui::View(MVWideThreadDivider{}),
       ui::View(MVWideThreadRow{.alias = " ",
                                .details = {"Yesterday"},
                                .title = "A row without a name, pills or counts",
                                .label = "A row without a name"}),
       ui::View(MVWideThreadDivider{}), ui::View(MVWideThreadRowSkeleton{.excerpt = true}),
       ui::View(MVWideThreadRowSkeleton{})}));
}

// Two rows, the first to be lit by the pointer.
ui::View twoRows() {
  // Keeps to two full rows so that the page stays short and the row at the top is one with a menu;
  // hoverFirstRow aims at that row by position. The second row is marked helpful and stays at rest
  // for comparison.
  return widePage(ui::VStack(
      {.spacing = 0},
      {ui::View(fullRow(false)), ui::View(MVWideThreadDivider{}), ui::View(fullRow(true))}));
}

// The pointer over the first row: its wash and its more button show.
void hoverFirstRow(ui::ViewHost& host) {
  // Runs on a host that already shows the page, since the point has to land on a laid out row. It
  // is in the page's own coordinates: 300 across is well inside the 760 wide sample, and 80 down
  // is 56 below the 24 point margin. A change to that margin or to the row's height means checking
  // that the point still falls on the first row.
  ui::InputRouter input(host);
  input.pointerMove({300, 80}, 0);
  // The move has to come before this update, which brings the view up to date with the pointer's
  // new place; without it the picture would show the row at rest.
  host.update();
}

// The count goes up with the mark: 32 while helpful is off and 33 once it is on, as if the
// reader's own mark were the one added. The callbacks are empty because a picture presses nothing,
// and More takes the same menu as the rows.
std::vector<MVThreadAction> postActions(bool helpfulOn) {
  return {MVThreadAction::helpful("Helpful", helpfulOn ? "33" : "32", helpfulOn, [] {}),
          MVThreadAction::reply("Reply", [] {}), MVThreadAction::share("Share", [] {}),
          MVThreadAction::report("Report", [] {}), MVThreadAction::more("More", rowMenu())};
}

// When loadingPlace is true the place argument goes unused, because the place is then shown as
// loading rather than by name. The narrow sample passes a longer name to press the top line at 420
// points. The label keeps its fixed words whatever name is passed.
ui::View post(bool loadingPlace, bool helpfulOn, std::string place = "Sleep") {
  // The second of the three details is a single space, put between "2 h" and "Edited" so that the
  // sample covers a blank entry in the middle of real ones.
  return widePage(ui::View(MVWideThreadPost{
      .place = MVWideThreadPlace{.icon = MVThreadIcon::moon,
                                 .shown = loadingPlace ? MVWideThreadPlace::Shown::loading()
                                                       : MVWideThreadPlace::Shown::named(place),
                                 .label = "Open the Sleep community",
                                 .action = [] {}},
      .marks = {{"Day 12", MVThreadIcon::flame}, {"Cravings", MVThreadIcon::waves}},
      .alias = "Quiet Cedar",
      .details = {"2 h", " ", "Edited"},
      .title = "Nights are the hardest part for me, what helps you get through them?",
      .text = "I keep reaching for my phone at 2 am and then I cannot fall asleep again. I have "
              "tried reading, tea, and leaving it in the kitchen. Does anyone have a routine "
              "that works on the bad nights?",
      .actions = postActions(helpfulOn)}));
}

// Shows both faces of the control over the same three segments. The selection is matched by id, so
// "top" picks "Most helpful", while "none" is the id of no segment and gives the look with nothing
// chosen. The last control alone is turned right to left, with its last segment chosen.
ui::View segmented() {
  const std::vector<MVWideThreadsSegmented::Segment> segments{
      {"new", "Newest"}, {"top", "Most helpful"}, {"open", "Unanswered"}};
  return widePage(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
      {ui::View(MVWideThreadsSegmented{
           .segments = segments, .selection = "top", .face = MVWideThreadsSegmented::Face::header}),
       ui::View(MVWideThreadsSegmented{
           .segments = segments, .selection = "new", .face = MVWideThreadsSegmented::Face::thread}),
       ui::View(MVWideThreadsSegmented{.segments = segments,
                                       .selection = "none",
                                       .face = MVWideThreadsSegmented::Face::thread}),
       wideRightToLeft(
           ui::View(MVWideThreadsSegmented{.segments = segments,
                                           .selection = "open",
                                           .face = MVWideThreadsSegmented::Face::header}))}));
}

// The looks differ in three things: whether words are typed, which extra parts the box carries,
// and whether it is sending. The first and last build the same empty box; what sets still apart is
// the environment its sample puts around it.
enum class ReplyLook { off, on, busy, guest, waitWithContext, still };

// Turns one look into one box. Guest and wait are set by separate looks, so no sample box carries
// both, and a look without a branch of its own keeps those parts at their defaults.
MVWideThreadReplyBox replyBox(ReplyLook look) {
  // Off and still are the two looks with an empty field; the other four carry the typed sentence.
  // A new look counts as typed unless it is added here.
  const bool typed = look != ReplyLook::off && look != ReplyLook::still;
  // The binding is constant, so the field shows the given words and takes no edits. That keeps the
  // box free of any state to own.
  MVWideThreadReplyBox box{
      .text = ui::Binding<std::string>::constant(
          typed ? "Walking round the block when it hits helped me more than anything." : ""),
      .alias = "Quiet Cedar",
      .placeholder = "Write a reply",
      .sendLabel = "Reply",
      .sending = look == ReplyLook::busy};
  if (look == ReplyLook::guest) box.guest = MVWideThreadReplyBox::Guest{"Sign in to reply"};
  // The wait line and the quoted reply are set together to give the tallest box in one picture:
  // the context holds the name answered, its words and the label of the button that drops it.
  if (look == ReplyLook::waitWithContext) {
    box.wait = "You can reply again in 2 minutes.";
    box.context = MVWideThreadReplyBox::Context{
        "Harbor", "Put the phone in another room at night, it really changed my evenings",
        "Cancel"};
  }
  return box;
}

ui::View replyBoxes() {
  std::vector<ui::View> boxes;
  // Still is left out of this list, as it has a sample to itself with still drawing turned on. The
  // order here is the order down the page, and the note for a closed thread follows after the
  // loop.
  for (const ReplyLook look : {ReplyLook::off, ReplyLook::on, ReplyLook::busy, ReplyLook::guest,
                               ReplyLook::waitWithContext})
    boxes.push_back(ui::View(replyBox(look)));
  boxes.push_back(ui::View(MVWideThreadReplyNote{
      "Replies are closed on this thread. You can still read every reply and mark the helpful "
      "ones.",
      MVThreadIcon::lock}));
  return widePage(ui::VStack({.spacing = 20}, std::move(boxes)))
      .background(ui::fill(ui::Rectangle(), MVColor::page));
}

// The text's frame takes whatever height the dock leaves, which keeps the dock at the foot of the
// picture. The stack has no spacing, so the two meet directly. The reply box inside is the one
// with words typed.
ui::View dock() {
  return ui::VStack({.spacing = 0},
                    {ui::Text("Words that scroll under the dock fade out behind it.")
                         .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity}),
                     ui::View(MVWideThreadDock{ui::View(replyBox(ReplyLook::on))})})
      .background(ui::fill(ui::Rectangle(), MVColor::surface));
}

// Puts one foot together from a keyboard hint and a pair of buttons. The state is the sole
// difference between the three feet in chrome(), so they can be compared line by line; the same
// button hint is handed over in each state.
ui::View paperFoot(MVWideThreadPrimaryFace::State state) {
  return ui::View(MVWideThreadSheetFoot::withHint(
      "Ctrl+Enter posts, Escape closes",
      ui::HStack({.spacing = 10},
                 {ui::View(MVWideThreadPaperButtons{.cancel = "Cancel",
                                                    .action = "Post",
                                                    .state = state,
                                                    .hint = "Add a title first"})})));
}

// Sets a short sheet title beside one long enough to wrap, each with a tag, to show how the tag
// sits in both cases. The three feet then run through the states off, on and busy.
ui::View chrome() {
  using State = MVWideThreadPrimaryFace::State;
  return widePage(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 18},
                 {ui::View(MVWideThreadSheetTitle{.title = "New thread", .tag = "Draft"}),
                  ui::View(MVWideThreadSheetTitle{
                      .title = "A title long enough to wrap onto a second line beside its tag",
                      .tag = "Public"}),
                  paperFoot(State::off), paperFoot(State::on), paperFoot(State::busy)}));
}

// Returned without widePage, so it gets no margin or surface from there, and the sample's 420 by
// 240 is the room offered to the dialog itself. Its buttons are in the on state and carry no hint.
ui::View dialog() {
  return ui::View(MVWideThreadDialog{
      .title = "Leave this draft?",
      .line = "What you wrote stays on this device until you post it or throw it away.",
      .buttons = ui::HStack({.spacing = 10}, {ui::View(MVWideThreadPaperButtons{
                                                 .cancel = "Keep writing",
                                                 .action = "Leave",
                                                 .state = MVWideThreadPrimaryFace::State::on})})});
}

// Builds the content of one grid cell: the tile with a title and a line beside it, 14 points in on
// each side. The grid takes ready views, so this padding belongs to the row and not to the grid.
ui::View communityRow(MVThreadIcon icon, const std::string& name, const std::string& line) {
  return ui::HStack({.spacing = 12}, {ui::View(MVCommunityTile{icon, MVCommunityTile::Size::row}),
                                      ui::View(MVThreadRowWords{.title = name, .line = line})})
      .padding(ui::Edges::vertical(), 14)
      .padding(ui::Edges::horizontal(), 14);
}

// Five communities make an odd number on purpose of the layout: with two columns the rows hold 2,
// 2 and 1, which shows the half empty last row, and with one column they hold one each.
ui::View communityGrid(int columns) {
  const std::vector<std::tuple<MVThreadIcon, std::string, std::string>> shown{
      {MVThreadIcon::moon, "Sleep", "Nights, naps and the hour before bed"},
      {MVThreadIcon::waves, "Cravings", "When the pull comes and what helps"},
      {MVThreadIcon::people, "Partners", "For the people beside us"},
      {MVThreadIcon::sprout, "First weeks", "The start, day by day"},
      {MVThreadIcon::summit, "Milestones", "Ninety days and beyond"}};
  std::vector<MVWideCommunityGrid::Item> items;
  // The name goes in twice, as the item's first field and as the title in its row. Two entries
  // with the same name would therefore share that first field.
  for (const auto& [icon, name, line] : shown)
    items.push_back({name, communityRow(icon, name, line)});
  // The items are moved into the grid, so the vector must not be read after this. Of the two
  // skeleton rows below, just the first is spoken, so that a reader hears "Loading" once rather
  // than once per row. Their shares of 0.5 and 0.35 give lines of unequal length.
  return widePage(ui::VStack(
      {.spacing = 16},
      {ui::View(MVWideCommunityGrid{std::move(items), columns}),
       ui::View(MVThreadList{
           .content = ui::VStack(
               {.spacing = 0}, {ui::View(MVWideCommunityRowSkeleton{.share = 0.5, .spoken = true}),
                                ui::View(MVWideCommunityRowSkeleton{.share = 0.35})})})}));
}

// Fills each optional part of the head: members, introduction, actions and trailing chip. The
// skeleton under it is set to the wide layout, where it stays clear for its first quarter second,
// so its bones are to be seen in the sample that uses the phone layout instead.
ui::View communityHead() {
  return widePage(ui::VStack(
      {.spacing = 32},
      {ui::View(MVWideCommunityHead{
           .icon = MVThreadIcon::moon,
           .name = "Sleep",
           .members = "2,104 members",
           .intro = "Nights, naps and the hour before bed. Share what helps you wind down and "
                    "what keeps you up, and read how others get through the long nights.",
           .actions = ui::HStack(
               {.spacing = 8},
               {ui::View(MVWideThreadPrimaryFace{.title = "Follow", .glyph = MVThreadIcon::plus}),
                ui::View(MVWideCommunityShare{.label = "Share this community"})}),
           .trailing = ui::View(MVWideLanguageChip{.language = "English", .spoken = "Language"})}),
       ui::View(MVWideCommunityHeadSkeleton{}).environment<mvLayout>(MVLayout::wide)}));
}

// Puts a Latin and a Cyrillic name side by side, so that a difference in height or baseline
// between the scripts would show. The spoken word is the same for both, as it names the control
// and not the choice.
ui::View languageChip() {
  return widePage(
      ui::HStack({.spacing = 12},
                 {ui::View(MVWideLanguageChip{.language = "English", .spoken = "Language"}),
                  ui::View(MVWideLanguageChip{.language = "Українська", .spoken = "Language"})}));
}

// The chip with its language sheet, open from the start, as a screen keeps them: a pick
// closes the sheet, and then the chip names the language picked (the phone's is English). In a
// window (ui-look --window) the sheet is a window of its own to pick in.
struct LanguageSheetSample {
  // Keeps two values in the view context: whether the sheet is open, which begins as true, and the
  // tag picked, which begins empty. Both outlive a single call of body, so a pick changes the
  // state and the next call draws the chip from it.
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kSampleLanguageOpen{"sampleLanguageOpen"};
    static constexpr ui::StateKey<std::optional<std::string>> kSamplePinned{"samplePinned"};
    auto open = ctx.state(kSampleLanguageOpen, true);
    auto pinned = ctx.state(kSamplePinned, std::optional<std::string>());
    // With nothing picked the lookup uses "en", the same tag handed to the sheet as the system's.
    // A tag the lookup does not know gives no language, and the chip then falls back to "English"
    // instead of reading through an empty result.
    const auto language = MarvaneCore::AppLanguage::language(pinned.get().value_or("en"));
    const ui::Binding<bool> shown = open.binding();
    // The callbacks capture their handles by value, because they run after body has returned and
    // its locals are gone. The choose callback stores the tag and does not touch the open flag;
    // the sheet gets that flag as a binding of its own. Choosing an empty tag clears the pick, so
    // the chip returns to "en".
    return widePage(mvWideLanguageSheet(
        MVWideLanguageChip{.language = language ? std::string(language->native) : "English",
                           .spoken = "Language",
                           .action = [shown] { shown.set(true); }},
        {.isPresented = shown,
         .pinned = pinned.get(),
         .system = "en",
         .choose = [pinned](std::optional<std::string> tag) { pinned.set(std::move(tag)); }}));
  }
};

// The two flags are independent: sortOpen changes the look of the pop-up at the trailing end, and
// many lengthens the choices. Two of the first three choices pass true as their third field, with
// one left at its default between them.
MVWideFilterLine filterLine(bool sortOpen, bool many) {
  MVWideFilterLine line{
      .choices = {{"all", "All threads", true},
                  {"unanswered", "Unanswered"},
                  {"following", "Following", true}},
      .links = {{"saved", MVThreadIcon::bell, "Saved", "Saved threads"},
                {"mine", MVThreadIcon::pencil, "My threads", "Threads I started"}},
      .more = MVWideFilterMore{"More filters"},
      .trailing = ui::View(MVWideThreadsPopUp{.title = "Most helpful",
                                              .icon = MVThreadIcon::sliders,
                                              .label = "Sort threads",
                                              .open = sortOpen})};
  // Adds five communities to the three fixed choices, eight in all, to crowd the line. The name
  // serves as both id and title here, unlike the choices above, whose ids are short words of their
  // own.
  if (many)
    for (const char* name : {"Sleep", "Cravings", "Partners", "First weeks", "Milestones"})
      line.choices.push_back({name, name});
  return line;
}

// The crowded line appears twice, the second time with still drawing turned on, so the two ways of
// drawing it can be compared. The last row holds the compact pop-up, closed and then open.
ui::View filterLines() {
  return widePage(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 18},
      {ui::View(filterLine(false, false)), ui::View(filterLine(true, false)),
       ui::View(filterLine(false, true)),
       ui::View(filterLine(false, true)).environment<mvDrawsStill>(true),
       ui::HStack({.spacing = 12},
                  {ui::View(MVWideThreadsPopUp{.title = "Newest",
                                               .icon = MVThreadIcon::sliders,
                                               .label = "Sort threads",
                                               .look = MVWideThreadsPopUp::Look::compact}),
                   ui::View(MVWideThreadsPopUp{.title = "Newest",
                                               .icon = MVThreadIcon::sliders,
                                               .label = "Sort threads",
                                               .open = true,
                                               .look = MVWideThreadsPopUp::Look::compact})})}));
}

// Lays out its own ground in place of widePage: no margin, the page colour, and the panel held at
// the top so that spare height falls below it. The chosen sort and the shown languages are given
// by id, so "helpful" and "en" have to match entries in the lists above them.
ui::View sortPanel() {
  return ui::View(MVWideSortPanel{
                      .sortLabel = "Sort by",
                      .sorts = {{"helpful", "Most helpful", "Threads people found useful"},
                                {"new", "Newest", "The latest first"},
                                {"open", "Unanswered", "Threads still waiting for a reply"}},
                      .sort = "helpful",
                      .languagesLabel = "Languages",
                      .languages = {{"en", "English"}, {"pl", "Polski", "Wątki po polsku"}},
                      .shown = {"en"},
                      .more = MVWideSortPanel::Option{"all", "All languages", "Choose from 32"},
                      .note = "Threads in other languages stay hidden until you pick them."})
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::fill(ui::Rectangle(), MVColor::page));
}

// Walks through the parts of the new thread form, giving some of them in two states. The place
// button is first empty, then named and open, and the grid after it marks the place whose id is
// "sleep", the same one the button names.
ui::View newThreadFields() {
  using Shown = MVWideThreadPlaceButton::Shown;
  // The field boxes hold plain text where a form would put an input, which shows the focused edge
  // without a real focus. The second box is bounded between 80 and 200 points and uses the third
  // text colour, as a placeholder would. The notes come once with the alias line and once with an
  // answer.
  return widePage(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
      {ui::View(MVWideThreadMetaLine{.alias = "Quiet Cedar",
                                     .place = {{MVThreadIcon::moon, "Sleep"}},
                                     .audience = {{true, "Public"}}}),
       ui::View(
           MVWideThreadPlaceButton{.shown = Shown::none("Pick a community"), .label = "Community"}),
       ui::View(MVWideThreadPlaceButton{.icon = MVThreadIcon::moon,
                                        .shown = Shown::named("Sleep"),
                                        .label = "Community",
                                        .open = true}),
       ui::View(
           MVWideThreadPlaceGrid{.options = {{"sleep", MVThreadIcon::moon, "Sleep"},
                                             {"cravings", MVThreadIcon::waves, "Cravings"},
                                             {"partners", MVThreadIcon::people, "Partners"},
                                             {"first", MVThreadIcon::sprout, "First weeks"},
                                             {"milestones", MVThreadIcon::summit, "Milestones"}},
                                 .selected = "sleep"}),
       ui::View(MVWideThreadFieldBox{
           .focused = true,
           .field = ui::Text("Nights are the hardest part for me").font(mvSystemFont(17))}),
       ui::View(MVWideThreadFieldBox{
           .minHeight = 80,
           .maxHeight = 200,
           .field = ui::Text("What helps you get through them?").foregroundStyle(MVColor::text3)}),
       ui::View(
           MVWideThreadAudience{.isPublic = true,
                                .open = {"Public", "Anyone can read it, even without the app"},
                                .members = {"Members only", "Only people in the app can read it"}}),
       ui::View(MVWideThreadNotes{.alias = "You’ll post as Quiet Cedar",
                                  .privacy = "Leave out names, places and contact details."}),
       ui::View(MVWideThreadNotes{
           .privacy = "Leave out names, places and contact details.",
           .answer = MVWideThreadNotes::Answer{"Remove contact details to post", "Why?"}})}));
}

}  // namespace

// Each entry gives a name, a size in points and a function that builds the view when called.
// Builders without parameters are listed directly; those that take arguments, or need turning
// right to left, are wrapped in a lambda. The names are distinct, and a new one should be too, so
// that a picture can be told by its name.
std::vector<ui::samples::SampleView> samples() {
  return {
      {"wide-threads-rows", {760, 900}, rows},
      {.name = "wide-threads-rows-hovered",
       .size = {760, 460},
       .make = twoRows,
       .settle = hoverFirstRow},
      {"wide-threads-rows-rtl", {760, 900}, [] { return wideRightToLeft(rows()); }},
      {"wide-threads-post", {760, 420}, [] { return post(false, false); }},
      {"wide-threads-post-helpful", {760, 420}, [] { return post(false, true); }},
      {"wide-threads-post-loading-place", {760, 420}, [] { return post(true, false); }},
      {"wide-threads-post-narrow",
       {420, 600},
       [] { return post(false, false, "Sleep and restless nights"); }},
      {"wide-threads-post-rtl", {760, 420}, [] { return wideRightToLeft(post(false, false)); }},
      {"wide-threads-segmented", {520, 240}, segmented},
      {"wide-threads-reply-boxes", {760, 760}, replyBoxes},
      {"wide-threads-reply-boxes-rtl", {760, 760}, [] { return wideRightToLeft(replyBoxes()); }},
      {"wide-threads-reply-still",
       {760, 160},
       [] {
         // The box is the same empty one that the off look gives; still drawing is switched on
         // around it here, because the ReplyLook value alone does not change how it draws.
         return widePage(ui::View(replyBox(ReplyLook::still)).environment<mvDrawsStill>(true));
       }},
      {"wide-threads-dock", {900, 260}, dock},
      {"wide-threads-chrome", {640, 520}, chrome},
      {"wide-threads-dialog", {420, 240}, dialog},
      {"wide-threads-community-grid", {820, 520}, [] { return communityGrid(2); }},
      {"wide-threads-community-grid-one-column", {520, 700}, [] { return communityGrid(1); }},
      {"wide-threads-community-head", {900, 320}, communityHead},
      // On the desktop the skeleton shows only a quarter second in, which a still picture never
      // reaches: the phone family draws the same bones at once.
      {"wide-threads-community-head-skeleton",
       {900, 200},
       [] {
         // The phone layout is set on the skeleton and not on the page around it, so the margin
         // and ground stay those of the desktop samples.
         return widePage(
             ui::View(MVWideCommunityHeadSkeleton{}).environment<mvLayout>(MVLayout::phone));
       }},
      {"wide-threads-language-chip", {360, 90}, languageChip},
      {"wide-threads-language-sheet", {600, 680}, [] { return ui::View(LanguageSheetSample{}); }},
      {"wide-threads-filter-line", {820, 330}, filterLines},
      {"wide-threads-filter-line-rtl", {820, 330}, [] { return wideRightToLeft(filterLines()); }},
      {"wide-threads-sort-panel", {380, 620}, sortPanel},
      {"wide-threads-new-thread", {600, 900}, newThreadFields},
      {"wide-threads-new-thread-rtl",
       {600, 900},
       [] { return wideRightToLeft(newThreadFields()); }},
  };
}

}  // namespace MarvaneWideThreads
