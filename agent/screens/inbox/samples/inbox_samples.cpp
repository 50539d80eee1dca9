/*
 * Builds the list of sample views, pairing a name and a size with a function that makes the view.
 * Bindings are constants and callbacks are empty, so a sample shows the state written here and
 * needs no screen behind it. Small helpers make the rows, fields and pages, and several samples
 * share them so that one piece looks alike wherever it is shown.
 */
#include "agent/screens/inbox/samples/inbox_samples.hpp"

#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/inbox/ask_page.hpp"
#include "agent/screens/inbox/disclosure_card.hpp"
#include "agent/screens/inbox/help_note.hpp"
#include "agent/screens/inbox/inbox_card.hpp"
#include "agent/screens/inbox/inbox_row.hpp"
#include "agent/screens/inbox/inbox_skeleton.hpp"
#include "agent/screens/inbox/note_field.hpp"
#include "agent/screens/inbox/opened_page.hpp"
#include "agent/screens/inbox/reply_card.hpp"
#include "agent/screens/inbox/status_line.hpp"
#include "agent/screens/inbox/swipe_to_delete.hpp"
#include "agent/screens/inbox/type_field.hpp"
#include "agent/screens/inbox/type_rail.hpp"
#include "agent/screens/inbox/word_card.hpp"

namespace MarvaneInbox {

namespace {

using MarvaneDesign::MVInboxAccent;
using MarvaneDesign::MVInboxGlyph;
using MarvaneDesign::MVInboxLead;
using MarvaneDesign::MVInboxPersonLead;
using MarvaneDesign::MVColor::page;

// The padding comes before the frame, so the content is inset while the background still fills the
// whole sample: at a width of 390 the content is offered 390 - 2 * 16 = 358. Aligned to the top, a
// short sample leaves its spare room below.
ui::View onPage(ui::View content) {
  return content.padding(16)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(page));
}

// The one row here led by a person and marked unread; the other two have tiles and leave `unread`
// at its default.
MVInboxRow replyRow() {
  return {.lead = MVInboxPersonLead{.name = "Maya",
                                    .initials = "MA",
                                    .hue = 2,
                                    .glyph = MVInboxGlyph::reply,
                                    .accent = MVInboxAccent::community},
          .title = "Maya replied to your post",
          .message = "Same here. The mornings are the hardest part for me too.",
          .time = "4m",
          .unread = true,
          .newLabel = "New"};
}

MVInboxRow streakRow() {
  return {.lead = MVInboxLead::tile(MVInboxGlyph::flame, MVInboxAccent::streak),
          .title = "Seven days in a row",
          .message = "Duvaz grew a new flame.",
          .time = "1h",
          .newLabel = "New"};
}

// Leaves `message` out, so the card also shows a row that has just a title and a time.
MVInboxRow shieldRow() {
  return {.lead = MVInboxLead::tile(MVInboxGlyph::shield, MVInboxAccent::success),
          .title = "Protection is on for every browser",
          .time = "Yesterday",
          .newLabel = "New"};
}

// Dividers are ordinary children of the card here, so a row added to the list needs its own
// divider beside it.
ui::View inboxCard() {
  return onPage(
      MVInboxCard{{replyRow(), MVInboxDivider(), streakRow(), MVInboxDivider(), shieldRow()}});
}

ui::View inboxSkeleton() {
  return onPage(MVInboxSkeleton{.heading = true, .rows = 3, .label = "Loading"});
}

// `shown` takes the place of the live drag, so a half-open row can be drawn without a gesture. Its
// sign picks the side: -120 moves the row left and uncovers the panel at the right, 90 does the
// reverse. The glyph stays at its resting size for either, because only a real drag arms it.
ui::View swipedRow(double shown) {
  return onPage(MVInboxCard{
      {MVSwipeToDelete{.content = replyRow(), .label = "Delete", .onDelete = [] {}, .shown = shown},
       MVInboxDivider(), streakRow()}});
}

// A stand-in for the mascot the screens hand in: a brand disc.
ui::View bust(double side) {
  return ui::fill(ui::Circle(), MarvaneDesign::MVColor::brandTint).frame(side, side);
}

// Lets a field that requires a binding be shown with a set text and no state to hold it.
ui::Binding<std::string> fixedText(std::string text) {
  return ui::Binding<std::string>::constant(std::move(text));
}

// `wrong` and `done` are handed in and not worked out from `typed`, so the caller has to keep the
// three in step, as with "CALX" and `wrong`.
ui::View typeField(std::string typed, bool wrong, bool done) {
  return MVTypeField{.text = fixedText(std::move(typed)),
                     .committed = ui::Binding<std::optional<std::string>>::constant(std::nullopt),
                     .placeholder = "Type it here",
                     .label = "Your words",
                     .wrong = wrong,
                     .done = done};
}

// `typed` counts letters of the four-letter word and feeds the card, the field and the rail
// together: 3 gives "CAL" and a fraction of 0.75. Dividing by 4.0 matters, since whole-number
// division would give 0 for 3. Keep it within 0 to 4: more would push an unfinished rail past 1,
// while the field would still show just "CALM".
ui::View askPage(int typed, bool done) {
  return MVAskPage{
      .bubble = "Type the word below to show you mean it.",
      .gap = 12,
      .pop = 0,
      .bust = bust(44),
      .content = ui::VStack(
          {.spacing = 14},
          {MVWordCard{.overline = "TYPE THIS WORD",
                      .word = "CALM",
                      .typed = typed,
                      .done = done,
                      .alt = "calme"},
           typeField(std::string("CALM").substr(0, static_cast<std::size_t>(typed)), false, done)}),
      .above = MVTypeRail{.fraction = done ? 1 : typed / 4.0},
      .key = ui::Button(ui::Text("Continue"), [] {
             }).buttonStyle(MarvaneDesign::MVButtonStyle::primary())};
}

// The second word is written with a combining accent: five code points that a reader sees as four
// characters. With 4 typed it is complete only when counted the way a reader sees it.
ui::View wordCards() {
  return onPage(ui::VStack({.spacing = 16},
                           {MVWordCard{.overline = "TYPE THIS WORD", .word = "CALM", .typed = 3},
                            MVWordCard{.overline = "TYPE THIS WORD",
                                       .word = "Cafe\u0301",
                                       .typed = 4,
                                       .done = true,
                                       .alt = "coffee"}}));
}

// Shows the field's states in order: empty, part way, wrong and done, then the rail by itself at
// half.
ui::View typeFields() {
  return onPage(ui::VStack(
      {.spacing = 12},
      {typeField("", false, false), typeField("CAL", false, false), typeField("CALX", true, false),
       typeField("CALM", false, true), MVTypeRail{.fraction = 0.5}}));
}

// The note is 28 characters long, well within its limit of 200, so the field has nothing to cut.
ui::View confirmationLines() {
  return onPage(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
      {MVStatusLine{.text = "Not quite. Look at the word again.",
                    .systemImage = "xmark.circle",
                    .ink = MarvaneDesign::MVColor::coralInk},
       MVStatusLine{.text = "That is it.",
                    .systemImage = "checkmark.circle",
                    .ink = MarvaneDesign::MVColor::leafInk},
       MVReplyCard{.text = "Thank you for writing it down. Saying it helps the urge pass sooner.",
                   .systemImage = "sparkles",
                   .action = "Go on",
                   .onAction = [] {}},
       MVNoteField{.text = fixedText("It was late and I was tired."),
                   .placeholder = "What happened?",
                   .label = "Your note",
                   .longest = 200}}));
}

// `open` is fixed by a constant binding, so each state needs its own entry in the list; the open
// one is given 60 points more height for the text it reveals.
ui::View helpPieces(bool open) {
  return onPage(ui::VStack(
      {.spacing = 14},
      {MVDisclosureCard{.title = "Why do I type a word?",
                        .subtitle = "A pause before the change",
                        .glyph = "questionmark.circle",
                        .open = ui::Binding<bool>::constant(open),
                        .content = ui::Text("Typing slows you down for a moment, long enough for "
                                            "the urge to pass."),
                        .expanded = "Expanded",
                        .collapsed = "Collapsed"},
       MVHelpNote{.text = "Your words stay on this computer.", .good = true},
       MVHelpNote{.text = "Turning protection off takes a day to come into force.",
                  .good = false}}));
}

// Not wrapped in `onPage`, because this view fills the space and paints the page colour itself.
// The disc is 150 wide to match the square the page gives its art.
ui::View openedPage() {
  return MVOpenedPage{.title = "You are all set",
                      .line = "Marvane keeps watch from here. Come back any time you need it.",
                      .button = "Done",
                      .onButton = [] {},
                      .ember = bust(150)};
}

}  // namespace

// Builders without arguments are listed by name; the others are wrapped in a lambda that fixes
// their arguments, since an entry's function is called with none.
std::vector<ui::samples::SampleView> samples() {
  return {
      {"inbox-card", {390, 330}, inboxCard},
      {"inbox-skeleton", {390, 300}, inboxSkeleton},
      {"inbox-swipe-midway", {390, 240}, [] { return swipedRow(-120); }},
      {"inbox-swipe-right", {390, 240}, [] { return swipedRow(90); }},
      {"inbox-ask-page", {390, 640}, [] { return askPage(3, false); }},
      {"inbox-ask-page-done", {390, 640}, [] { return askPage(4, true); }},
      {"inbox-word-card", {390, 340}, wordCards},
      {"inbox-type-field", {390, 400}, typeFields},
      {"inbox-confirmation-lines", {390, 520}, confirmationLines},
      {"inbox-help-closed", {390, 300}, [] { return helpPieces(false); }},
      {"inbox-help-open", {390, 360}, [] { return helpPieces(true); }},
      {"inbox-opened-page", {390, 640}, openedPage},
  };
}

}  // namespace MarvaneInbox
