/*
 * Builds fixed pictures of the settings components, filled with made-up English texts and numbers.
 * samples() pairs a name and a size with a function, so a view is built only when a caller runs
 * that function. The larger pictures mostly take the same path: small builders make the content,
 * section puts it in a titled card, column stacks the parts and page sets the columns side by side
 * on the page colour. Bindings are constant and handlers do nothing, so the states shown are the
 * ones written here.
 */
#include "agent/screens/settings/samples/settings_samples.hpp"

#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/controls/status_pieces.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/screens/settings/add_app_row.hpp"
#include "agent/screens/settings/app_limit_header.hpp"
#include "agent/screens/settings/app_limit_row.hpp"
#include "agent/screens/settings/app_limit_status.hpp"
#include "agent/screens/settings/app_list.hpp"
#include "agent/screens/settings/app_row.hpp"
#include "agent/screens/settings/brand_logos.hpp"
#include "agent/screens/settings/checklist_step.hpp"
#include "agent/screens/settings/chip.hpp"
#include "agent/screens/settings/choice_box.hpp"
#include "agent/screens/settings/coverage_row.hpp"
#include "agent/screens/settings/dawn_card.hpp"
#include "agent/screens/settings/day_stop.hpp"
#include "agent/screens/settings/footnote.hpp"
#include "agent/screens/settings/kept_app_icon.hpp"
#include "agent/screens/settings/key_code.hpp"
#include "agent/screens/settings/key_digits.hpp"
#include "agent/screens/settings/key_flash.hpp"
#include "agent/screens/settings/key_live_banner.hpp"
#include "agent/screens/settings/key_picks.hpp"
#include "agent/screens/settings/lock_countdown.hpp"
#include "agent/screens/settings/lock_date_row.hpp"
#include "agent/screens/settings/mic_key.hpp"
#include "agent/screens/settings/morning_lines.hpp"
#include "agent/screens/settings/night_shield.hpp"
#include "agent/screens/settings/option_row.hpp"
#include "agent/screens/settings/reminder_bubble.hpp"
#include "agent/screens/settings/row_remove.hpp"
#include "agent/screens/settings/rule_row.hpp"
#include "agent/screens/settings/said_strip.hpp"
#include "agent/screens/settings/settings_trail.hpp"
#include "agent/screens/settings/settings_words.hpp"
#include "agent/screens/settings/sleep_dial.hpp"
#include "agent/screens/settings/spoken_line.hpp"
#include "agent/screens/settings/step_row.hpp"
#include "agent/screens/settings/stepper_row.hpp"
#include "agent/screens/settings/time_card.hpp"
#include "agent/screens/settings/time_choices.hpp"
#include "agent/screens/settings/typing_field.hpp"
#include "agent/screens/settings/usage_meter.hpp"
#include "agent/screens/settings/usage_row.hpp"
#include "agent/screens/settings/usage_skeleton.hpp"
#include "agent/screens/settings/window_bar.hpp"

namespace MarvaneSettings {

namespace {

using namespace MarvaneDesign;

// The samples show the English words.
const MarvaneCore::StringTable kEnglish;

MVKeyLiveBanner::Words bannerWords() {
  return {.title = SettingsWords::newPasscode(kEnglish),
          .typeItTwice = SettingsWords::typeItTwice(kEnglish),
          .sealedNow = SettingsWords::sealedNow(kEnglish)};
}

// The label sits outside the card and is inset by 8, while the card pads its content by 16. Both
// arguments come by value and are moved on, so a caller that passes a named view, as controls()
// does, hands over a copy.
ui::View section(std::string title, ui::View content) {
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                    {MVSectionLabel(std::move(title)).padding(ui::Edges::horizontal(), 8),
                     MVCard{.look = MVCard::Look::flat,
                            .radius = 24,
                            .padding = 16,
                            .content = std::move(content)}});
}

ui::View column(std::vector<ui::View> parts) {
  // The frame asks for all the width and height on offer and pins the stack to the top, so a short
  // column doesn't float in the middle. A caller can wrap a second frame around it to fix the
  // width, as settingsPage() does with 420.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 20},
                    std::move(parts))
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()});
}

ui::View page(std::vector<ui::View> columns) {
  // Order matters here: the padding insets the columns, the frame then grows to the whole sample,
  // and the background comes last so it paints the margin and the empty space too. Placed before
  // the frame, the colour would stop at the columns' padded edge.
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 24}, std::move(columns))
      .padding(24)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::View(MVColor::page));
}

// Shows one rule per tone. The second title is long enough to need its cut in the middle and the
// third status long enough to wrap, which exercises both text rules of the row.
ui::View rules() {
  auto rule = [](std::string title, std::string line, MVRuleRow::Tone tone, const char* glyph,
                 bool on) {
    // A constant binding gives the switch a state to show with no storage behind it, and pressing
    // the bin calls an empty function.
    return ui::View(MVRuleRow{.title = std::move(title),
                              .line = std::move(line),
                              .tone = tone,
                              .glyph = glyph,
                              .isOn = ui::Binding<bool>::constant(on),
                              .switchLabel = "Block",
                              .removeLabel = "Remove",
                              .onRemove = [] {}});
  };
  return ui::VStack(
      {.spacing = 0},
      {rule("reddit.com", "Blocked all day", MVRuleRow::Tone::on, "globe", true), MVRowDivider(),
       rule("a-very-long-host-name.with.several.parts.example.com", "Paused until tomorrow",
            MVRuleRow::Tone::paused, "globe", false),
       MVRowDivider(),
       rule("casino", "Starts in 24 hours, once the waiting time is over", MVRuleRow::Tone::waiting,
            "magnifyingglass", true)});
}

// The first dial counts minutes from midnight and crosses it: 1350 is 22 * 60 + 30 and 405 is 6 *
// 60 + 45, so the night lasts 1440 - 1350 + 405 = 495 minutes. That is the 8 h 15 min typed in the
// centre; nothing computes it, so change the text and the label along with the numbers.
ui::View sleep() {
  // The second dial is the off state with a nearly full span: 60 + 23 * 60 = 1440, so it runs from
  // 01:00 to the end of the day, written as 1440 and not as 0. It sets no drag handlers.
  return ui::VStack(
      {.spacing = 12},
      {MVSleepDial{.from = 1350,
                   .to = 405,
                   .on = true,
                   .marks = {"00", "06", "12", "18"},
                   .label = "Sleep from 22:30 to 06:45",
                   .onDrag = [](int, int) {},
                   .onRelease = [](int, int) {},
                   .center = ui::VStack(
                       {.spacing = 2},
                       {ui::Text("8 h 15 min")
                            .font(mvFont(MVFace::fredokaSemiBold, 22, ui::TextStyle::title2))
                            .foregroundStyle(MVColor::text),
                        mvTextStyle(ui::Text("of sleep"), MVTextStyle::caption)
                            .foregroundStyle(MVColor::text3)})},
       ui::View(MVSleepDial{
           .from = 60,
           .to = 60 + 23 * 60,
           .on = false,
           .marks = {"00", "06", "12", "18"},
           .label = "Sleep, off",
           .center =
               mvTextStyle(ui::Text("Off"), MVTextStyle::label).foregroundStyle(MVColor::text3)})});
}

ui::View usage() {
  // Texts and bars are typed separately but agree: 48 + 22 + 10 = 80 minutes is the meter's 1 h 20
  // min, and 80 of 120 gives about 0.66. Each row's bar is near its share of those 80: 48 / 80 =
  // 0.6, 22 / 80 = 0.275 given as 0.3, and 10 / 80 = 0.125 given as 0.12. Changing one time means
  // changing the rest.
  return ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
      {MVUsageMeter{.overline = "Today",
                    .value = "1 h 20 min",
                    .line = "40 minutes left of 2 hours",
                    .fraction = 0.66},
       MVRowDivider(),
       MVUsageRow{.time = "48 min",
                  .fraction = 0.6,
                  .icon = MVBrandLogo{.brand = MVBrandLogo::Brand::youtube, .size = 32},
                  .name = ui::Text("YouTube")},
       MVUsageRow{.time = "22 min",
                  .fraction = 0.3,
                  .icon = MVBrandLogo{.brand = MVBrandLogo::Brand::instagram, .size = 30},
                  .name = ui::Text("Instagram, with a name long enough to be cut")},
       MVUsageRow{.time = "10 min",
                  .fraction = 0.12,
                  .icon = MVBrandLogo{.brand = MVBrandLogo::Brand::tiktok, .size = 30},
                  .name = ui::Text("TikTok")}});
}

ui::View checklist() {
  return ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
      {MVChecklistStep{.number = 1,
                       .title = "Choose your browser",
                       .answer = "Firefox",
                       .mark = MVChecklistStep::Mark::done,
                       .open = false,
                       .enabled = true,
                       .onTap = [] {},
                       .content = ui::EmptyView()},
       MVRowDivider(),
       MVChecklistStep{
           .number = 2,
           .title = "Add the extension",
           .answer = std::nullopt,
           .mark = MVChecklistStep::Mark::current,
           .open = true,
           .enabled = true,
           .onTap = [] {},
           .content = ui::VStack(
               {.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
               {MVSettingsTrail{.steps = {"Menu", "Add-ons and themes", "Marvane", "Allow"}},
                MVChoiceBox{.title = "In private windows too",
                            .line = "Recommended: nothing slips past",
                            .selected = true,
                            .action = [] {}},
                MVChoiceBox{.title = "Normal windows only",
                            .line = "Private windows stay closed",
                            .selected = false,
                            .action = [] {}}})},
       MVRowDivider(),
       MVChecklistStep{.number = 3,
                       .title = "Turn on the lock",
                       .answer = std::nullopt,
                       .mark = MVChecklistStep::Mark::todo,
                       .open = false,
                       .enabled = false,
                       .onTap = [] {},
                       .content = ui::EmptyView()}});
}

// Unlike in rules(), no dividers are placed between the rows. The last flag is set on Safari
// alone, the final row, even though a footnote follows it; a row added below must take the flag
// over.
ui::View coverage() {
  using Row = MVCoverageRow;
  // Each mark carries its own data: Opens and Unavailable take the words to show, Covered takes a
  // Boolean. The mark does not settle the opens flag: Firefox has an Opens mark with the flag off,
  // Chrome is covered with it on. The spoken text is set apart as well, since Covered is given no
  // words to read out.
  return ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
      {Row{.title = "Firefox",
           .line = "Add the extension to cover it",
           .mark = Row::Opens{"Set up"},
           .spoken = "Needs set-up",
           .opens = false,
           .featured = true,
           .last = false},
       Row{.title = "Chrome",
           .line = std::nullopt,
           .mark = Row::Covered{true},
           .spoken = "Covered",
           .opens = true,
           .featured = false,
           .last = false},
       Row{.title = "Edge",
           .line = std::nullopt,
           .mark = Row::Covered{false},
           .spoken = "Off",
           .opens = false,
           .featured = false,
           .last = false},
       Row{.title = "Tor Browser",
           .line = std::nullopt,
           .mark = Row::Unavailable{"Not possible"},
           .spoken = "Not possible",
           .opens = false,
           .featured = false,
           .last = false},
       Row{.title = "Safari",
           .line = std::nullopt,
           .mark = Row::Opens{"Open"},
           .spoken = "Opens",
           .opens = true,
           .featured = false,
           .last = true},
       ui::View(MVFootnote{.text = "Browsers we cannot cover are closed while protection is on.",
                           .systemImage = "info.circle"})
           .padding(ui::Edges::only(ui::Edge::top), 8)});
}

ui::View settingsPage() {
  // The first column is fixed at 420 and the second takes what remains: in the 960 wide sample
  // that is 960 - 2 * 24 - 24 - 420 = 468 points.
  return page({column({section("Sites and keywords", rules()), section("Usage", usage()),
                       section("Browsers", coverage())})
                   .frame(420, std::nullopt),
               column({section("Sleep", sleep()), section("Set up", checklist())})});
}

ui::View controls() {
  using Tone = MVAppLimitStatus::Tone;
  // Each status is a braced list: the words, the symbol name, then the tone. The first two are
  // both plain strings, so keep that order; swapped, the words would be taken for a symbol.
  auto limitRow = [](MVBrandLogo::Brand brand, std::string name, MVAppLimitStatus status) {
    return ui::View(MVAppLimitRow{.status = std::move(status),
                                  .icon = MVBrandLogo{.brand = brand, .size = 34},
                                  .name = ui::Text(std::move(name)),
                                  .trailing = MVChevron()});
  };
  // Five tones appear once each: blocked on the large header, and limit, allowed, open and unset
  // on the rows. The header's icon is 56 points, the rows' 34.
  ui::View apps = ui::VStack(
      {.spacing = 0},
      {MVAppLimitHeader{.status = {"Blocked all day", "nosign", Tone::blocked},
                        .icon = MVBrandLogo{.brand = MVBrandLogo::Brand::whatsapp, .size = 56},
                        .name = ui::Text("WhatsApp")},
       limitRow(MVBrandLogo::Brand::telegram, "Telegram", {"1 h a day", "hourglass", Tone::limit}),
       limitRow(MVBrandLogo::Brand::instagram, "Instagram",
                {"Always allowed", "checkmark", Tone::allowed}),
       limitRow(MVBrandLogo::Brand::youtube, "YouTube", {"Open now", "play.fill", Tone::open}),
       limitRow(MVBrandLogo::Brand::tiktok, "TikTok", {"No limit", "minus", Tone::unset})});
  // One row per state: past, chosen and idle. The countdown's 6 days are typed in, not worked out
  // from the chosen row's date.
  ui::View lock = ui::VStack({.spacing = 0}, {MVLockDateRow{.title = "One day",
                                                            .detail = "Tomorrow",
                                                            .state = MVLockDateRow::State::past,
                                                            .chevron = true,
                                                            .action = [] {}},
                                              MVLockDateRow{.title = "One week",
                                                            .detail = "Sat 26 Dec",
                                                            .state = MVLockDateRow::State::chosen,
                                                            .chevron = true,
                                                            .action = [] {}},
                                              MVLockDateRow{.title = "Pick a date",
                                                            .detail = std::nullopt,
                                                            .state = MVLockDateRow::State::idle,
                                                            .chevron = true,
                                                            .action = [] {}},
                                              MVLockCountdown{.value = "6", .unit = "days left"}});
  auto stepper = [](std::string title, std::string value, bool rests) {
    return MVStepperRow{.title = std::move(title),
                        .value = std::move(value),
                        .canLess = true,
                        .canMore = true,
                        .rests = rests,
                        .lessLabel = "Fewer",
                        .moreLabel = "More",
                        .onLess = [] {},
                        .onMore = [] {}};
  };
  // Sets the states of each control next to each other: steppers with rests off and on, an option
  // selected and one not, a step done and one still to do. The done step passes an empty view as
  // its action, the other a chip. The closing chips are selected, plain and disabled.
  ui::View setters =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 6},
                 {stepper("Minutes a day", "45", false), stepper("While resting", "30", true),
                  MVOptionRow{.title = "Strict",
                              .line = "No way around it",
                              .glyph = "lock.fill",
                              .selected = true,
                              .action = [] {}},
                  MVOptionRow{.title = "Gentle",
                              .line = "A pause before opening",
                              .glyph = "leaf",
                              .selected = false,
                              .action = [] {}},
                  MVStepRow{.number = 1,
                            .title = "Open the settings",
                            .line = "We take you to the right page.",
                            .done = true,
                            .action = ui::EmptyView()},
                  MVStepRow{.number = 2,
                            .title = "Allow the filter",
                            .line = std::nullopt,
                            .done = false,
                            .action = MVChip{.title = "Open",
                                             .selected = false,
                                             .enabled = true,
                                             .fillWidth = false,
                                             .action = [] {}}},
                  ui::HStack({.spacing = 8}, {MVChip{.title = "15 min",
                                                     .selected = true,
                                                     .enabled = true,
                                                     .fillWidth = false,
                                                     .action = [] {}},
                                              MVChip{.title = "30 min",
                                                     .selected = false,
                                                     .enabled = true,
                                                     .fillWidth = false,
                                                     .action = [] {}},
                                              MVChip{.title = "1 h",
                                                     .selected = false,
                                                     .enabled = false,
                                                     .fillWidth = false,
                                                     .action = [] {}}})});
  return page({column({section("Apps", apps), section("Lock", lock)}).frame(400, std::nullopt),
               column({section("Limits", setters)})});
}

ui::View passcodes() {
  // One state serves both banners. hidesAt is value-initialised, so no moment read from the clock
  // goes into it.
  const MarvaneCore::KeyLiveState live{.code = "739512", .hidesAt = {}};
  auto banner = [](ui::View v) {
    // Paints a rounded night-coloured field behind the banner, which would otherwise stand on the
    // page colour.
    return v.background(ui::fill(ui::RoundedRectangle(22), MVColor::night950));
  };
  // The same six digits fill both digit rows and both banners, so the pieces can be compared. The
  // digit rows differ in size and flag at once: large goes with false, medium with true.
  return page(
      {column({section("New passcode",
                       ui::VStack({.spacing = 16},
                                  {MVKeyDigits(makeKeyCode("739512"), MVKeyDigits::Size::large,
                                               false, SettingsWords::sealed(kEnglish)),
                                   MVKeyDigits(makeKeyCode("739512"), MVKeyDigits::Size::medium,
                                               true, SettingsWords::sealed(kEnglish))})),
               banner(MVKeyLiveBanner(live, false, bannerWords())),
               banner(MVKeyLiveBanner(live, true, bannerWords()))})
           .frame(460, std::nullopt),
       column({section(
                   "Rounds", ui::VStack(
                                 {.spacing = 16},
                                 {MVKeyFlash{.code = "4821", .round = 1, .rounds = 4},
                                  MVKeyPicks{.options = {"4821", "4812", "8421", "4821", "1284"},
                                             .pick =
                                                 [](const std::string& c) {
                                                   // The answer depends on the option's text alone, not
                                                   // its place. 4821 stands first and fourth in the
                                                   // list, so both come out right; 4812 is wrong, and
                                                   // 8421 and 1284 fall through to idle. The repeat
                                                   // shows what the picker does with equal options.
                                                   return c == "4821"   ? MVKeyPick::right
                                                          : c == "4812" ? MVKeyPick::wrong
                                                                        : MVKeyPick::idle;
                                                 },
                                             .onPick = [](const std::string&) {}}})),
               ui::View(MVUsageSkeleton(3, SettingsWords::loading(kEnglish)))})});
}

// The first list has three unsaid lines and a label for adding one; the second has a single said
// line and no add label, though its onAdd is still given.
ui::View morning() {
  // The spoken line has ten words but six states, so the words from the seventh, "this", onward
  // have none of their own. Of the six, the fourth is missing and the sixth dim. The first window
  // bar lies inside its scale, 390 to 480 within 300 to 720. The second gets both pairs backwards,
  // 600 to 500 and 700 to 300, to show the bar with reversed input.
  return page(
      {column({MVMorningLines{.lines = {"I choose a clear head today.", "I am kind to myself.",
                                        "One day at a time, and this day is mine."},
                              .said = false,
                              .addLabel = "Add a line",
                              .editLabel = [](int) { return "Edits the line"; },
                              .onEdit = [](int) {},
                              .onAdd = [] {}},
               MVMorningLines{.lines = {"I choose a clear head today."},
                              .said = true,
                              .addLabel = std::nullopt,
                              .editLabel = [](int) { return ""; },
                              .onEdit = [](int) {},
                              .onAdd = [] {}},
               MVSaidStrip{.line = "I am kind to myself."},
               MVTypingField{.text = ui::Binding<std::string>::constant(""),
                             .placeholder = "Or type the line",
                             .suggestions = false}})
           .frame(440, std::nullopt),
       column({MVSpokenLine{
                   .words = {"One", "day", "at", "a", "time,", "and", "this", "day", "is", "mine."},
                   .states = {MVWordState::heard, MVWordState::heard, MVWordState::heard,
                              MVWordState::missing, MVWordState::heard, MVWordState::dim},
                   .line = 2,
                   .lines = 3,
                   .passed = true},
               MVDawnCard{.content = ui::VStack(
                              {.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
                              {mvTextStyle(ui::Text("Morning window"), MVTextStyle::label)
                                   .foregroundStyle(MVColor::text),
                               MVWindowBar{.start = 390, .end = 480, .from = 300, .to = 720},
                               MVWindowBar{.start = 600, .end = 500, .from = 700, .to = 300}})},
               ui::HStack(
                   {.spacing = 40},
                   {MVMicKey{.listening = false, .level = 0, .label = "Listen", .action = [] {}},
                    MVMicKey{.listening = true, .level = 0.6, .label = "Stop", .action = [] {}}})
                   .padding(20)})});
}

ui::View sleepPieces() {
  // The parameters on and open stand side by side and are both Booleans, so a swapped pair still
  // compiles: the first sets the switch, the second unfolds the detail.
  auto stop = [](std::string time, std::string title, std::string line, const char* symbol,
                 MVPathPlace place, bool on, bool open, std::optional<std::string> note) {
    // The title is copied, not moved, because it fills both the title and the spoken label; fields
    // are initialised in the order written, so moving it into the first would leave the label a
    // moved-from string. The chosen 30 minutes is one of the presets, and all five presets lie
    // within 5 to 120.
    return ui::View(MVDayStop{
        .time = std::move(time),
        .title = title,
        .line = std::move(line),
        .note = std::move(note),
        .systemImage = symbol,
        .place = place,
        .isOn = ui::Binding<bool>::constant(on),
        .isOpen = open,
        .marked = false,
        .label = title,
        .hint = "Shows its days",
        .onTap = [] {},
        .mark = ui::EmptyView(),
        .detail = MVTimeChoices{.presets = {15, 30, 45, 60, 90},
                                .range = {5, 120},
                                .minute = ui::Binding<int>::constant(30),
                                .otherLabel = "Other",
                                .label = [](int m) { return std::to_string(m) + " min"; }}});
  };
  // The stops are stacked with no spacing, since a gap would break the rail that runs from one to
  // the next, and each place must match the stop's position: first, middle, last. The time cards
  // repeat the sleep dial's 22:30 and 06:45, one free and one locked. In the app list Messages has
  // a remove button and Phone has none.
  return page(
      {column(
           {ui::HStack({.spacing = 12}, {MVTimeCard{.end = MVTimeCard::End::bedtime,
                                                    .title = "Bedtime",
                                                    .time = "22:30",
                                                    .locked = false,
                                                    .action = [] {}},
                                         MVTimeCard{.end = MVTimeCard::End::wake,
                                                    .title = "Wake up",
                                                    .time = "06:45",
                                                    .locked = true,
                                                    .action = [] {}}}),
            MVAppList{.title = "Kept at night",
                      .foot = "Calls and messages from your favourites always come through, "
                              "whatever the time.",
                      .rows = ui::VStack(
                          {.spacing = 0},
                          {MVAppRow{.icon = MVKeptAppIcon{MVKeptAppIcon::App::phone},
                                    .name = ui::Text("Phone")},
                           MVRowDivider(),
                           MVAppRow{.icon = MVKeptAppIcon{MVKeptAppIcon::App::messages},
                                    .name = ui::Text("Messages"),
                                    .trailing = MVRowRemove{.label = "Remove", .action = [] {}}},
                           MVRowDivider(),
                           MVAddAppRow{.title = "Add an app", .locked = false, .action = [] {}},
                           MVAddAppRow{
                               .title = "Locked until morning", .locked = true, .action = [] {}}})},
            MVReminderBubble{.source = "MARVANE",
                             .title = "Time to wind down",
                             .line = "Bedtime is in 30 minutes. Put the screens away and get "
                                     "ready for a good night.",
                             .footnote = "Sent only on this Mac, with nothing of what you do."}})
           .frame(440, std::nullopt),
       column({section(
           "Reminders",
           ui::VStack({.spacing = 0},
                      {stop("07:30", "Morning lines", "Every day", "sun.max.fill",
                            MVPathPlace::first, true, false, std::nullopt),
                       stop("13:00", "Check in", "Weekdays", "leaf", MVPathPlace::middle, false,
                            false, "Paused while you travel"),
                       stop("22:00", "Wind down", "Every day", "moon.fill", MVPathPlace::last, true,
                            true, std::nullopt)}))})});
}

ui::View nightShield() {
  // The shield is returned bare, without page(), so nothing here puts the page colour behind it.
  // The 06:45 in its line is typed to match the wake time of the other samples.
  return MVNightShield{.title = "Time to rest",
                       .line = "Your Mac is asleep until 06:45.",
                       .primary = "Good night",
                       .secondary = "I need five minutes",
                       .onClose = [] {},
                       .art = ui::Symbol("moon.fill")
                                  .font(mvSystemFont(96, ui::FontWeight::bold))
                                  .foregroundStyle(MVColor::moon)};
}

// The rule row alone in each of its states, on the page's colour.
ui::View ruleRowAlone(MVRuleRow::Tone tone, std::string title, std::string line, bool on) {
  // The row brings its own 10 points above and below, so only the sides are padded here. At its
  // least, 72 points high, it leaves 24 of a 96 point sample free.
  return ui::View(MVRuleRow{.title = std::move(title),
                            .line = std::move(line),
                            .tone = tone,
                            .glyph = "globe",
                            .isOn = ui::Binding<bool>::constant(on),
                            .switchLabel = "Block",
                            .removeLabel = "Remove",
                            .onRemove = [] {}})
      .padding(ui::Edges::horizontal(), 16)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::View(MVColor::page));
}

}  // namespace

// Sizes are picked by hand and nothing here measures the content, so a section or row added to a
// builder may need a taller entry. The first six entries show whole groups, the last four a single
// rule row, whose builder takes arguments and is therefore wrapped in a lambda without captures.
std::vector<ui::samples::SampleView> samples() {
  return {
      {"settings-page", {960, 1240}, settingsPage},
      {"settings-controls", {900, 900}, controls},
      {"settings-passcodes", {980, 900}, passcodes},
      {"settings-morning", {960, 820}, morning},
      {"settings-sleep", {1000, 980}, sleepPieces},
      {"settings-night", {480, 640}, nightShield},
      {"settings-rule-row-on",
       {400, 96},
       [] { return ruleRowAlone(MVRuleRow::Tone::on, "reddit.com", "Blocked all day", true); }},
      {"settings-rule-row-paused",
       {400, 96},
       [] {
         // The row doesn't derive its tone from the switch, so a paused rule is given both the
         // tone and the off state.
         return ruleRowAlone(MVRuleRow::Tone::paused, "reddit.com", "Paused until tomorrow", false);
       }},
      {"settings-rule-row-waiting",
       {400, 112},
       [] {
         // The switch is on although the rule has not started, so the warm tone and the words
         // carry the wait. The status is long enough to wrap, hence 112 points of height against
         // 96 for the other rows.
         return ruleRowAlone(MVRuleRow::Tone::waiting, "casino",
                             "Starts in 24 hours, once the waiting time is over", true);
       }},
      {"settings-rule-row-long-title",
       {400, 96},
       [] {
         // Of 400 points, 32 go to the side padding and more to the tile, the bin, the switch and
         // three gaps, so this title can't fit on its one line and is cut in the middle, keeping
         // both ends.
         return ruleRowAlone(MVRuleRow::Tone::on,
                             "a-very-long-host-name.with.several.parts.example.com",
                             "Blocked all day", true);
       }},
  };
}

}  // namespace MarvaneSettings
