/*
 * Supplies three sample pages that show the partner views with fixed English data. Each builder
 * fills its views with literals and passes them to onPage, which gives them a common scrolling
 * page; samples() lists the builders with a name and a size. Handlers are empty and bindings
 * constant, so pressing or typing in a sample changes nothing. The data is varied on purpose to
 * cover long text, an error and a missing value.
 */
#include "agent/screens/urge/samples/partner_samples.hpp"

#include <string>
#include <utility>
#include <vector>

#include "agent/core/string_table.hpp"
#include "agent/kit/design/art/stage_flame.hpp"
#include "agent/kit/design/controls/switch.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/urge/email_field.hpp"
#include "agent/screens/urge/partner_card.hpp"
#include "agent/screens/urge/partner_hero.hpp"
#include "agent/screens/urge/share_line.hpp"
#include "agent/screens/urge/skeleton_block.hpp"
#include "agent/screens/urge/talk_row.hpp"
#include "agent/screens/urge/unlock_row.hpp"
#include "agent/screens/urge/urge_words.hpp"
#include "agent/screens/urge/ward_card.hpp"

namespace MarvaneUrge::partner_samples {

namespace {

using namespace MarvaneDesign;

// Source of the copy and e-mail labels on the share line; the other words in these samples are
// literals.
const MarvaneCore::StringTable kEnglish;

// The 16-point padding is inside the scroll view, so it scrolls with the parts, while the page
// colour is outside and fills the frame even when the parts are short. The vector is taken by
// value and moved on into the column.
ui::View onPage(std::vector<ui::View> parts) {
  return ui::ScrollView(
             ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
                        std::move(parts))
                 .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
                 .padding(16))
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(ui::View(MVColor::page));
}

// The handler is an empty lambda rather than an unset one, and the button is enabled, so the
// sample shows its active look. The picture is 48 points in size, within the 56-point frame the
// hero gives it.
ui::View hero() {
  return onPage({MVPartnerHero{
      .title = "Pick a partner",
      .line = "Someone you trust, who hears when it gets hard and helps you unlock.",
      .points = {{"bell", "They hear when you log a slip"},
                 {"lock.open", "They can unlock your protection"},
                 {"heart", "Nothing else: no history, no sites"}},
      .button = "Choose a partner",
      .enabled = true,
      .onChoose = [] {},
      .ember = ui::View(MVStageFlame{.stage = MarvaneCore::EmberStage::glow, .size = 48}),
      .locked = ui::EmptyView()}});
}

ui::View partner() {
  // The long address is there to run out of width and show the cut in its middle. The switch is
  // bound to a constant true and so stays on, and the field shows an incomplete address together
  // with its error.
  return onPage(
      {MVPartnerCard{.face = {.letter = "S", .hue = 2, .size = 52},
                     .name = "Sam Okafor",
                     .email = "sam.okafor.with.a.long.address@mail.example.com",
                     .since = "Partners since 3 March",
                     .noteGlyph = "bell",
                     .note = "Sam hears when you log a slip, and gets the codes you ask for.",
                     .key = MVUnlockRow{.title = "Unlock with Sam",
                                        .line = "Sam gets a code by mail",
                                        .key = MVSwitch("Unlock with Sam",
                                                        ui::Binding<bool>::constant(true))}},
       MVShareLine{.text = "Join me on Marvane: https://marvane.example/i/8F3K-22QZ",
                   .shareLabel = "Share the invitation",
                   .copyLabel = UrgeWords::copy(kEnglish),
                   .mailLabel = UrgeWords::email(kEnglish)},
       MVEmailField{.label = "Partner's e-mail",
                    .text = ui::Binding<std::string>::constant("sam@example"),
                    .error = "That address is missing its ending, like .com",
                    .onSend = [] {}},
       MVTalkRow{.initial = "S", .title = "Talk to Sam", .line = "Last message yesterday"},
       MVSkeletonBlock{.height = 80}});
}

ui::View wards() {
  // Builds one ward card from the values that differ between the three; the rest is the same for
  // each.
  auto ward = [](const char* letter, int hue, const char* name, std::optional<int> days,
                 MVSeenTone tone, bool expanded) {
    // The words for `seen` follow from the tone, so the two cannot disagree: fresh gives "Seen
    // today", any other tone "Seen 9 days ago". The row for `open` is supplied to collapsed cards
    // as well, with `expanded` telling the card which state it is in.
    return ui::View(MVWardCard{.face = {.letter = letter, .hue = hue, .size = 44},
                               .name = name,
                               .since = "Since May",
                               .days = days,
                               .dayWord = "days",
                               .noStreak = "No streak yet",
                               .seen = tone == MVSeenTone::fresh ? "Seen today" : "Seen 9 days ago",
                               .seenTone = tone,
                               .counts = "3 urges beaten this week",
                               .expanded = expanded,
                               .onToggle = [] {},
                               .open = MVTalkRow{.initial = letter,
                                                 .title = "Send a note",
                                                 .line = "A word helps more than you think"}});
  };
  // The three cards cover an expanded one with a 12-day streak, a collapsed one with a long name
  // and a stale tone, and one with no day count, for which the `noStreak` words are supplied.
  return onPage({ward("J", 4, "Jo", 12, MVSeenTone::fresh, true),
                 ward("A", 1, "Alex Reinholt-Castellanos", 3, MVSeenTone::stale, false),
                 ward("M", 5, "Mia", std::nullopt, MVSeenTone::fresh, false)});
}

}  // namespace

// The builders are listed without being called, so making this list builds no views. The partner
// page has five parts and is given the tallest size, 840 points against 760.
std::vector<ui::samples::SampleView> samples() {
  return {
      {"urge-partner-hero", {390, 760}, hero},
      {"urge-partner-card", {390, 840}, partner},
      {"urge-partner-wards", {390, 760}, wards},
  };
}

}  // namespace MarvaneUrge::partner_samples
