/*
 * Builds a fixed list of sample views from the wide kit's pieces, each entry pairing a name and a
 * size with a builder function that takes no arguments. The builders share two small helpers, one
 * for the drawn figure and one for styled, wrapping text, and keep no state between them.
 * Selections, tones and texts are constants and the button handlers are empty, so pressing
 * something in a sample runs nothing. The public function at the end lists the builders and then
 * appends the pages of the wide controls, so a new page needs both a builder and an entry in that
 * list.
 */
#include "agent/kit/wide/samples/wide_samples.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/wide/samples/wide_control_samples.hpp"
#include "agent/kit/wide/wide_app_tile.hpp"
#include "agent/kit/wide/wide_callout.hpp"
#include "agent/kit/wide/wide_cells.hpp"
#include "agent/kit/wide/wide_chip.hpp"
#include "agent/kit/wide/wide_columns.hpp"
#include "agent/kit/wide/wide_cover.hpp"
#include "agent/kit/wide/wide_dialog.hpp"
#include "agent/kit/wide/wide_dock.hpp"
#include "agent/kit/wide/wide_menu_bar_panel.hpp"
#include "agent/kit/wide/wide_page_header.hpp"
#include "agent/kit/wide/wide_page_title.hpp"
#include "agent/kit/wide/wide_section.hpp"
#include "agent/kit/wide/wide_split.hpp"
#include "agent/kit/wide/wide_surface.hpp"
#include "agent/kit/wide/wide_toast.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneDesign::look {

namespace {

// A stand-in for the mascot: a warm disc with two eyes.
ui::View figure() {
  // One eye is built once and placed twice in the row below. Its size is fixed at 10 by 18, so
  // with the spacing of 22 the pair is always 10 + 22 + 10 = 42 wide, whatever size the discs
  // take.
  const auto eye = ui::fill(ui::Capsule(), MVColor::onBrand).frame(10, 18);
  // Later children are drawn on top: the sun disc, the translucent coral disc inset by 26 on each
  // side, then the eyes raised by 6. The discs have no frame here and take the size the caller
  // gives. In a 64 by 64 frame the inner disc is 64 - 52 = 12 across.
  return ui::ZStack({ui::fill(ui::Circle(), MVColor::sun),
                     ui::fill(ui::Circle(), MVColor::coral.opacity(0.35)).padding(26),
                     ui::HStack({.spacing = 22}, {eye, eye}).offset(0, -6)});
}

// The cover in its dark tone at screen size, with no rings, tag or caption. Only the first button
// asks for the return key, so the key has one clear target. Each button is wrapped in ui::View
// because the two have different types and the group takes them as one list.
ui::View restingCover() {
  return MVWideCover{
      .tone = MVWideCoverTone::dark,
      .size = MVWideCoverSize::screen,
      .title = "Time to rest",
      .line = "Your games are resting until 7:00 tonight.",
      .rings = false,
      .stage = figure(),
      .actions = ui::Group(
          {ui::View(MVWideMomentButton{.title = "Okay", .returnKey = true, .action = [] {}}),
           ui::View(MVWideCoverButton{.title = "Ask for ten more minutes",
                                      .kind = MVWideCoverButton::Kind::secondary,
                                      .action = [] {}})})};
}

// The other side of the cover's options: page size, a tone that follows the appearance, and the
// tag, caption, rings and window corner that restingCover leaves out. It also uses the ghost kind
// of button where restingCover uses the secondary one, so the two samples together show both
// kinds.
ui::View settingsCover() {
  return MVWideCover{
      .tone = MVWideCoverTone::followsAppearance,
      .size = MVWideCoverSize::page,
      .tag =
          MVWideCoverTag{
              .label = "Protection lock", .systemImage = "lock.fill", .hue = MVWideHue::coral},
      .title = "This page stays closed",
      .line = "It could switch protection off.",
      .caption = "Your partner can open it for you from their phone.",
      .rings = true,
      .windowCorner = 26,
      .stage = figure(),
      .actions = ui::Group({ui::View(MVWideMomentButton{.title = "Go back", .action = [] {}}),
                            ui::View(MVWideCoverButton{.title = "Ask to open it",
                                                       .kind = MVWideCoverButton::Kind::ghost,
                                                       .action = [] {}})})};
}

// Styled text that wraps. Fixing only the vertical size leaves the width to the container, so a
// long line breaks there, while the height is the text's own, so a tight column can't cut lines
// off.
ui::View pageText(const std::string& text, MVTextStyle style, const ui::Color& colour) {
  return mvTextStyle(ui::Text(text), style)
      .foregroundStyle(colour)
      .fixedSize({.horizontal = false, .vertical = true});
}

// A list of rooms beside the chosen room, on a titled page.
ui::View columnsPage() {
  // The page's line further down says "4 rooms" as plain text, so adding or removing a name here
  // means changing that line too.
  std::vector<ui::View> rooms;
  // The spacer takes the width left in each row, which keeps the name at the leading edge and
  // makes every row as wide as the list.
  for (const char* name : {"Evening walkers", "Morning pages", "Night owls", "Quiet hour"})
    rooms.push_back(
        ui::HStack({pageText(name, MVTextStyle::body, MVColor::text), ui::Spacer()}).padding(14));
  // Growing in both directions inside the surface makes the card fill the height its column
  // offers. The top leading alignment keeps the rows at the top of that space, where the default
  // would centre them.
  ui::View list = mvWideSurface(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0}, rooms)
          .frame({.maxWidth = ui::infinity,
                  .maxHeight = ui::infinity,
                  .alignment = ui::Alignment::topLeading()}));
  // Unlike the list, this card grows only in width, so its height stays that of its text. The
  // padding comes before the frame, which keeps the inset of 18 around the text and inside the
  // card.
  ui::View detail = mvWideSurface(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                 {pageText("Evening walkers", MVTextStyle::subtitle, MVColor::text),
                  pageText("Twelve people who take a walk instead of scrolling after dinner.",
                           MVTextStyle::body, MVColor::text2)})
          .padding(18)
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}));
  // Wrapped as a plain view first, since the page header takes its trailing piece as a view of any
  // kind; the quiet look comes from the label and the button style together.
  ui::View trailing =
      ui::Button(MVWideQuietLabel("New room", "plus"), [] {}).buttonStyle(MVWideQuietButtonStyle{});
  // The layout and page width are set by hand, outside the page, so that the header, the columns
  // and everything within read the same values. They don't follow from the sample's size: a change
  // of that size in wideSamples leaves the page wide and regular until these two lines change as
  // well.
  return ui::View(
             MVWidePageScroll{.title = "Rooms",
                              .line = "4 rooms you belong to",
                              .maxWidth = 900,
                              .fillsHeight = true,
                              .trailing = trailing,
                              .content = ui::View(MVWideColumns{.minList = 320,
                                                                .list = MVWideListEdge::leading,
                                                                .leading = list,
                                                                .trailing = detail})})
      .environment<mvLayout>(MVLayout::wide)
      .environment<mvPageWidth>(MVPageWidth::regular);
}

// The dialog shown as a sheet over a page of plain colour, so the sample shows it presented and
// not merely laid out on its own.
ui::View dialogPage() {
  // The rounded rectangle has no size of its own and fills what the dialog gives its art. The
  // symbol is an overlay, so it sits centred without affecting that size.
  ui::View art = ui::fill(ui::RoundedRectangle(20), MVColor::wash)
                     .overlay(ui::Symbol("person.fill")
                                  .font(ui::Font::system(34, ui::FontWeight::bold))
                                  .foregroundStyle(MVColor::ink));
  // The primary answer is the one that changes nothing, and leaving is the secondary one. The last
  // argument is an empty view because this question needs nothing more than its texts, art and
  // answers.
  ui::View dialog = MVWideDialog::answers("Leave Evening walkers?",
                                          "You can join again from the room list at any time.", 460,
                                          MVWideAnswers{.primary = "Stay",
                                                        .onPrimary = [] {},
                                                        .secondary = "Leave room",
                                                        .onSecondary = [] {},
                                                        .danger = true},
                                          art, ui::EmptyView());
  // A constant binding keeps the sheet up from the first frame: it always reads true and ignores
  // writes, so the sample can't dismiss itself.
  return ui::View(MVColor::page).modifier(ui::sheet(ui::Binding<bool>::constant(true), {}, dialog));
}

ui::View menuBarPanel() {
  using R = MVWideMenuBarRow;
  // The three rows carry three different tones, so good, problem and quiet can be compared in one
  // picture. The frame grows to the whole sample and pins the panel to the top, and the background
  // comes after it so that the page colour covers the full area and not just the panel.
  return ui::View(MVWideMenuBarPanel{.title = "Protected",
                                     .status = "Filtering on this Mac",
                                     .tone = MVWideTone::good,
                                     .rows = {R("Streak", "12 days", MVWideTone::good),
                                              R("Browsers", "2 of 3 covered", MVWideTone::problem),
                                              R("Next rest", "22:00", MVWideTone::quiet)},
                                     .secondary = MVWideAction{.title = "Pause", .run = [] {}},
                                     .open = {.title = "Open Marvane", .run = [] {}},
                                     .footnote = "Safari needs its extension turned on.",
                                     .ember = figure()})
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MVColor::page));
}

// The small blocks side by side: callouts, a chip, a toast, a dock, a stepper, cells, the
// appearance picker, app tiles, a section guide and the top row.
ui::View blocksPage() {
  using I = MVWideSectionGuide::Item;
  // The width is fixed at 460 and the height left to the content. Several blocks appear in two
  // states: a callout with and without an action, and a cell with and without one. The dock's
  // index counts from zero, so 1 selects "Rooms", and the stepper has its lower direction switched
  // off.
  ui::View left =
      ui::VStack(
          {.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
          {ui::View(MVWideTopRow{
               .trailing = ui::View(MVWideChip{
                   .label = "Protected", .systemImage = "shield.fill", .hue = MVWideHue::leaf})}),
           ui::View(MVWideCallout{.text = "Safari needs its extension turned on.",
                                  .hue = MVWideHue::sun,
                                  .systemImage = "exclamationmark.triangle.fill",
                                  .action = MVWideCallout::Action{"Turn on", [] {}}}),
           ui::View(MVWideCallout{.text = "Everything is covered.",
                                  .hue = MVWideHue::leaf,
                                  .systemImage = "checkmark"}),
           ui::View(MVWideToast{.text = "Chrome is protected now.", .action = "Undo"}),
           ui::View(MVWideDock{.items = {{"Today", "sun.max"}, {"Rooms", "person"}, {"Me", "star"}},
                               .selected = 1,
                               .label = "Sections",
                               .onSelect = [](int) {}}),
           ui::View(MVWideAmountStepper{.value = "30",
                                        .unit = "minutes",
                                        .canLess = false,
                                        .lessLabel = "Less",
                                        .moreLabel = "More",
                                        .onLess = [] {},
                                        .onMore = [] {}}),
           ui::View(MVWideCellPair{
               .leading = MVWideCell{.title = "Sites",
                                     .line = "12 blocked",
                                     .action = [] {},
                                     .art = ui::Symbol("globe")},
               .trailing =
                   MVWideCell{.title = "Apps", .line = "3 resting", .art = ui::Symbol("star")}})})
          .frame(460, std::nullopt);
  // Here too only the width is fixed, at 440. The picker's index 2 is its last name, "Automatic",
  // while the section guide marks its current item by the id "times" and not by position or title,
  // so the id must match one of the items.
  ui::View right =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 18},
                 {ui::View(MVWideAppearancePicker{
                      .names = {"Light", "Dark", "Automatic"}, .selected = 2, .pick = [](int) {}}),
                  ui::HStack({.spacing = 12},
                             {ui::View(MVWideAppTile{.name = "Steam",
                                                     .badge = MVWideAppTile::Badge::waiting,
                                                     .card = true,
                                                     .icon = figure().frame(64, 64)}),
                              ui::View(MVWideAppTile{.name = "Add an app",
                                                     .line = "Choose from the list",
                                                     .card = true,
                                                     .icon = ui::View(MVWideAddIcon{
                                                         .size = 64, .systemImage = "plus"})})}),
                  ui::View(MVWideSectionGuide{
                      .title = "On this page",
                      .items = {I{"rules", "Rules"}, I{"times", "Times"}, I{"apps", "Apps"}},
                      .current = "times",
                      .note = "Changes apply tonight.",
                      .pick = [](const std::string&) {}})})
          .frame(440, std::nullopt);
  // The columns need 460 + 28 + 440 = 928, and the padding of 20 on each side makes 968, which
  // fits the 1000 given to this sample. Widening either column by more than 32 would need a wider
  // sample. The background follows the frame so that it fills the page.
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 28}, {left, right})
      .padding(20)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::View(MVColor::page));
}

}  // namespace

// Gives the kit's six pages first and the control pages after them, in a fixed order.
std::vector<ui::samples::SampleView> wideSamples() {
  // Each builder is handed over by name and not called here, so the list holds the recipe for a
  // page and not a finished view.
  std::vector<ui::samples::SampleView> samples{
      {"wide-cover", {1000, 700}, restingCover},
      {"wide-cover-page", {760, 620}, settingsCover},
      {"wide-page-columns", {1000, 620}, columnsPage},
      {"wide-dialog", {800, 500}, dialogPage},
      {"wide-menu-bar-panel", {340, 470}, menuBarPanel},
      {"wide-blocks", {1000, 720}, blocksPage},
  };
  // The returned vector lives until the loop ends, so its elements can be moved out one by one
  // instead of copied.
  for (auto& sample : wideControlSamples()) samples.push_back(std::move(sample));
  return samples;
}

}  // namespace MarvaneDesign::look
