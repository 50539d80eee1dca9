/*
 * Builds two sample pages that show the wide controls in many of their states, filled with fixed
 * words and numbers. settingsPage lays out search, segments, stats, rule rows and a loading
 * skeleton; piecesPage sets the remaining pieces in two columns. The list at the end pairs each
 * page builder with a name and a canvas size, and gives the first page a step that moves the
 * pointer over a rule row. Most callbacks are empty; only the search text and the sentence's
 * editing state are kept, in shared values the views' closures own.
 */
#include "agent/kit/wide/samples/wide_control_samples.hpp"

#include <memory>

#include "agent/kit/challenge/challenge_keyframes.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/wide/wide_chip.hpp"
#include "agent/kit/wide/wide_dots.hpp"
#include "agent/kit/wide/wide_fact_tile.hpp"
#include "agent/kit/wide/wide_field.hpp"
#include "agent/kit/wide/wide_link_style.hpp"
#include "agent/kit/wide/wide_list_row.hpp"
#include "agent/kit/wide/wide_mark.hpp"
#include "agent/kit/wide/wide_menu_list.hpp"
#include "agent/kit/wide/wide_power_tile.hpp"
#include "agent/kit/wide/wide_row_icons.hpp"
#include "agent/kit/wide/wide_rule_row.hpp"
#include "agent/kit/wide/wide_segmented.hpp"
#include "agent/kit/wide/wide_selection_bar.hpp"
#include "agent/kit/wide/wide_sentence.hpp"
#include "agent/kit/wide/wide_shimmer.hpp"
#include "agent/kit/wide/wide_stat_strip.hpp"
#include "agent/kit/wide/wide_strip.hpp"
#include "agent/kit/wide/wide_summary.hpp"
#include "agent/kit/wide/wide_value_button.hpp"
#include "agent/ui/input.hpp"

namespace MarvaneDesign::look {

namespace {

ui::View heading(const std::string& text) {
  return mvTextStyle(ui::Text(text), MVTextStyle::title).foregroundStyle(MVColor::text);
}

// Four rows on one rounded ground. The helper makes the three ordinary ones, which share a remove
// key and a "Today" mark; the fourth is written out because it shows the selecting state and has
// neither.
ui::View ruleRows() {
  const auto row = [](std::string title, MVWideRuleLead lead, std::string pill, MVWideRuleTone tone,
                      bool divider) {
    return ui::View(
        MVWideRuleRow{.title = std::move(title),
                      .lead = std::move(lead),
                      .pill = std::move(pill),
                      .tone = tone,
                      .divider = divider,
                      .removeLabel = "Remove",
                      .onRemove = [] {},
                      .onToggle = [] {},
                      .trail = ui::View(MVWideMarkView{.mark = MVWideMark::note("Today")})});
  };
  // The rows touch, with spacing 0, so the dividers alone part them: the first row has none and
  // the other three have one each. The second row's title and pill are also what hoverSecondRow
  // searches for, so change them in both places.
  return ui::VStack({.spacing = 0}, {row("example-casino.com", MVWideRuleLead::letter("E"),
                                         "Blocked", MVWideRuleTone::quiet, false),
                                     row("Steam", MVWideRuleLead::glyph("hourglass"),
                                         "Waiting 24 h", MVWideRuleTone::waiting, true),
                                     row("news.example.org", MVWideRuleLead::letter("N"), "Added",
                                         MVWideRuleTone::fresh, true),
                                     ui::View(MVWideRuleRow{.title = "video.example.net",
                                                            .lead = MVWideRuleLead::letter("V"),
                                                            .pill = "Blocked",
                                                            .divider = true,
                                                            .selecting = true,
                                                            .selected = true,
                                                            .onToggle = [] {}})})
      .padding(6)
      .background(ui::fill(ui::RoundedRectangle(16), MVColor::surface));
}

ui::View settingsPage() {
  // Both closures of the search field's binding hold this pointer, so the text outlives this
  // function and copies of the view share it. Capturing a local by reference would leave them
  // dangling. Each call makes a fresh one.
  auto query = std::make_shared<std::string>("");
  // The three stats differ on purpose in what they fill in: the first has an extra word and a
  // pill, the second an action, the third only its value and line.
  std::vector<ui::View> stats{ui::View(MVWideStat{.systemImage = "flame.fill",
                                                  .hue = MVIconTile::Hue::sun,
                                                  .value = "12",
                                                  .extra = "days",
                                                  .line = "Clean streak",
                                                  .pill = "Best"}),
                              ui::View(MVWideStat{.systemImage = "shield.fill",
                                                  .hue = MVIconTile::Hue::brand,
                                                  .value = "342",
                                                  .line = "Pages blocked this week",
                                                  .action = [] {}}),
                              ui::View(MVWideStat{.systemImage = "moon.fill",
                                                  .hue = MVIconTile::Hue::night,
                                                  .value = "22:00",
                                                  .line = "Night rest begins"})};
  // Three bars of unequal width stand for lines of text; their radius of 8 is half the height of
  // 16, which rounds the ends fully. The layout is passed to skeletonFill by hand, since these
  // calls run before the page's environment is set below.
  ui::View skeleton =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
                 {ui::fill(ui::RoundedRectangle(8), skeletonFill(MVLayout::wide)).frame(420, 16),
                  ui::fill(ui::RoundedRectangle(8), skeletonFill(MVLayout::wide)).frame(300, 16),
                  ui::fill(ui::RoundedRectangle(8), skeletonFill(MVLayout::wide)).frame(360, 16)});
  // The counts follow the order of the options, and the first is the sum of the others: 18 + 5 + 1
  // = 24. The empty onSelect leaves each segment at the selection given here. MVChallengeFrozenKey
  // is set on the skeleton alone, not on the whole page.
  ui::View left = ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 18},
      {heading("Blocking"),
       ui::View(MVWideSearchField{
           .placeholder = "Search sites and apps",
           .label = "Search",
           .clearLabel = "Clear",
           .height = 44,
           .keys = {{"\u2318", "f"}},
           .text = {[query] { return *query; }, [query](std::string v) { *query = v; }}}),
       ui::HStack({.spacing = 12},
                  {ui::View(MVWideSegmented{.options = {"All", "Sites", "Apps", "Words"},
                                            .selected = 1,
                                            .label = "Show",
                                            .counts = {{"24", "18", "5", "1"}},
                                            .onSelect = [](int) {}}),
                   ui::Spacer(),
                   ui::View(MVWideSegmented{.options = {"Gentle", "Strict"},
                                            .selected = 1,
                                            .label = "Mode",
                                            .look = MVWideSegmented::Look::stage,
                                            .glyphs = {{"leaf.fill", "lock.fill"}},
                                            .onSelect = [](int) {}})
                       .frame(240, std::nullopt)}),
       ui::View(MVWideStatStrip{.content = stats}), ruleRows(),
       ui::View(MVWideListHeader{.title = "Loading", .note = "A moment"}),
       mvSkeletonLoading(skeleton).environment<MVChallengeFrozenKey>(520.0)});
  // The screen width told to the views, 1000, equals the canvas width this page has in
  // wideControlSamples, so change the two together. The ground comes after the unlimited frame so
  // that it fills the canvas; placed before it, it would end with the content.
  return left.padding(28)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .environment<mvLayout>(MVLayout::wide)
      .environment<mvWideScreenWidth>(1000.0)
      .background(ui::View(MVColor::page));
}

// The element labelled `label`, searched depth first.
const ui::AccessibilityElement* element(const ui::AccessibilityElement& e,
                                        const std::string& label) {
  // A parent is tested before its children, so with equal labels the outermost, earliest element
  // wins. The match is on the whole label.
  if (e.label == label) return &e;
  // The reference matters: the result points into the caller's tree and stays valid only as long
  // as that tree does, whereas a copied child would be gone on return.
  for (const auto& c : e.children)
    if (const auto* found = element(c, label)) return found;
  return nullptr;
}

// The pointer rests on the second rule row, so its wash and remove key show.
void hoverSecondRow(ui::ViewHost& host) {
  // The label is the row's title and pill joined by a comma, and must match letter for letter.
  const auto* row = element(host.accessibilityTree(), "Steam, Waiting 24 h");
  // With no such row the page is left as it is, without the hover and without an error.
  if (!row) return;
  ui::InputRouter input(host);
  // The point is 40 in from the row's leading edge and halfway down: a row at x 34, y 500 and 60
  // high would get (74, 530).
  input.pointerMove({row->frame.x + 40, row->frame.y + row->frame.height / 2}, 0);
  // The move changes the hover state; the update lets the host take it into its views.
  host.update();
}

ui::View piecesPage() {
  // Shared by the sentence's two closures, as the search text is on the other page. It starts with
  // no value, so no part of the sentence is being edited at first.
  auto editing = std::make_shared<std::optional<std::string>>();
  // The markers are put into the template where the values belong, so their numbers follow the
  // order of .values: 0 is "24 hours" and 1 is "my partner". The sentence reads "Block new sites
  // for 24 hours, then ask my partner."
  const std::string m0 = MVWideSentenceMarker::value(0);
  const std::string m1 = MVWideSentenceMarker::value(1);
  // One tile for each kind of mark used here: on, an action to set up, and resting. The resting
  // tile is the one without an action.
  std::vector<ui::View> tiles{
      ui::View(MVWidePowerTile{.title = "Focus hours",
                               .line = "Quiet the feeds while you work.",
                               .glyph = "moon.fill",
                               .mark = MVWideMark::on("On"),
                               .action = [] {}}),
      ui::View(
          MVWidePowerTile{.title = "Safe search",
                          .line = "Search results stay clean in every browser.",
                          .glyph = "magnifyingglass",
                          .mark = MVWideMark::action("Set up", MVWideMark::Tone::brand, "sparkles"),
                          .action = [] {}}),
      ui::View(MVWidePowerTile{.title = "Night rest",
                               .line = "Resting until the morning.",
                               .glyph = "moon.fill",
                               .mark = MVWideMark::resting("Resting")})};
  // The two app icons get a null image and so have only a name to show, once in each letter look.
  // The second name begins with a letter outside ASCII that takes two bytes in UTF-8, which an
  // icon cutting by bytes would split. The escape takes exactly four digits, so the "afe" after it
  // is plain text.
  ui::View left = ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
      {ui::View(MVWideSentence{
           .templateText = "Block new sites for " + m0 + ", then ask " + m1 + ".",
           .values = {{"hours", "24 hours", "Waiting time"}, {"who", "my partner", "Who to ask"}},
           .size = 26,
           .ink = MVColor::ink,
           .editing = {[editing] { return *editing; },
                       [editing](std::optional<std::string> v) { *editing = std::move(v); }},
           .editor = [](const std::string&) { return ui::Text("editor"); }}),
       ui::View(MVWideChipRow{
           .label = "Tags",
           .chips = {ui::View(MVWideChip{.label = "Settings lock",
                                         .systemImage = "lock.fill",
                                         .hue = MVWideHue::coral}),
                     ui::View(MVWideChip{
                         .label = "Gentle", .systemImage = "leaf.fill", .hue = MVWideHue::leaf}),
                     ui::View(MVWideChip{
                         .label = "Waiting", .systemImage = "timer", .hue = MVWideHue::sun}),
                     ui::View(MVWideChip{
                         .label = "Focus", .systemImage = "sparkles", .hue = MVWideHue::brand})}}),
       ui::View(MVWidePowerGrid{.content = tiles}),
       ui::HStack({.spacing = 12},
                  {ui::View(MVWideValueButton{
                       .systemImage = "clock", .text = "30 minutes", .label = "Limit"}),
                   ui::View(MVWideDots{.size = 5}),
                   ui::Button("Open the guide", [] {}).buttonStyle(MVWideLinkStyle{}),
                   ui::View(MVWideAppIcon(nullptr, "Firefox", 36, MVWideAppIcon::Letter::quiet)),
                   ui::View(MVWideAppIcon(nullptr, "\u00dfafe", 36, MVWideAppIcon::Letter::brand)),
                   ui::View(MVWideGlyphIcon{.systemName = "moon.fill", .night = true}),
                   ui::View(MVWideTile::trophy()), ui::View(MVWideTile::add())}),
       ui::View(MVWideSelectionBar{.title = "3 rules selected",
                                   .note = "They stay until you remove them.",
                                   .cancel = "Cancel",
                                   .action = "Remove",
                                   .onCancel = [] {},
                                   .onAction = [] {}})});
  // The menu shows a row in each state, picked, lit and plain, and the strip sets a lit card
  // beside one that opens. The fact tile gets a fixed 260 by 90 instead of the column's width.
  ui::View right = ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
      {ui::View(MVWideSummary{
           .title = "This week",
           .content = {ui::View(MVWideSummaryRow{.name = "Sites blocked",
                                                 .systemImage = "shield.fill",
                                                 .value = ui::View(MVWideSummaryValue{"342"})}),
                       ui::View(MVWideSummaryRow{
                           .name = "Time saved",
                           .systemImage = "timer",
                           .hue = MVIconTile::Hue::leaf,
                           .value = ui::View(MVWideSummaryValue{"6 h 20 min"})})}}),
       ui::View(MVWideMenuList{
           .content =
               {ui::View(MVWideMenuHead{.title = "Profiles", .link = "Edit", .onLink = [] {}}),
                ui::View(MVWideMenuRow{
                    .title = "Work", .line = "Weekdays 9 to 5", .picked = true, .action = [] {}}),
                ui::View(MVWideMenuRow{
                    .title = "Evening",
                    .line = "Every day from 20:00",
                    .lit = true,
                    .action = [] {}}),
                MVWideMenuDivider(), ui::View(MVWideMenuRow{.title = "Off", .action = [] {}})}}),
       ui::View(MVWideStrip{
           .content = {ui::View(MVWideStripCard{
                           .title = "Evenings",
                           .line = "3 rules",
                           .lit = true,
                           .action = [] {},
                           .lead = ui::View(MVWideGlyphIcon{.systemName = "moon.fill"})}),
                       ui::View(MVWideStripCard{
                           .title = "Weekends",
                           .opens = true,
                           .action = [] {},
                           .lead = ui::View(MVWideGlyphIcon{.systemName = "sun.max.fill"})})}}),
       ui::View(
           MVWideFactTile{.title = "Private", .line = "Nothing you block leaves this computer."})
           .frame(260, 90),
       ui::View(MVWideListRow{
           .title = "Morning routine", .line = "Pinned", .pinned = true, .action = [] {}})});
  // Only the left column has a set width. On the 1060-point canvas the padding takes 48, the left
  // column 560 and the gap 28, which leaves 424 for the right one; widening the left column
  // narrows it. Top alignment keeps the shorter column from being centred.
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 28},
                    {left.frame(560, std::nullopt), right})
      .padding(24)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::View(MVColor::page));
}

}  // namespace

std::vector<ui::samples::SampleView> wideControlSamples() {
  // The builders are passed as functions and not called here, so each build makes its own shared
  // state. The hover step belongs to the settings page, the one with the rule rows; the second
  // entry leaves its remaining fields at their defaults.
  return {
      {"wide-controls-settings", {1000, 860}, settingsPage, {}, 0, hoverSecondRow},
      {"wide-controls-pieces", {1060, 820}, piecesPage},
  };
}

}  // namespace MarvaneDesign::look
