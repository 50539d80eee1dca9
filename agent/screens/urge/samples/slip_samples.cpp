/*
 * Builds four fixed sample pages: the cards shown after a slip, the slip tracker in a phone and a
 * wide layout, and the undo toasts. samples() pairs an id and a size with a builder function, so a
 * page is put together when a caller runs its builder and not before. The builders fill the cards
 * with literal values and hand them to onPage, except the wide tracker, which lays out its own
 * row. Both trackers share calendar() and entry(), so the dates written on the entries have to
 * agree with the days that march() marks. The action callbacks are empty lambdas and change no
 * data.
 */
#include "agent/screens/urge/samples/slip_samples.hpp"

#include <string>
#include <utility>
#include <vector>

#include "agent/core/ember_stage.hpp"
#include "agent/kit/design/art/stage_flame.hpp"
#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/urge/fact_card.hpp"
#include "agent/screens/urge/fact_row.hpp"
#include "agent/screens/urge/fix_card.hpp"
#include "agent/screens/urge/goal_card.hpp"
#include "agent/screens/urge/slip_calendar.hpp"
#include "agent/screens/urge/slip_entry.hpp"
#include "agent/screens/urge/slip_gap.hpp"
#include "agent/screens/urge/spark_burst.hpp"
#include "agent/screens/urge/stat_card.hpp"
#include "agent/screens/urge/streak_shelf.hpp"
#include "agent/screens/urge/swap_side.hpp"
#include "agent/screens/urge/undo_toast.hpp"
#include "platform/core/date.hpp"

namespace MarvaneUrge::slip_samples {

namespace {

using namespace MarvaneDesign;
using MarvaneCore::EmberStage;

// A scrolling column, as the slip flow and the tracker show their cards: each card takes its
// own height.
ui::View onPage(std::vector<ui::View> parts, double spacing = 14) {
  // The inner frame stretches the column to the full width before the padding goes on, so short
  // cards still start at the leading edge. The outer frame fills the page, so the background
  // covers all of it even when the cards end early.
  return ui::ScrollView(
             ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = spacing},
                        std::move(parts))
                 .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
                 .padding(16))
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::View(MVColor::page));
}

ui::View streakShelf() {
  // Each streak pairs a length in days with a flag, which is set just for the 0-day streak that
  // the description calls new. The description repeats the lengths by hand, so a change to the
  // streaks needs the same change there.
  return MVStreakShelf{.title = "Your streaks",
                       .streaks = {{23, false}, {9, false}, {41, false}, {0, true}},
                       .newLabel = "NEW",
                       .dayLabel = [](int d) { return std::to_string(d) + " days"; },
                       .description = "Your streaks: 23, 9 and 41 days, and a new one today.",
                       .avatar = ui::View(MVStageFlame{.stage = EmberStage::glow, .size = 96})};
}

ui::View swapRow() {
  // The burst is laid over the second side alone, as an overlay, so it takes no room of its own in
  // the row. The row fixes its height at 72 and leaves its width open.
  return ui::HStack({.spacing = 8}, {ui::View(MVSwapSide{.big = "Scrolling",
                                                         .small = "in bed at 23:00",
                                                         .stage = EmberStage::spark}),
                                     ui::View(MVSwapSide{.big = "A walk",
                                                         .small = "round the block, then sleep",
                                                         .stage = EmberStage::glow,
                                                         .after = true})
                                         .overlay(MVSparkBurst{.trigger = 0, .radius = 40})})
      .frame(std::nullopt, 72);
}

// The cards a person meets after a slip, top to bottom.
ui::View slipFlow() {
  // The two fix cards show both states of one control: the first has isOn false, the second isOn
  // true, and both carry the doneLine. The goal card's progress and line must agree by hand: 3 of
  // 7 days are done, which leaves the 4 more days it names.
  return onPage({streakShelf(),
                 MVFactCard{.title = "A slip is one day",
                            .line = "Your 23 days still count. Duvaz keeps them.",
                            .systemImage = "leaf.fill"},
                 ui::HStack({.spacing = 10}, {ui::View(MVStatCard{.value = "23",
                                                                  .label = "days, your longest",
                                                                  .systemImage = "flame.fill",
                                                                  .hue = MVIconTile::Hue::leaf}),
                                              ui::View(MVStatCard{.value = "11 p.m.",
                                                                  .label = "when most slips come",
                                                                  .systemImage = "moon.fill",
                                                                  .hue = MVIconTile::Hue::night})}),
                 MVFactRow{.title = "Tired nights",
                           .line = "Three of your last four slips came after a long day.",
                           .systemImage = "moon.fill",
                           .hue = MVIconTile::Hue::night},
                 swapRow(),
                 MVFixCard{.because = "Late nights",
                           .becauseImage = "moon.fill",
                           .title = "Lock the phone at 23:00",
                           .line = "Sleep mode keeps browsers closed until morning.",
                           .isOn = false,
                           .doneLine = "Sleep mode is on",
                           .onTurnOn = [] {}},
                 MVFixCard{.because = "Alone at home",
                           .becauseImage = "person.fill",
                           .title = "Tell Sam when it starts",
                           .line = "A message is often enough.",
                           .isOn = true,
                           .doneLine = "Sam will hear from you",
                           .onTurnOn = [] {}},
                 MVGoalCard{.title = "Reach a glow",
                            .stageName = "Glow",
                            .stage = EmberStage::glow,
                            .progress = 3.0 / 7,
                            .line = "4 more days to the next stage"}});
}

// Gives each day an id equal to its number, which is what lets `picked = 11` in calendar() mean 11
// March. Days 3, 11 and 12 are slips, day 19 is today, and days 20 to 31 are dimmed because they
// come after it.
std::vector<MVSlipCalendar::Day> march() {
  std::vector<MVSlipCalendar::Day> days;
  for (int d = 1; d <= 31; ++d)
    days.push_back({.id = d,
                    .number = std::to_string(d),
                    .slip = d == 3 || d == 11 || d == 12,
                    .today = d == 19,
                    .dimmed = d > 19});
  return days;
}

// The lead is the count of blank cells before day 1. 1 March 2026 is a Sunday, the last column of
// a week that starts on Monday, so six cells come first. Another month needs its title, lead and
// days changed together. The picked day is one of the slips, and one arrow is on while the other
// is off, so both states can be seen.
ui::View calendar() {
  return MVSlipCalendar{.title = "March 2026",
                        .weekdays = {"M", "T", "W", "T", "F", "S", "S"},
                        .lead = 6,
                        .days = march(),
                        .back = true,
                        .forward = false,
                        .backLabel = "Previous month",
                        .forwardLabel = "Next month",
                        .slipLabel = "Slip",
                        .todayLabel = "Today",
                        .picked = 11,
                        .onPick = [](int) {},
                        .onBack = [] {},
                        .onForward = [] {}};
}

// The flags above and below follow the entry's place in the list: callers pass above as false for
// the first entry and below as false for the last.
ui::View entry(MVSlipEntry::Look look, const char* date, bool above, bool below, bool blocks) {
  MVSlipEntry e{.date = date,
                .time = "23:40",
                .above = above,
                .below = below,
                .editLabel = "Edit",
                .deleteLabel = "Delete",
                .look = look,
                .onPick = [] {},
                .onEdit = [] {},
                .onDelete = [] {}};
  // Trigger and notes stay unset unless asked for, so one list can show entries with and without
  // them.
  if (blocks) {
    e.trigger = MVSlipEntry::Block{"Trigger", "Tired after a long shift"};
    e.notes = MVSlipEntry::Block{"Notes", "Phone in bed again. Charger goes in the kitchen."};
  }
  return e;
}

ui::View trackerPhone() {
  using Look = MVSlipEntry::Look;
  // Entries run from newest to oldest with a gap between neighbours, and each gap's text is the
  // difference of the two dates: 12 - 11 = 1 day and 11 - 3 = 8 days. The inner stack has no
  // spacing, so entries and gaps touch, while the page's spacing of 20 parts the list from the
  // calendar.
  return onPage({calendar(), ui::VStack({.spacing = 0},
                                        {entry(Look::phone(), "Thu 12 March", false, true, true),
                                         MVSlipGap{.text = "1 day clean"},
                                         entry(Look::phone(), "Wed 11 March", true, true, false),
                                         MVSlipGap{.text = "8 days clean"},
                                         entry(Look::phone(), "Tue 3 March", true, false, true)})},
                20);
}

ui::View trackerWide() {
  using Look = MVSlipEntry::Look;
  // Here the calendar keeps a fixed width of 360 beside the list, and nothing scrolls. Look::wide
  // is given true just for 11 March, the day calendar() has picked, so the two have to be changed
  // together.
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 20},
                    {ui::View(calendar()).frame(360, std::nullopt),
                     ui::VStack({.spacing = 0},
                                {entry(Look::wide(false), "Thu 12 March", false, true, true),
                                 MVSlipGap{.text = "1 day clean"},
                                 entry(Look::wide(true), "Wed 11 March", true, true, false),
                                 MVSlipGap{.text = "8 days clean"},
                                 entry(Look::wide(false), "Tue 3 March", true, false, true)})})
      .padding(24)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::View(MVColor::page));
}

// The toast in its three moments: full, part way and over; and the inbox's own face. A sample
// has no clock: its timelines show the start of the epoch.
ui::View toasts() {
  // This has to be the instant the timelines show, or the time left in a toast would not match its
  // sample.
  const platform::Date now{};
  // The end lies `left` after now, so the share still to run is left / total. With a total of 5, a
  // left of 2.5 is half, 0 is used up, and 8 is more than the whole, which gives the full toast.
  auto toast = [now](const char* text, double left, double total) {
    return ui::View(MVUndoToast{.text = text,
                                .actionLabel = "Undo",
                                .until = now.adding(left),
                                .total = total,
                                .onUndo = [] {}});
  };
  // The toast that is over also carries the long text, so one sample covers both cases. The last
  // item comes from inboxLook, which is given a 5 but no end time.
  return onPage({toast("Slip logged", 8, 5), toast("Slip logged", 2.5, 5),
                 toast("Slip logged. It is one day in a long road, and the road goes on.", 0, 5),
                 MVUndoToast::inboxLook("Reminder deleted", "Undo", 5, [] {})},
                18);
}

}  // namespace

std::vector<ui::samples::SampleView> samples() {
  // Sizes are width, then height. The phone pages and the toasts share a width of 390 and differ
  // in height with the length of their content, while the wide tracker gets 1000.
  return {
      {"urge-slip-flow", {390, 1500}, slipFlow},
      {"urge-slip-tracker-phone", {390, 1200}, trackerPhone},
      {"urge-slip-tracker-wide", {1000, 820}, trackerWide},
      {"urge-undo-toasts", {390, 420}, toasts},
  };
}

}  // namespace MarvaneUrge::slip_samples
