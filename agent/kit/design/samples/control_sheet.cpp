/*
 * Lays out two sheets of the kit's base controls, so that their looks can be compared in one
 * picture. Small functions each build one titled group, and controlSheet stacks the groups;
 * pageSheet does the same for the parts of a settings page. Buttons have empty actions, but the
 * switches and the month picker are small view structs, because they need a context to keep state
 * in. Both sheets end in the same padding, frame and background.
 */
#include "agent/kit/design/samples/control_sheet.hpp"

#include <string>
#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/emphasis_text.hpp"
#include "agent/kit/design/controls/main_switch.hpp"
#include "agent/kit/design/controls/month_calendar.hpp"
#include "agent/kit/design/controls/offline_banner.hpp"
#include "agent/kit/design/controls/page_bar.hpp"
#include "agent/kit/design/controls/pill.hpp"
#include "agent/kit/design/controls/progress_bar.hpp"
#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/controls/sos_chip.hpp"
#include "agent/kit/design/controls/switch.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneDesign::look {

namespace {

using Size = MVButtonStyle::Size;

// Gives the groups their common title style, so a change here reaches each group on the control
// sheet.
ui::View heading(const std::string& text) {
  return mvText(ui::Text(text), MVTextStyle::overline).foregroundStyle(MVColor::text3);
}

// Builds a button that does nothing when pressed. The style comes in as a parameter, so one helper
// serves all variants and sizes.
ui::View button(const std::string& title, MVButtonStyle style, bool disabled = false) {
  return ui::Button(ui::Text(title), [] {}).buttonStyle(style).disabled(disabled);
}

ui::View buttons() {
  std::vector<ui::View> variants;
  // The list is taken from kAllButtonVariants, so a new variant appears here by itself. The rows
  // below split it after the seventh entry: the array must hold at least seven, or begin() + 7
  // would run past the end.
  for (auto v : kAllButtonVariants) variants.push_back(button("Go", mv(v, Size::small, false)));
  // "Disabled" and "Dimmed" use the same style but get their look in different ways. The first is
  // passed to disabled(true); the second stays enabled and is only wrapped in mvDimmed. "Saving"
  // shows the busy label, switched on for good by its true argument.
  return ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
      {heading("Buttons"), button("Keep my protection on", MVButtonStyle::primary()),
       ui::HStack({.spacing = 10},
                  {button("Secondary", mv(MVButtonVariant::secondary, Size::medium, false)),
                   button("Disabled", mv(MVButtonVariant::primary, Size::medium, false), true),
                   ui::Button(MVBusyLabel(true, ui::Text("Saving")), [] {})
                       .buttonStyle(mv(MVButtonVariant::secondary, Size::medium, false))}),
       ui::HStack({.spacing = 6}, {variants.begin(), variants.begin() + 7}),
       ui::HStack({.spacing = 6}, {variants.begin() + 7, variants.end()}),
       ui::HStack(
           {.spacing = 10},
           {ui::Button(ui::Text("Continue"), [] {}).buttonStyle(MVAppleButtonStyle{}),
            mvDimmed(button("Dimmed", mv(MVButtonVariant::primary, Size::medium, false)), true)})});
}

ui::View pills() {
  using Hue = MVPill::Hue;
  std::vector<ui::View> regular;
  // The hues are listed by hand with their names, so a hue added to MVPill shows up here only once
  // it gets a pair of its own.
  const std::pair<Hue, const char*> hues[] = {{Hue::brand, "Brand"},     {Hue::leaf, "Leaf"},
                                              {Hue::sun, "Sun"},         {Hue::sky, "Sky"},
                                              {Hue::coral, "Coral"},     {Hue::neutral, "Neutral"},
                                              {Hue::outline, "Outline"}, {Hue::night, "Night"}};
  for (const auto& [hue, name] : hues) regular.push_back(MVPill{.text = name, .hue = hue});
  // The first row varies only the hue. The second combines the other options: large with a symbol,
  // large with the disclosure mark, and the default size with a symbol.
  return ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
      {heading("Pills"), ui::HStack({.spacing = 6}, regular),
       ui::HStack({.spacing = 6},
                  {MVPill{.text = "Strict",
                          .hue = Hue::night,
                          .systemImage = "lock.fill",
                          .size = MVPill::Size::large},
                   MVPill{.text = "Weekdays",
                          .hue = Hue::outline,
                          .size = MVPill::Size::large,
                          .disclosure = true},
                   MVPill{.text = "3 new", .hue = Hue::leaf, .systemImage = "checkmark"}})});
}

// A view struct and not a plain function, because its switches really move and their values live
// in the context's state between builds.
struct Switches {
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kOn{"on"};
    // This one value drives both the "On" switch and the "Block adult sites" toggle, so flipping
    // either moves the other. The "Off" switch has its own key and stays independent.
    auto on = ctx.state(kOn, true);
    static constexpr ui::StateKey<bool> kOff{"off"};
    auto off = ctx.state(kOff, false);
    // The two progress bars show an ordinary share and a tiny one. At 0.001 the fill falls back to
    // its smallest width, equal to the bar's height of 10.
    return ui::VStack(
        {.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
        {heading("Switches and progress"),
         ui::HStack({.spacing = 12}, {MVSwitch("On", on.binding()), MVSwitch("Off", off.binding()),
                                      MVProgressBar(0.62, MVColor::leaf, 10),
                                      MVProgressBar(0.001, MVColor::brand, 10)}),
         ui::Toggle(mvText(ui::Text("Block adult sites"), MVTextStyle::label)
                        .foregroundStyle(MVColor::text),
                    on.binding())
             .toggleStyle(MVToggleStyle{})});
  }
};

ui::View cards() {
  // Each card gets the same icon and text style, so that the cards differ by their look and not by
  // what they hold.
  auto content = [](const std::string& title) {
    return ui::HStack({.spacing = 12},
                      {MVIconTile{"moon.fill", MVIconTile::Hue::night},
                       mvText(ui::Text(title), MVTextStyle::label).foregroundStyle(MVColor::text)});
  };
  // The flat card holds two lines with a row divider between them, which shows the divider inside
  // a card. The last row sets icon tiles side by side, some with the default look and some solid
  // or as a badge.
  return ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
      {heading("Cards"),
       ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 10},
                  {MVCard{.look = MVCard::Look::standard, .content = content("Standard")},
                   MVCard{.look = MVCard::Look::selected, .content = content("Selected")}}),
       ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 10},
                  {MVCard{.look = MVCard::Look::flat,
                          .content = ui::VStack({.spacing = 10}, {content("Flat"), MVRowDivider(),
                                                                  content("Divided")})},
                   MVCard{.look = MVCard::Look::wash, .content = content("Wash")}}),
       ui::HStack({.spacing = 10},
                  {MVIconTile{"flame.fill", MVIconTile::Hue::leaf},
                   MVIconTile{"sun.max.fill", MVIconTile::Hue::sun, MVIconTile::Look::solid},
                   MVIconTile{"heart.fill", MVIconTile::Hue::coral, MVIconTile::Look::badge},
                   MVIconTile{"cloud.fill", MVIconTile::Hue::sky},
                   MVIconTile{"star.fill", MVIconTile::Hue::brand, MVIconTile::Look::badge}})});
}

ui::View protection() {
  using Mode = MVMainSwitch::Mode;
  // The action ignores the mode it is handed, so a press changes nothing in the level passed in
  // here. Of the three switches only the one that is on gets the alert.
  auto level = [](Mode mode, bool alert) {
    return MVMainSwitch(mode, alert, std::nullopt, std::nullopt, [](Mode) {});
  };
  return ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
      {heading("Protection"),
       ui::HStack({.spacing = 12}, {level(Mode::off, false), level(Mode::on, true)}),
       ui::HStack({.spacing = 12}, {level(Mode::strict, false), MVSOSChip("SOS", [] {}),
                                    MVSOSChip("Call my partner", [] {})})});
}

}  // namespace

// The frame takes all the room offered and holds the column at the top left. The background comes
// after it, so the page colour covers the whole sample and not just the column.
ui::View controlSheet() {
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 18},
                    {buttons(), pills(), Switches{}, protection(), cards()})
      .padding(16)
      .frame(ui::FlexFrame{.maxWidth = ui::infinity,
                           .maxHeight = ui::infinity,
                           .alignment = ui::Alignment::topLeading()})
      .background(ui::View(MVColor::page));
}

namespace {

// Fixes today, the range and the calendar, so the month looks the same whenever and wherever the
// sheet is drawn. Reading the clock or the local time zone would make two pictures of it differ.
struct Picker {
  ui::View body(ui::Context& ctx) const {
    const platform::Calendar utc = platform::Calendar::utc();
    // date() returns an optional that is read here without a test, so the parts given must form a
    // real date. The same holds for the other dates in this struct.
    const platform::Date today = *utc.date({2027, 3, 11, 9, 0, 0});
    static constexpr ui::StateKey<std::optional<platform::Date>> kValue{"value"};
    // The starting choice lies five days after today and inside the range; an empty optional would
    // show the picker with nothing chosen. Later picks go through the binding into this state.
    auto value = ctx.state(kValue, *utc.date({2027, 3, 16, 21, 0, 0}));
    return MVCalendar{
        .selection = value.binding(),
        .range = {*utc.date({2027, 3, 8, 0, 0, 0}), *utc.date({2027, 6, 30, 0, 0, 0})},
        .today = today,
        .calendar = {.calendar = utc, .firstWeekday = 2, .locale = "en_GB"},
        .words = {.previousMonth = "Previous month", .nextMonth = "Next month"}};
  }
};

}  // namespace

ui::View pageSheet() {
  // The first row is a button with the row style and the second a bare row, so both uses stand
  // together. One leads with an icon tile and the other with a quiet glyph.
  ui::View rows = ui::VStack(
      {.spacing = 0}, {ui::Button(MVRow{.icon = MVIconTile{"moon.fill", MVIconTile::Hue::night},
                                        .title = "Sleep window",
                                        .subtitle = "22:30 to 7:00",
                                        .trailing = MVRowValue("On")},
                                  [] {})
                           .buttonStyle(MVRowButtonStyle{.ticks = true}),
                       MVRowDivider(),
                       MVRow{.glyph = "lock.fill",
                             .glyphTone = MVRowGlyphTone::quiet,
                             .title = "Locked settings",
                             .trailing = MVChevron()}});
  // The card around the rows sets its padding to 0 and leaves the inset to mvRowBleedInset;
  // keeping both would push the rows in twice. The clear 44 by 44 view fills the bar's end slot
  // without drawing anything.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
                    {MVPageBar{.title = "Protection",
                               .sub = "On since Monday",
                               .end = ui::View(ui::Color::clear()).frame(44, 44)},
                     MVCard{.padding = 0, .content = mvRowBleedInset(rows, MVRowMetrics::inset)},
                     MVOfflineBanner{.text = "You're offline. New posts load when you're back.",
                                     .retry = "Retry"},
                     MVEmphasisText{"Open **Settings**, then tap **Allow** to finish.",
                                    MVTextStyle::body, MVColor::text2},
                     MVCard{.content = Picker{}}})
      .padding(16)
      .frame(ui::FlexFrame{.maxWidth = ui::infinity,
                           .maxHeight = ui::infinity,
                           .alignment = ui::Alignment::topLeading()})
      .background(ui::View(MVColor::page));
}

}  // namespace MarvaneDesign::look
