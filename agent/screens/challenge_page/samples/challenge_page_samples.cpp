/*
 * Builds the sample views of the challenge page: every function fills the page's parts with fixed
 * words and numbers, and samples() pairs each finished view with a name and a size. Buttons get
 * empty actions, so a tap changes nothing outside the part itself. The path and month samples
 * derive each day's state from its number through small helpers, while the others write their
 * states out by hand, often with an ordinary value next to an overlong or absent one. The samples
 * share no mutable state, just constants and helpers such as boardFace and stageWords.
 */
#include "agent/screens/challenge_page/samples/challenge_page_samples.hpp"

#include <string>
#include <utility>
#include <vector>

#include "agent/kit/challenge/parts/challenge_list_row.hpp"
#include "agent/kit/challenge/parts/challenge_main_key.hpp"
#include "agent/kit/challenge/parts/challenge_notes.hpp"
#include "agent/kit/challenge/parts/medal.hpp"
#include "agent/kit/challenge/parts/tint_icon_button.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/challenge_page/board_head.hpp"
#include "agent/screens/challenge_page/board_person_row.hpp"
#include "agent/screens/challenge_page/board_pinned.hpp"
#include "agent/screens/challenge_page/board_segment.hpp"
#include "agent/screens/challenge_page/board_skeleton_row.hpp"
#include "agent/screens/challenge_page/climb_chip.hpp"
#include "agent/screens/challenge_page/crowd_card.hpp"
#include "agent/screens/challenge_page/invite_card.hpp"
#include "agent/screens/challenge_page/moment_banner.hpp"
#include "agent/screens/challenge_page/month_card.hpp"
#include "agent/screens/challenge_page/month_key.hpp"
#include "agent/screens/challenge_page/named_field.hpp"
#include "agent/screens/challenge_page/offline_strip.hpp"
#include "agent/screens/challenge_page/page_tab.hpp"
#include "agent/screens/challenge_page/path_row.hpp"
#include "agent/screens/challenge_page/path_start.hpp"
#include "agent/screens/challenge_page/raised_press.hpp"
#include "agent/screens/challenge_page/roster_list_row.hpp"
#include "agent/screens/challenge_page/roster_retry.hpp"
#include "agent/screens/challenge_page/row_card.hpp"
#include "agent/screens/challenge_page/view_switch.hpp"
#include "agent/screens/challenge_page/wide_big_stat.hpp"
#include "agent/screens/challenge_page/wide_breath_ring.hpp"
#include "agent/screens/challenge_page/wide_challenge_head.hpp"
#include "agent/screens/challenge_page/wide_challenge_result.hpp"
#include "agent/screens/challenge_page/wide_challenge_status.hpp"
#include "agent/screens/challenge_page/wide_count_card.hpp"
#include "agent/screens/challenge_page/wide_count_stepper.hpp"
#include "agent/screens/challenge_page/wide_crossed_icon.hpp"
#include "agent/screens/challenge_page/wide_finish.hpp"
#include "agent/screens/challenge_page/wide_first_time.hpp"
#include "agent/screens/challenge_page/wide_hold_bar.hpp"
#include "agent/screens/challenge_page/wide_invited_row.hpp"
#include "agent/screens/challenge_page/wide_join_card.hpp"
#include "agent/screens/challenge_page/wide_key_hint.hpp"
#include "agent/screens/challenge_page/wide_leader_row.hpp"
#include "agent/screens/challenge_page/wide_leader_skeleton.hpp"
#include "agent/screens/challenge_page/wide_line_dots.hpp"
#include "agent/screens/challenge_page/wide_moment.hpp"
#include "agent/screens/challenge_page/wide_moment_words.hpp"
#include "agent/screens/challenge_page/wide_panel_header.hpp"
#include "agent/screens/challenge_page/wide_panel_link.hpp"
#include "agent/screens/challenge_page/wide_panel_note.hpp"
#include "agent/screens/challenge_page/wide_panel_notice.hpp"
#include "agent/screens/challenge_page/wide_problem.hpp"
#include "agent/screens/challenge_page/wide_reason_chip.hpp"
#include "agent/screens/challenge_page/wide_reason_row.hpp"
#include "agent/screens/challenge_page/wide_result_banner.hpp"
#include "agent/screens/challenge_page/wide_room_chip.hpp"
#include "agent/screens/challenge_page/wide_room_door.hpp"
#include "agent/screens/challenge_page/wide_rules_card.hpp"
#include "agent/screens/challenge_page/wide_stage.hpp"
#include "agent/screens/challenge_page/wide_stage_card.hpp"
#include "agent/screens/challenge_page/wide_stage_moment.hpp"
#include "agent/screens/challenge_page/wide_status_pill.hpp"
#include "agent/screens/challenge_page/wide_switch_title.hpp"
#include "agent/screens/challenge_page/wide_timer_chip.hpp"
#include "agent/screens/ember/ember_still.hpp"

namespace MarvaneChallengePage {

namespace {

using namespace MarvaneDesign;

// Serves both as the width each path row is given and as the sample's own width in samples(), so
// the rows fill the view exactly.
constexpr double kPathWidth = 390;
// The last day, which takes the finish look and role and has no line out. The start row spells out
// "Fourteen days" in its text, so a new number here needs new words there.
constexpr int kPathDays = 14;
// Splits the path into past and future. Keep it between 5 and 9: pathLook picks days 3 and 4 by
// number without asking whether they have passed, and a later today would turn landmark day 10
// clean.
constexpr int kPathToday = 6;

// The first match wins. The fourteen stones come out as clean for 1, 2 and 5, seed for 3, missed
// for 4, today for 6, ahead for 7 to 9 and 11 to 13, a landmark for 10 and the finish for 14.
MVStoneLook pathLook(int day) {
  if (day == kPathToday) return MVStoneLook::today;
  if (day == kPathDays) return MVStoneLook::finishAhead;
  if (day == 3) return MVStoneLook::seed;
  if (day == 4) return MVStoneLook::missed;
  // Has to stay below the tests for 3 and 4; above them it would claim both days, and the path
  // would show neither a seed nor a missed stone.
  if (day < kPathToday) return MVStoneLook::clean;
  return day == 10 ? MVStoneLook::aheadLandmark : MVStoneLook::ahead;
}

// Gives the look of the line that leaves a day's stone. Days 1, 2, 4 and 5 are passed, so the line
// after missed day 4 looks like any other walked one; day 3 has the seed line, and from today on
// the lines are ahead.
MVPathLineLook lineLook(int day) {
  if (day < kPathToday) return day == 3 ? MVPathLineLook::seed : MVPathLineLook::passed;
  return MVPathLineLook::ahead;
}

// The role follows from the day's place on the path, not from progress. Day 10 is written out
// here, in pathLook and in pathLabel, so moving the landmark means changing all three.
MVStoneRole pathRole(int day) {
  if (day == kPathDays) return MVStoneRole::finish;
  return day == 10 ? MVStoneRole::landmark : MVStoneRole::day;
}

// Four stones carry words: 1, 6, 10 and 14. The rest return no label at all, which is different
// from an empty one.
std::optional<std::string> pathLabel(int day) {
  if (day == 1) return "Day one";
  if (day == kPathToday) return "Today";
  if (day == 10) return "Halfway";
  if (day == kPathDays) return "Finish";
  return std::nullopt;
}

// Gathers what the helpers say about one day into a row. It expects a day from 1 to kPathDays; the
// ends of that range are where the lines stop.
ui::View pathRow(int day) {
  // The line into a stone takes the look of the day before, so it equals the line out of the row
  // above: stone 4 has lineLook(3), the seed line, coming in and lineLook(4), a passed one, going
  // out. Day 1 has nothing coming in and day 14 nothing going out.
  MVPathRow row{
      .day = day,
      .look = pathLook(day),
      .role = pathRole(day),
      .star = day == 2,
      .width = kPathWidth,
      .todayWord = "TODAY",
      .label = pathLabel(day),
      .labelSub = day == kPathToday ? std::optional<std::string>("Check in by 9 pm") : std::nullopt,
      .labelDone = day == 1,
      .description = "Day " + std::to_string(day),
      .lineIn = day > 1 ? std::optional(lineLook(day - 1)) : std::nullopt,
      .lineOut = day < kPathDays ? std::optional(lineLook(day)) : std::nullopt};
  // Set after the row is built, so that the other thirteen rows keep the field's default instead
  // of being handed a view.
  if (day == kPathToday) row.ember = ui::View(MarvaneEmber::MVEmberStill{});
  return row;
}

// Puts the start row above the stones of days 1 to 14, fifteen rows in all.
ui::View fortnightPath() {
  std::vector<ui::View> rows{MVPathStart{.eyebrow = "Start", .line = "Fourteen days, one a day"}};
  for (int day = 1; day <= kPathDays; ++day) rows.push_back(pathRow(day));
  // The spacing must stay 0: each row draws its own lines in and out, and a gap between rows would
  // cut the path. The scroll view lets the rows run past the sample's height.
  return ui::ScrollView(ui::VStack({.spacing = 0}, std::move(rows)))
      .background(ui::View(MVColor::page));
}

// Sorts the days of March into kinds of cell, first match first: 1 and 2 lie outside the
// challenge, 7 is a seed, 9 missed, 12 the best, 16 today. The remaining days from 3 to 15 are
// clean and 17 to 31 are ahead.
MVMonthCell marchCell(int day) {
  if (day < 3) return MVMonthCell::outside(day);
  if (day == 7) return MVMonthCell::seed(day);
  if (day == 9) return MVMonthCell::missed(day);
  if (day == 12) return MVMonthCell::best(day);
  // Works as "the rest before today" because 1, 2, 7, 9 and 12 have already returned; moved up, it
  // would swallow them.
  if (day < 16) return MVMonthCell::clean(day);
  if (day == 16) return MVMonthCell::today(day);
  // The second argument is true for day 30 alone; April's loop sets the same flag on its day 12.
  return MVMonthCell::ahead(day, day == 30);
}

// Shows a month in progress above one that has not begun, with the key to the looks between them.
// April is given neither a count nor a tone for it, so the card is drawn with its defaults.
ui::View monthCards() {
  std::vector<MVMonthCell> march;
  // Cells go in by day, from 1 to the month's length, and the card receives them as one flat list;
  // the weekday columns come from the separate lead.
  for (int day = 1; day <= 31; ++day) march.push_back(marchCell(day));
  std::vector<MVMonthCell> april;
  for (int day = 1; day <= 30; ++day) april.push_back(MVMonthCell::ahead(day, day == 12));
  const std::vector<std::string> week{"M", "T", "W", "T", "F", "S", "S"};
  // Turns a cell's number into its label, 9 into "Day 9"; both cards use it.
  auto spoken = [](int n) { return "Day " + std::to_string(n); };
  // April's lead follows from March's: March starts 5 places into the week and has 31 days, and (5
  // + 31) % 7 = 1. Changing March's lead or length means working out April's again.
  return ui::VStack(
             {.spacing = 16},
             {MVMonthCard{.title = "March",
                          .count = "12 clean",
                          .countTone = MVColor::leafInk,
                          .weekdays = week,
                          .lead = 5,
                          .cells = march,
                          .label = spoken},
              MVMonthKey{.items = {{MVStoneLook::clean, "Clean"},
                                   {MVStoneLook::seed, "Seed"},
                                   {MVStoneLook::missed, "Missed"},
                                   {MVStoneLook::today, "Today"}}},
              MVMonthCard{
                  .title = "April", .weekdays = week, .lead = 1, .cells = april, .label = spoken}})
      .padding(16)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MVColor::page));
}

// Collects the parts of the challenge list in one column, with their less common states among
// them: a title that wraps, a row without a second line, a main key that is loading and another
// that is disabled.
ui::View tabPieces() {
  // Builds a list row whose trailing view is a medal. The title and sub are taken by value and
  // moved on, since each is used once.
  auto row = [](std::string title, std::optional<std::string> sub, MVChallengeLeadTile tile,
                int rank) {
    // The explicit ui::View makes the lambda return a view rather than the row's own type. The
    // third row asks for rank 4, a medal beyond the three places for which MVRankMark uses one.
    return ui::View(MVChallengeListRow{.title = std::move(title),
                                       .sub = std::move(sub),
                                       .lead = tile,
                                       .trail = MVMedal{.rank = rank, .size = 28}});
  };
  // The first and third rules are identical, so the rules part must cope with repeated entries;
  // keying its rows by their text would make the two collide. The name field is bound to a
  // constant, so an edit has nowhere to be stored and its count stays the fixed "0 / 40".
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
             {MVChallengeTabBar{.title = "Challenges",
                                .actions = MVTintIconButton{.systemName = "plus",
                                                            .label = "New challenge",
                                                            .ink = MVColor::ink,
                                                            .tint = MVColor::brandTint,
                                                            .action = [] {}}},
              MVChallengeSectionHeader{.title = "Yours", .link = "See all", .onLink = [] {}},
              row("Thirty clean days", "Day 6 of 30",
                  MVChallengeLeadTile::golden(MVChallengeIcon::flag), 1),
              row("Evenings without the phone, a long title that wraps", "With 4 friends",
                  MVChallengeLeadTile::trophy(), 2),
              row("Start a challenge", std::nullopt, MVChallengeLeadTile::plus(), 4),
              MVChallengeRules{.rules = {{MVChallengeIcon::check, "One check-in a day"},
                                         {MVChallengeIcon::clock, "Check in before midnight"},
                                         {MVChallengeIcon::check, "One check-in a day"}}},
              MVChallengeNote{.icon = MVChallengeIcon::gift,
                              .text = "A seed keeps your run when a day slips.",
                              .glyph = 16,
                              .gap = 8,
                              .line = 1.35},
              MVNamedField{.label = "Name",
                           .hint = "Thirty clean days",
                           .text = ui::Binding<std::string>::constant(""),
                           .count = "0 / 40"},
              MVChallengeFound{.text = "Found it"},
              MVChallengeFailedLine{.text = "That code did not work.", .centered = false},
              MVChallengeFootLine{
                  .icon = MVChallengeIcon::warning, .text = "Ends tonight", .warning = true},
              MVChallengeMainKey{
                  .title = "Join", .loading = true, .loadingLabel = "Joining", .action = [] {}},
              MVChallengeMainKey{.title = "Join", .enabled = false, .action = [] {}}})
      .padding(16)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MVColor::page));
}

// Makes one figure of the status strip. Both the value and the ink may be absent and are passed on
// as absent, leaving the choice of what to draw to MVWideBigStat; the rank figure in wideHead
// lacks both.
ui::View wideStat(std::optional<std::string> value, std::string line, std::optional<ui::Color> ink,
                  MVChallengeIcon icon) {
  // The glyph stays in the quiet text3 colour whatever the ink is, so a coloured stat is marked by
  // the stat's own ink alone.
  return MVWideBigStat{
      .value = std::move(value),
      .line = std::move(line),
      .ink = ink,
      .lead = MVChallengeGlyph{.icon = icon, .size = 28, .stroke = 2.4, .color = MVColor::text3}};
}

// The head over the status strip, as the desktop page opens: at 900 the strip is one row, at
// 560 its pill goes under the stats.
ui::View wideHead(bool open, double width) {
  // The padding goes on before the width is capped, so the content gets 64 points less than
  // `width`: 836 of 900, or 496 of 560. `width` repeats the sample's width from samples(), and the
  // two have to agree for the page to fill its view. `open` does nothing but set the title's
  // switch state.
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 28},
             {MVWideChallengeHead{.kind = "Streak challenge",
                                  .kindGlyph = MVChallengeIcon::flag,
                                  .tile = MVChallengeLeadTile::trophy(),
                                  .title = MVWideSwitchTitle{.name = "Thirty clean days",
                                                             .label = "Switch challenge",
                                                             .open = open,
                                                             .action = [] {}},
                                  .trailing = MVTintIconButton{.systemName = "square.and.arrow.up",
                                                               .label = "Share",
                                                               .ink = MVColor::ink,
                                                               .tint = MVColor::brandTint,
                                                               .action = [] {}}},
              MVWideChallengeStatus{
                  .stats = {wideStat("12", "days clean", MVColor::leafInk, MVChallengeIcon::leaf),
                            wideStat("3", "seeds left", std::nullopt, MVChallengeIcon::sprout),
                            wideStat(std::nullopt, "rank", std::nullopt, MVChallengeIcon::medal)},
                  .trailing = MVWideStatusPill{.text = "On track",
                                               .tone = MVWideStatusPill::Tone::leaf,
                                               .icon = MVChallengeIcon::check}}})
      .padding(32)
      .frame(
          {.maxWidth = width, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading()})
      .background(ui::View(MVColor::page));
}

// Sets a full hold bar over a sparse one: the first has a second line and a glyph, the other
// leaves both at their defaults.
ui::View holdBars() {
  // The first bar's line says "two seconds" in words while the duration is the number 2 beside it.
  // Neither is derived from the other, so change them together.
  return ui::VStack({.spacing = 16}, {MVWideHoldBar{.title = "Hold to log the urge",
                                                    .line = "Hold for two seconds",
                                                    .holdingTitle = "Keep holding",
                                                    .actionLabel = "Log the urge",
                                                    .tone = MVWideHoldBar::Tone::urge,
                                                    .duration = 2,
                                                    .glyph = "hand.raised"},
                                      MVWideHoldBar{.title = "Hold to join",
                                                    .holdingTitle = "Joining",
                                                    .actionLabel = "Join the challenge",
                                                    .tone = MVWideHoldBar::Tone::brand,
                                                    .duration = 1.5}})
      .padding(24)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MVColor::page));
}

// Gives a stage its heading and line, for both stages() and stageMoment().
ui::View stageWords(std::string title, std::string line) {
  // A group rather than a stack, so no alignment or spacing is fixed here: one caller places the
  // words in a leading stage, the other in a centred one.
  return ui::Group({ui::Text(std::move(title))
                        .font(mvNumber(28, ui::TextStyle::title))
                        .foregroundStyle(MVColor::text),
                    ui::Text(std::move(line))
                        .font(mvFont(MVFace::nunitoBold, 15, ui::TextStyle::body))
                        .foregroundStyle(MVColor::text2)});
}

// The three stage looks side by side: a framed protection wash, the borderless glow, and the
// lilac stage with words.
ui::View stages() {
  // The wash given here chooses just the caption. The stage takes its own wash as a separate
  // argument, so each call below names the same value twice; if they differed, a paused stage
  // could read "Protected".
  auto shield = [](MVStageWash wash) {
    // The caption is laid over the bottom of a fixed 120 by 140 frame. A longer or shorter word
    // therefore leaves the picture's size alone, and the two shields stay level.
    return ui::View(
               MVChallengeGlyph{
                   .icon = MVChallengeIcon::shield, .size = 96, .stroke = 2, .color = MVColor::ink})
        .frame(120, 140)
        .overlay(ui::Text(wash == MVStageWash::on ? "Protected" : "Paused")
                     .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::headline))
                     .foregroundStyle(MVColor::text),
                 ui::Alignment::bottom());
  };
  // Of the sample's 960 points, the padding takes 48 and the two gaps 40, which leaves 872 for the
  // three stages to share.
  return ui::HStack(
             {.spacing = 20},
             {MVWideStage::protection(MVStageWash::on, {.framed = true}, shield(MVStageWash::on)),
              MVWideStage::protection(MVStageWash::paused, {.framed = false},
                                      shield(MVStageWash::paused)),
              MVWideStage::lilac(MVWideStage::Align::leading,
                                 stageWords("Day 12", "Twelve days in a row."))})
      .padding(24)
      .background(ui::View(MVColor::page));
}

// Joins a chip, a centred lilac stage and a main key into one moment.
ui::View stageMoment() {
  // No padding or frame is added here, unlike in most samples, so the moment itself decides how to
  // use the space. The card's height comes from MVWideStageMetrics rather than a number written
  // here, which keeps the sample in step when that measure changes.
  return ui::View(MVWideStageMoment{
                      .stage = MVWideStageCard{.chip = "New",
                                               .height = MVWideStageMetrics::stageHeight,
                                               .content = MVWideStage::lilac(
                                                   MVWideStage::Align::center,
                                                   stageWords("You joined",
                                                              "Thirty clean days starts today."))},
                      .foot = MVChallengeMainKey{.title = "Continue", .action = [] {}}})
      .background(ui::View(MVColor::page));
}

// The desktop page's information pieces: the invitation, the rules, a stepper at its top and
// the crossed-out picture.
ui::View wideInfo() {
  // The two steppers share the range 1 to 10. The first stands at its upper end with plusAtMax
  // set, the second at 3 with that flag left at its default, so the end state can be compared with
  // an ordinary one. The rules again hold the same entry twice, around one long enough to wrap;
  // its adjacent string literals are joined into a single sentence.
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 20},
             {MVWideInvitedRow{.title = "Maya invited you",
                               .line = "Join her thirty clean days; you start together tomorrow.",
                               .face = MVMedal{.rank = 1, .size = 52}},
              MVWideRulesCard{.rows = {{MVChallengeIcon::check, "One check-in a day"},
                                       {MVChallengeIcon::clock,
                                        "Check in before midnight, or the day counts as missed "
                                        "and your run starts again"},
                                       {MVChallengeIcon::check, "One check-in a day"}}},
              ui::HStack(
                  {.spacing = 24},
                  {MVWideCountStepper{.value = 10,
                                      .range = {1, 10},
                                      .plusAtMax = true,
                                      .fewerLabel = "Fewer",
                                      .moreLabel = "More"},
                   MVWideCountStepper{
                       .value = 3, .range = {1, 10}, .fewerLabel = "Fewer", .moreLabel = "More"}}),
              MVWideCrossedIcon{.title = "No challenge yet",
                                .line = "When you start or join one, its path shows here.",
                                .icon = MVChallengeGlyph{.icon = MVChallengeIcon::trophy,
                                                         .size = 96,
                                                         .stroke = 2,
                                                         .color = MVColor::ink}}})
      .padding(28)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MVColor::page));
}

// A moment on a roomy page (stage beside the words) or a compact one (stacked, centred).
ui::View moment(MVPageWidth width) {
  // The page width comes from the environment, not from the space available, so samples() has to
  // pair the two itself: regular with 1100 points and compact with 480. Both environment values
  // are set on the outside of the moment, where they reach the stage as well as the words and the
  // hold bar nested in the foot. The foot's stack is leading in both cases.
  return ui::View(MVWideMoment{
                      .stage = MVWideStage::lilac(MVWideStage::Align::center,
                                                  MVChallengeGlyph{.icon = MVChallengeIcon::trophy,
                                                                   .size = 120,
                                                                   .stroke = 1.8,
                                                                   .color = MVColor::ink}),
                      .words =
                          MVWideMomentWords{
                              .title = "Twelve days in a row",
                              .lines = {"You kept your word every day.", "Keep going."},
                              .foot = ui::VStack(
                                  {.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
                                  {MVWideHoldBar{.title = "Hold to celebrate",
                                                 .holdingTitle = "Keep holding",
                                                 .actionLabel = "Celebrate",
                                                 .tone = MVWideHoldBar::Tone::brand,
                                                 .duration = 1.5},
                                   MVWideKeyHint{.key = "or hold Return", .symbol = "return"}})}})
      .environment<mvPageWidth>(width)
      .environment<mvDrawsStill>(true)
      .background(ui::View(MVColor::page));
}

// The urge room's small pieces: chips and step dots, doors, a reason, the reason picker and
// the score card as it first shows, before its badge pops.
ui::View urgeRoom() {
  // The card is handed the number and this function separately, so the wording stays with the
  // caller; for its day, 12, the function gives "12 days".
  auto days = [](int d) { return std::to_string(d) + " days"; };
  // Several parts appear in two states: a running timer beside a released one, an open room chip
  // beside a locked one, and a chosen reason above an unchosen one with a long title. A timer's
  // text and fraction are separate fixed values, with neither worked out from the other. The
  // breath ring is held in a 200 by 200 frame, and the spacer in the chip row pushes the step dots
  // to the far end.
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
             {ui::HStack(
                  {.alignment = ui::VerticalAlignment::center(), .spacing = 24},
                  {ui::View(MVWideBreathRing{.fraction = 0.35,
                                             .scale = 0.9,
                                             .content = ui::Text("Breathe in")
                                                            .font(mvFont(MVFace::nunitoBlack, 17,
                                                                         ui::TextStyle::headline))
                                                            .foregroundStyle(MVColor::text)})
                       .frame(200, 200),
                   ui::VStack(
                       {.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
                       {MVWideTimerChip{.text = "4:12 left", .fraction = 0.3, .doneText = "Done"},
                        MVWideTimerChip{.text = "0:00 left",
                                        .released = true,
                                        .doneText = "You made it",
                                        .onDone = [] {}}})}),
              ui::HStack({.spacing = 10},
                         {MVWideRoomChip{.text = "Ten minutes"},
                          MVWideRoomChip{.text = "Locked until 9 pm", .locked = true}, ui::Spacer(),
                          MVWideLineDots{.count = 5, .on = 2}}),
              ui::HStack(
                  {.spacing = 12},
                  {MVWideRoomDoor{.systemImage = "moon", .label = "Rest", .action = [] {}},
                   MVWideRoomDoor{
                       .systemImage = "heart", .label = "Call a friend", .action = [] {}},
                   MVWideRoomDoor{.systemImage = "flame", .label = "Breathe", .action = [] {}}}),
              MVWideReasonRow{.systemImage = "moon", .title = "Tired and alone at night"},
              MVWideReasonChip{
                  .systemImage = "moon", .title = "Bored", .on = true, .action = [] {}},
              MVWideReasonChip{
                  .systemImage = "heart",
                  .title = "Lonely, and the evening is long with nothing planned for it",
                  .action = [] {}},
              MVWideCountCard{.beaten = 3,
                              .day = 12,
                              .beatenLabel = "Urges beaten",
                              .dayLabel = days,
                              .growing = "Growing for"}})
      .padding(24)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MVColor::page));
}

// The page's tabs, the chosen one raised and another caught mid-roll, over the view switch.
ui::View pageTabs() {
  // Builds a tab without views at either side. The figure doubles as the tab's label, so the
  // caller passes it once.
  auto pageTab = [](std::string big, std::string small, bool selected,
                    std::optional<MVPageTab::Roll> roll) {
    // `big` is copied into both fields and must not be moved in the first: the fields are
    // initialised in order, and `label` would then read a string already emptied or left
    // unspecified. `small` and `roll` are used once and can be moved.
    return ui::View(MVPageTab{.big = big,
                              .small = std::move(small),
                              .selected = selected,
                              .label = big,
                              .roll = std::move(roll),
                              .action = [] {},
                              .lead = ui::EmptyView(),
                              .trail = ui::EmptyView()});
  };
  // The middle tab shows 4 while its roll holds "3" and a progress of 0.5. Nothing here advances
  // that number, so the tab stays between the two figures for as long as the sample is shown.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
                    {ui::HStack({.spacing = 10},
                                {pageTab("12", "days clean", true, std::nullopt),
                                 pageTab("4", "friends", false, MVPageTab::Roll{"3", 0.5}),
                                 pageTab("#2", "on the board", false, std::nullopt)}),
                     MVViewSwitch{.months = false, .pathLabel = "Path", .monthsLabel = "Months"}})
      .padding(16)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MVColor::page));
}

// Stands in for a person's picture in the board and roster rows; the icon alone tells one face
// from another.
ui::View boardFace(MVChallengeIcon icon) {
  // A 22 point glyph in a 36 point circle leaves 7 points on each side. The fixed frame keeps the
  // names beside the faces aligned, whichever icon is used.
  return ui::View(MVChallengeGlyph{.icon = icon, .size = 22, .stroke = 2.4, .color = MVColor::ink})
      .frame(36, 36)
      .background(ui::fill(ui::Circle(), MVColor::brandTint));
}

// The page's board and cards: the offline strip, three board rows (the user's own in the
// middle, with the climb chip), the crowd, a row card, a moment's banner and the invite card.
ui::View boardAndCards() {
  // One flag, `you`, switches everything that sets the user's own row apart: the tag, the status
  // and its colour, the divider and the face. The rank is optional, though the three calls below
  // each give one.
  auto row = [](std::optional<int> rank, std::string name, bool you, std::string run) {
    // Passing no tag differs from passing an empty one, hence the optional in both branches;
    // without the explicit type the two would have no common type to settle on.
    return ui::View(
        MVBoardPersonRow{.rank = rank,
                         .name = std::move(name),
                         .youTag = you ? std::optional<std::string>("you") : std::nullopt,
                         .status = you ? "Up 3 places today" : "Day 12",
                         .statusTone = you ? MVColor::leafInk : MVColor::text3,
                         .run = std::move(run),
                         .you = you,
                         .divider = !you,
                         .face = boardFace(you ? MVChallengeIcon::star : MVChallengeIcon::users)});
  };
  // The numbers are written by hand and have to agree. The crowd's 18 standing, 2 seeds and 4
  // quiet add up to its "24 people", and the chip's 3 places match the "Up 3 places today" in the
  // row beneath it. The chip starts at the row's top trailing corner and is shifted 44 points
  // inward and 6 down. The banner is framed to the full width, since the column would otherwise
  // set it at the leading edge.
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
             {MVOfflineStrip{.text = "You're offline. Your check-in will send when you're back."},
              MVBoardHead{.title = "Board", .rule = "By days in a row"}, row(1, "Sam", false, "30"),
              ui::ZStack(ui::Alignment::topTrailing(),
                         {row(2, "Maya", true, "27"),
                          ui::View(MVClimbChip{.places = 3, .pop = 1}).offset(-44, 6)}),
              row(12, "A name long enough to be cut at the end of its line", false, "4"),
              MVCrowdCard{.title = "24 people",
                          .standing = 18,
                          .seeds = 2,
                          .quiet = 4,
                          .line = "Most are standing."},
              MVRowCard{.title = "How seeds work",
                        .sub = "Keep your run when a day slips",
                        .action = [] {}},
              ui::View(MVMomentBanner{.eyebrow = "day 12",
                                      .title = "Twelve in a row",
                                      .line = "You kept your word."})
                  .frame({.maxWidth = ui::infinity}),
              MVInviteCard{
                  .title = "Invite friends",
                  .right = "2 of 8",
                  .note = "Anyone with the code can join until the challenge starts.",
                  .code = ui::Text("K7Q-2MX")
                              .font(mvNumber(28, ui::TextStyle::title))
                              .foregroundStyle(MVColor::ink),
                  .action =
                      ui::Button(ui::Text("Share the code")
                                     .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::headline))
                                     .foregroundStyle(MVColor::text)
                                     .frame({.maxWidth = ui::infinity, .minHeight = 44}),
                                 [] {})
                          .buttonStyle(MVKeyPress{})}})
      .padding(16)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MVColor::page));
}

// How the desktop page reports an outcome: the result head of an ended challenge, the result
// banner and the problem block.
ui::View wideResults() {
  // Draws the picture for all three blocks at one size, 72, so that they differ by icon and not by
  // scale.
  auto art = [](MVChallengeIcon icon) {
    return ui::View(MVChallengeGlyph{.icon = icon, .size = 72, .stroke = 2, .color = MVColor::ink});
  };
  // Makes a short key as wide as its words plus 18 points on each side. The share key in
  // boardAndCards uses the same style but stretches to the full width.
  auto key = [](std::string title) {
    // The padding and the minimum height belong to the label, inside the style, so the key's face
    // is drawn around them. Outside it they would merely add empty space around a smaller key.
    return ui::Button(ui::Text(std::move(title))
                          .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::headline))
                          .foregroundStyle(MVColor::text)
                          .padding(ui::Edges::horizontal(), 18)
                          .frame({.minHeight = 44}),
                      [] {})
        .buttonStyle(MVKeyPress{});
  };
  // The three blocks take the same two things, a picture and a key, but name the key's slot
  // differently: `trailing`, `key` and `action`. Each one is a success, a summary or a failure, in
  // that order.
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 28},
             {MVWideChallengeResult{.title = "You did it",
                                    .line = "Thirty clean days, every one of them kept.",
                                    .art = art(MVChallengeIcon::trophy),
                                    .trailing = key("Share")},
              MVWideResultBanner{.title = "Challenge done",
                                 .line = "30 of 30 days",
                                 .art = art(MVChallengeIcon::medal),
                                 .key = key("See the board")},
              MVWideProblem{.title = "Can't load this challenge",
                            .line = "Check your connection, then try again. Your days are safe.",
                            .art = art(MVChallengeIcon::warning),
                            .action = key("Try again")}})
      .padding(32)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MVColor::page));
}

// The desktop finish block on its sun glow, the join card, and the first-time block.
ui::View wideFinishAndStart() {
  // The column sets no alignment of its own, unlike the leading one in wideResults. The Join key
  // is wrapped in a view so that it can be held to 140 by 60 beside the card's text, while the
  // first-time block gets its main key without a frame. The section header at the end has no link,
  // a case tabPieces does not show.
  return ui::VStack(
             {.spacing = 28},
             {MVWideFinish{.title = "Thirty clean days",
                           .line = "You kept every one of them.",
                           .glow = MVWideFinishGlow::sun,
                           .art = MVMedal{.rank = 1, .size = 72}},
              MVWideJoinCard{
                  .big = "Thirty clean days",
                  .small = "Starts tomorrow",
                  .smallDot = true,
                  .line = "Join and check in once a day; a seed keeps your run if one slips.",
                  .key = ui::View(MVChallengeMainKey{.title = "Join", .action = [] {}})
                             .frame(140, 60)},
              MVWideFirstTime{.title = "Your first challenge",
                              .line = "Pick a goal and keep it, one day at a time.",
                              .ember = MVChallengeGlyph{.icon = MVChallengeIcon::sprout,
                                                        .size = 120,
                                                        .stroke = 2,
                                                        .color = MVColor::ink},
                              .keys = MVChallengeMainKey{.title = "Start one", .action = [] {}},
                              .below = MVChallengeSectionHeader{.title = "Or join a friend's"}}})
      .padding(32)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MVColor::page));
}

// The urge room's side panel: its head, two leaders and a loading one, links, a note and a
// notice with its retry.
ui::View sidePanel() {
  // Makes a fresh face for each leader, a smaller relative of boardFace that uses the same icon
  // for both.
  auto face = [] {
    // A 16 point glyph in a 26 point circle leaves 5 points on each side.
    return ui::View(MVChallengeGlyph{.icon = MVChallengeIcon::users,
                                     .size = 16,
                                     .stroke = 2.4,
                                     .color = MVColor::ink})
        .frame(26, 26)
        .background(ui::fill(ui::Circle(), MVColor::brandTint));
  };
  // The sample is 320 points wide and the padding takes 40, so the rows have 280 to fit in; that
  // is what puts the long leader name and the second link's line under pressure. The links show
  // the two optional fields one at a time: the first has a badge and no line, the second a line
  // and no badge.
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 6},
             {MVWidePanelHeader{.title = "Your crew",
                                .line = "3 beat an urge today",
                                .picture = MVChallengeGlyph{.icon = MVChallengeIcon::shield,
                                                            .size = 26,
                                                            .stroke = 2.2,
                                                            .color = MVColor::ink}},
              MVWideLeaderRow{.name = "Maya", .line = "4 urges beaten", .face = face()},
              MVWideLeaderRow{
                  .name = "A name long enough to be cut", .line = "2 urges beaten", .face = face()},
              MVWideLeaderSkeleton{},
              MVWidePanelLink{
                  .glyph = "book", .title = "Why urges pass", .badge = "New", .action = [] {}},
              MVWidePanelLink{
                  .glyph = "heart",
                  .title = "Call someone",
                  .line = "A friend's voice is the quickest way through the worst minute.",
                  .action = [] {}},
              MVWidePanelNote{
                  .text = "Leaders are the people in your challenges who beat an urge today."},
              MVWidePanelNotice{
                  .line = "Couldn't load the leaders.", .retry = "Retry", .onRetry = [] {}}})
      .padding(20)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MVColor::page));
}

// The board as one raised card of segments (two rows and a loading one), the user's pinned
// row, and the roster with its retry line.
ui::View roster() {
  // Builds a row for anyone on the board. It sets neither the `you` flag nor a tag, so the pinned
  // row is marked as the user's by its name and the label of the part around it.
  auto person = [](std::optional<int> rank, std::string name, std::string run) {
    // The divider is left out for rank 1 alone. An absent rank compares as unequal to 1, so an
    // unranked person would get a divider, as ranks 2 and 12 do here.
    return ui::View(MVBoardPersonRow{.rank = rank,
                                     .name = std::move(name),
                                     .status = "Day 12",
                                     .statusTone = MVColor::text3,
                                     .run = std::move(run),
                                     .divider = rank != 1,
                                     .face = boardFace(MVChallengeIcon::users)});
  };
  // The spacing must be 0 for the three segments to meet as one card. The first and last of them
  // are flagged by hand, and the middle one has neither flag, so a segment added at either end
  // means moving a flag. The pinned row brings its own 16 points above and below, which part it
  // from the card and the roster. Sam's roster row ends the list, so it has no divider, and it has
  // no second line either.
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
             {mvBoardSegment(person(1, "Sam", "30"), {.first = true}),
              mvBoardSegment(person(2, "Maya", "27"), {}),
              mvBoardSegment(MVBoardSkeletonRow{.divider = true, .ranked = true}, {.last = true}),
              ui::View(MVBoardPinned{.label = "You, rank 12",
                                     .action = [] {},
                                     .content = person(12, "You", "4")})
                  .padding(ui::Edges::vertical(), 16),
              MVRosterListRow{.title = "Maya",
                              .sub = "Joined on day 3",
                              .divider = true,
                              .face = boardFace(MVChallengeIcon::star)},
              MVRosterListRow{.title = "Sam", .face = boardFace(MVChallengeIcon::users)},
              MVRosterRetry{
                  .text = "Couldn't load the rest.", .retry = "Try again", .action = [] {}}})
      .padding(16)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MVColor::page));
}

}  // namespace

// Lists every sample with its name, its size and the function that builds it. The builders above
// are local to this file, so a new one is drawn only once it has an entry here.
std::vector<ui::samples::SampleView> samples() {
  // Builders are passed along without being called. Those without parameters go in by name;
  // wideHead and moment need arguments, so small lambdas fix them. That lets one builder give two
  // samples, but wideHead's width is then written twice in its entry and must be changed in both
  // places.
  return {
      {"challenge-page-path", {kPathWidth, 1240}, fortnightPath},
      {"challenge-page-month-cards", {390, 760}, monthCards},
      {"challenge-page-tab-pieces", {390, 1000}, tabPieces},
      {"challenge-page-wide-head", {900, 300}, [] { return wideHead(false, 900); }},
      {"challenge-page-wide-head-stacked", {560, 380}, [] { return wideHead(true, 560); }},
      {"challenge-page-hold-bars", {480, 200}, holdBars},
      {"challenge-page-stages", {960, 360}, stages},
      {"challenge-page-stage-moment", {640, 520}, stageMoment},
      {"challenge-page-wide-info", {640, 860}, wideInfo},
      {"challenge-page-moment", {1100, 560}, [] { return moment(MVPageWidth::regular); }},
      {"challenge-page-moment-compact", {480, 860}, [] { return moment(MVPageWidth::compact); }},
      {"challenge-page-urge-room", {560, 780}, urgeRoom},
      {"challenge-page-tabs", {420, 180}, pageTabs},
      {"challenge-page-board-and-cards", {390, 880}, boardAndCards},
      {"challenge-page-wide-results", {900, 760}, wideResults},
      {"challenge-page-wide-finish-and-start", {900, 1000}, wideFinishAndStart},
      {"challenge-page-side-panel", {320, 640}, sidePanel},
      {"challenge-page-roster", {390, 640}, roster}};
}

}  // namespace MarvaneChallengePage
