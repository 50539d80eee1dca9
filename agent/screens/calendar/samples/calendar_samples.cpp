/*
 * Builds the calendar's views from fixed data and lists them as named samples, each with a size
 * and a function that makes the view. The makers fill in a view's fields, sharing builders such as
 * strip, nightBand and streakMarks, and page() puts the result on a common padded background.
 * Callbacks are empty or absent, so input changes no sample data. The captions are mostly written
 * by hand and must be edited together with the minutes and days they describe. One sample also has
 * a settle step that presses a grip after the view is made.
 */
#include "agent/screens/calendar/samples/calendar_samples.hpp"

#include <string>
#include <utility>
#include <vector>

#include "agent/core/string_table.hpp"
#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/screens/calendar/calendar_words.hpp"
#include "agent/screens/calendar/day_bar.hpp"
#include "agent/screens/calendar/day_path.hpp"
#include "agent/screens/calendar/day_step.hpp"
#include "agent/screens/calendar/day_strip.hpp"
#include "agent/screens/calendar/month_ribbon.hpp"
#include "agent/screens/calendar/month_tiles.hpp"
#include "agent/screens/calendar/night_band.hpp"
#include "agent/screens/calendar/path_flight.hpp"
#include "agent/screens/calendar/schedule_card.hpp"
#include "agent/screens/calendar/streak_path.hpp"
#include "agent/screens/calendar/streak_pill.hpp"
#include "agent/screens/calendar/time_button.hpp"
#include "agent/screens/calendar/time_picker.hpp"
#include "agent/screens/calendar/time_row.hpp"
#include "agent/ui/input.hpp"

namespace MarvaneCalendar {

namespace {

using namespace MarvaneDesign;

// Lives at namespace scope, so callbacks such as the strip's gripLabel can read it without
// capturing it or worrying about its lifetime.
const MarvaneCore::StringTable kSampleWords;

// Splits a minute count into hours and minutes and pads both to two digits: 430 is 7 and 10, so
// "07:10". It doesn't wrap, so 1440 reads "24:00". Minutes are expected to be 0 or more.
std::string sampleClock(int minute) {
  const int h = minute / 60, m = minute % 60;
  return (h < 10 ? "0" : "") + std::to_string(h) + ":" + (m < 10 ? "0" : "") + std::to_string(m);
}

// The padding takes 24 points on each side, so content is 48 points narrower than its sample: a
// sample 960 wide leaves 912. pressFirstEnd, flightAt and the sizes in samples() count on that
// number.
ui::View page(ui::View content) {
  // The page's colour under the content rather than as its background, so that the pointer
  // reaches the content's grips through the frame around them.
  return ui::ZStack(ui::Alignment::topLeading(),
                    {ui::View(MVColor::page),
                     content.padding(24).frame({.maxWidth = ui::infinity,
                                                .maxHeight = ui::infinity,
                                                .alignment = ui::Alignment::topLeading()})});
}

// The labels are fixed text and don't follow the windows passed in; "9:00 to 12:00" describes the
// first window of restStrip. The current time is minute 860, or 14:20.
MVWideDayStrip strip(std::vector<MVDaySpan> windows, bool restsInside) {
  return {.windows = std::move(windows),
          .restsInside = restsInside,
          .labels = {"Rest time", "9:00 to 12:00"},
          .marks = {"00:00", "06:00", "12:00", "18:00", "24:00"},
          .now = 14 * 60 + 20,
          .nowLabel = CalendarWords::now(kSampleWords),
          .gripLabel = [](std::size_t i,
                          bool start) { return CalendarWords::gripLabel(kSampleWords, i, start); },
          .gripValue = sampleClock,
          .onHover = [](std::optional<std::size_t>) {},
          .onTapEmpty = [](int) {},
          .onChange = [](std::size_t, MVDaySpan) {}};
}

// The first window is 9:00 to 12:00. The second starts at 22:00 and ends at 6:00, so its end is
// smaller than its start and it crosses midnight. pressFirstEnd relies on the first window ending
// at 720.
ui::View restStrip() { return page(ui::View(strip({{540, 720}, {1320, 360}}, true))); }

// Passes false for restsInside and adds what restStrip lacks: a legend and a highlighted window.
// Both windows lie within one day.
ui::View openStrip() {
  MVWideDayStrip s = strip({{480, 720}, {780, 1020}}, false);
  s.legend = MVWideDayStrip::Legend{.rests = CalendarWords::rest(kSampleWords),
                                    .open = CalendarWords::open(kSampleWords),
                                    .total = "10 h rest"};
  s.highlighted = 1;
  return page(ui::View(s));
}

ui::View dayBars() {
  auto bar = [](MVWideDayBar::Fill fill, std::optional<int> now) {
    return ui::View(MVWideDayBar{.fill = std::move(fill), .now = now, .height = 8});
  };
  // The values sit at the edges of what a bar can show. In 592 points of width, five minutes (600
  // to 605) is about 2 points and a used share of 0.001 is about 0.6. The now values 0 and 1439
  // are the first and last minutes of the day.
  return page(ui::VStack(
      {.spacing = 20},
      {bar(MVWideDayBar::Rests{MVDaySpan(1320, 420).ranges()}, 600),
       bar(MVWideDayBar::Rests{{MVClosedRange(600, 605), MVClosedRange(900, 1080)}}, std::nullopt),
       bar(MVWideDayBar::Used{0.42}, 0), bar(MVWideDayBar::Used{0.001}, std::nullopt),
       bar(MVWideDayBar::Unknown{}, 1439)}));
}

// Shared by both night samples; offNoonNight changes the result afterwards. Only the two ends and
// the current time vary, and nullopt for now means there is no current time to show.
MVWideNightBand nightBand(int from, int to, std::optional<int> now) {
  return {.from = from,
          .to = to,
          .on = true,
          .marks = {"12:00", "18:00", "00:00", "06:00", "12:00"},
          .now = now,
          .nowLabel = CalendarWords::now(kSampleWords),
          .label = "Sleep",
          .bedtimeLabel = CalendarWords::bedtime(kSampleWords),
          .wakeLabel = CalendarWords::wake(kSampleWords),
          .value = sampleClock,
          .onDrag = [](int, int) {},
          .onRelease = [](int, int) {},
          .sleeper = ui::Symbol("moon.stars.fill")
                         .font(mvSystemFont(64, ui::FontWeight::bold))
                         .foregroundStyle(MVColor::brand)};
}

// Bedtime 22:00 and wake 7:00 are band offsets 600 and 1140, so the night is one unbroken stretch,
// and 23:10 falls inside it.
ui::View wideNight() { return page(ui::View(nightBand(1320, 420, 23 * 60 + 10))); }

ui::View offNoonNight() {
  // A sleep from 10:00 to 14:00 runs over the noon where the band begins and ends. Bedtime is at
  // offset 1320 and wake at 120, so the fill splits into 1320 to 1440 and 0 to 120. The current
  // time, 720, is that noon itself.
  MVWideNightBand band = nightBand(600, 840, 720);
  band.on = false;
  // Removing both callbacks leaves this band, which is also off, with nothing to report a drag to.
  band.onDrag = nullptr;
  band.onRelease = nullptr;
  return page(ui::View(band));
}

// A streak of `days` days: kept days with a few missed, a seed and an off day, a best run,
// today near the end and some days ahead.
std::vector<MVRibbonMark> streakMarks(int days) {
  using Kind = MVRibbonMark::Kind;
  std::vector<MVRibbonMark> marks;
  // A tenth of the days, but at least two, lie after today: 30 days put today at 27, and 700 at
  // 630. With fewer than three days today falls below 1 and no mark gets it. streakPath repeats
  // this formula, so change both together.
  const int today = days - std::max(2, days / 10);
  for (int d = 1; d <= days; ++d) {
    Kind k = Kind::kept;
    // The first match wins. Day 143, a multiple of 11 and 13, is missed rather than a seed. Days 3
    // to 9 contain no multiple of 11, 13 or 17, so the best run has no gaps.
    if (d > today)
      k = Kind::ahead;
    else if (d % 11 == 0)
      k = Kind::missed;
    else if (d % 17 == 0)
      k = Kind::off;
    else if (d % 13 == 0)
      k = Kind::seed;
    else if (d >= 3 && d <= 9)
      k = Kind::best;
    // Today replaces whatever kind the rules chose for that day, and is marked as not yet kept.
    marks.push_back(d == today ? MVRibbonMark::today(false) : MVRibbonMark::of(k));
  }
  return marks;
}

ui::View mascotStand() {
  return ui::Symbol("flame.fill")
      .font(mvSystemFont(34, ui::FontWeight::bold))
      .foregroundStyle(MVColor::coral);
}

// The best range 3 to 9 and its "Best" label match the days streakMarks gives that kind, and the
// first run stops at 10 because day 11 is missed. The max in the second run keeps its end from
// dropping below 12 in a short streak. For 30 days, the band covers 24 to 27.
ui::View streakPath(int days) {
  const int today = days - std::max(2, days / 10);
  return page(ui::View(
      MVWidePath{.marks = streakMarks(days),
                 .labels = {{.day = 1, .text = "Start", .tone = MVRibbonLabel::Tone::quiet},
                            {.day = 2, .text = "Day 2", .tone = MVRibbonLabel::Tone::quiet},
                            {.day = 9, .text = "Best", .tone = MVRibbonLabel::Tone::done},
                            {.day = today, .text = "Today", .tone = MVRibbonLabel::Tone::today},
                            {.day = days, .text = "Goal", .tone = MVRibbonLabel::Tone::quiet}},
                 .runs = {MVClosedRange(1, 10), MVClosedRange(12, std::max(12, today))},
                 .best = MVClosedRange(3, 9),
                 .band = MVClosedRange(std::max(1, today - 3), today),
                 .bandLabel = "This week",
                 .emberDay = today,
                 .summary = std::to_string(days) + " days",
                 .ember = mascotStand()}));
}

// The width is the 960-point sample less its padding, and the target's x of 456 is the middle of
// it. Thirty stones of 44 points fit there in two rows of 15, about 56 points apart. Each sample
// passes its own fixed t, so its picture is repeatable.
ui::View flightAt(double t) {
  const std::vector<MVRibbonMark> marks = streakMarks(30);
  return page(ui::ZStack(
      ui::Alignment::topLeading(),
      {ui::View(MVWidePathFlight{
          .marks = marks,
          .width = 912,
          .origin = {0, 0},
          .target = {456, 40},
          .motion = MVFlightMotion::Gather{.start = 0, .each = 30, .duration = 400, .pop = 1300},
          .t = t})}));
}

// The seven times in at match the seven days 3 to 9, one for each, so a longer best run needs more
// times. The samples take t = 200, between the fourth and fifth times, and t = 680, which is 80
// past merge.
ui::View lightsAt(double t) {
  const std::vector<MVRibbonMark> marks = streakMarks(30);
  return page(ui::View(MVWidePathFlight{
      .marks = marks,
      .width = 912,
      .origin = {0, 0},
      .target = {456, 40},
      .motion =
          MVFlightMotion::Lights{
              .best = MVClosedRange(3, 9), .at = {0, 60, 120, 180, 240, 300, 360}, .merge = 600},
      .t = t}));
}

// The width shows how marks shrink. In 280 points, 31 days are about 9.03 apart, just over the
// compact limit of 9, so the days still have discs, at the smallest scale of 0.5. In 800 points
// the step is about 25.8, nearly full size.
ui::View monthRibbon(double width) {
  const int today = 28;  // as streakMarks(31) marks it
  // The runs end at 10 and 16 because day 11 is missed and day 17 is off. The frame fixes only the
  // width and leaves the height to the ribbon.
  return page(
      ui::View(MVWideMonthRibbon{
                   .marks = streakMarks(31),
                   .labels = {{.day = 1, .text = "Dec 1", .tone = MVRibbonLabel::Tone::quiet},
                              {.day = 9, .text = "Best run", .tone = MVRibbonLabel::Tone::done},
                              {.day = today, .text = "Today", .tone = MVRibbonLabel::Tone::today},
                              {.day = 31, .text = "Dec 31", .tone = MVRibbonLabel::Tone::quiet}},
                   .runs = {MVClosedRange(1, 10), MVClosedRange(12, 16)},
                   .band = MVClosedRange(20, 26),
                   .bandLabel = "This week",
                   .emberDay = today,
                   .summary = "December",
                   .ember = mascotStand()})
          .frame(width, std::nullopt));
}

const std::array<std::string, 10> kSampleDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
// Shared by the buttons, the picker and the rows, so the picker sample shows the same words that
// the buttons are given.
const MVWideTimeButton::Words kSampleTimeWords{
    .title = "Bedtime", .done = "Done", .hour = "Hour", .minutes = "Minutes", .period = "AM or PM"};

// Each button gets its minute, its visible text and its spoken label separately, and nothing here
// derives one from another: 1320 must be written as 22:00 and 430 as 7:10 by hand.
ui::View timeButtons() {
  const auto clock = platform::text::clockStyleOf("HH:mm", "AM", "PM", kSampleDigits);
  return page(ui::HStack(
      {.spacing = 12}, {ui::View(MVWideTimeButton(1320, "22:00", "Bedtime, 22:00", kSampleTimeWords,
                                                  clock, [](int) {})),
                        ui::View(MVWideTimeButton(430, "7:10", "Wake, 7:10", kSampleTimeWords,
                                                  clock, [](int) {}))}));
}

// The pattern alone selects the 24-hour or 12-hour clock, while the minute keeps counting from
// midnight. With "h:mm a", 825 is 1:45 PM. The rounded surface behind the picker separates it from
// the page colour.
ui::View timePicker(const char* pattern, int minute) {
  return page(ui::View(MVWideTimePicker{.minute = minute,
                                        .words = kSampleTimeWords,
                                        .clock = platform::text::clockStyleOf(pattern, "AM", "PM",
                                                                              kSampleDigits),
                                        .onChange = [](int) {},
                                        .close = [] {}})
                  .background(ui::fill(ui::RoundedRectangle(12), MVColor::surface)));
}

ui::View timeRows() {
  const auto clock = platform::text::clockStyleOf("HH:mm", "AM", "PM", kSampleDigits);
  // Captures clock by reference, which holds because both rows are built before timeRows returns.
  // The length uses whole-number division and would drop spare minutes; both spans here are whole
  // hours.
  auto rowOf = [&](int n, int from, int to, std::optional<std::string> tag, bool highlighted) {
    return ui::View(
        MVWideTimeRow{.number = n,
                      .fromWord = "From",
                      .toWord = "to",
                      .tag = std::move(tag),
                      .length = std::to_string(MVDaySpan(from, to).minutes() / 60) + " h",
                      .highlighted = highlighted,
                      .removeLabel = "Remove window " + std::to_string(n),
                      .onRemove = [] {},
                      .onHover = [](bool) {},
                      .from = ui::View(MVWideTimeButton(from, sampleClock(from), "Start",
                                                        kSampleTimeWords, clock, [](int) {})),
                      .to = ui::View(MVWideTimeButton(to, sampleClock(to), "End", kSampleTimeWords,
                                                      clock, [](int) {}))});
  };
  return page(ui::VStack({.spacing = 10}, {rowOf(1, 1320, 420, "School", false),
                                           rowOf(2, 780, 840, std::nullopt, true)}));
}

// The texts agree with the bar by hand: 1260 to 420 is 21:00 to 7:00, which is the ten hours named
// in the foot. Both card samples share this data and differ only in fades.
ui::View scheduleCard(bool fades) {
  return page(ui::View(MVWideScheduleCard{
      .name = "School nights",
      .tag = "Weekdays",
      .line = "Rests from nine in the evening until seven in the morning, every school night.",
      .mark = MVWideMark::on("On"),
      .fades = fades,
      .bar = {.fill = MVWideDayBar::Rests{MVDaySpan(1260, 420).ranges()},
              .now = 14 * 60 + 20,
              .height = 10},
      .footLeading = "10 h rest a day",
      .footTrailing = "Mon to Fri",
      .action = [] {},
      .icon = ui::Symbol("moon.stars.fill")
                  .font(mvSystemFont(34, ui::FontWeight::bold))
                  .foregroundStyle(MVColor::brand)}));
}

ui::View monthTiles() {
  auto monthOf = [](int id, const char* name, int lead, int days, bool now) {
    // Starts with lead empty cells that push day 1 to its column, then adds one cell per day:
    // November has 5 + 30 = 35 cells.
    std::vector<std::optional<MVRibbonMark>> cells(static_cast<std::size_t>(lead));
    // A month that is over can't hold today or days ahead, so those marks become kept. Only the
    // current month keeps the marks as streakMarks made them.
    for (const MVRibbonMark& m : streakMarks(days))
      cells.push_back(
          now ? m
              : (m.kind == MVRibbonMark::Kind::ahead || m.kind == MVRibbonMark::Kind::today
                     ? MVRibbonMark::of(MVRibbonMark::Kind::kept)
                     : m));
    return MVWideMonthTile{
        .id = id,
        .name = name,
        .days = std::move(cells),
        .line = now ? std::optional<std::string>{} : std::optional<std::string>{"26 of 30 kept"},
        .now = now,
        .nowWord = "Now"};
  };
  return page(ui::View(MVWideMonthTiles{
      .tiles = {monthOf(10, "October", 2, 31, false), monthOf(11, "November", 5, 30, false),
                monthOf(12, "December", 0, 31, true)},
      .columns = 3,
      .summary = "The last three months"}));
}

ui::View dayPath() {
  using State = MVWideDayNodeState;
  // The link belongs to the step it leaves, so the last step passes nullopt. A step without a
  // title carries its day number in the line instead.
  auto stepOf = [](State state, std::optional<std::string> title, std::string line,
                   std::optional<MVWideDayLink> link) {
    return ui::View(MVWideDayStep{.state = state,
                                  .icon = MVChallengeIcon::sprout,
                                  .title = std::move(title),
                                  .line = std::move(line),
                                  .link = link,
                                  .key = ui::Symbol("chevron.right")
                                             .font(mvSystemFont(13, ui::FontWeight::bold))
                                             .foregroundStyle(MVColor::text3)});
  };
  return page(
      ui::View(
          MVWideDayPath{.steps = {stepOf(State::done, "Day 1", "Kept the evening free",
                                         MVWideDayLink::passed),
                                  stepOf(State::gold, "Day 2", "A gold day", MVWideDayLink::passed),
                                  stepOf(State::next, "Day 3", "Today: rest before ten",
                                         MVWideDayLink::ahead),
                                  stepOf(State::open, std::nullopt, "Day 4", MVWideDayLink::ahead),
                                  stepOf(State::later, std::nullopt, "Day 5", MVWideDayLink::ahead),
                                  stepOf(State::golden, "Day 6", "The week's end", std::nullopt)}})
          .frame(420, std::nullopt));
}

// The three pills cover different sets of optional fields: a reset action, the eve flag, and an
// empty week with the stage left at its default. The week has seven entries, with today fifth and
// the future days after it.
ui::View streakPills() {
  using Day = MVWeekStrip::Day;
  const std::vector<Day> week{Day::clean, Day::clean,  Day::slip,  Day::clean,
                              Day::today, Day::future, Day::future};
  auto time = [](const char* words) {
    return mvText(ui::Text(words), MVTextStyle::label).foregroundStyle(MVColor::text);
  };
  return page(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
      {ui::View(MVWideStreakPill{.stage = MarvaneCore::EmberStage::glow,
                                 .week = week,
                                 .help = "Your streak",
                                 .label = "Streak, 12 days",
                                 .onOpen = [] {},
                                 .reset = MVWideStreakPill::Reset{"Start over", [] {}},
                                 .time = time("12 days")}),
       ui::View(MVWideStreakPill{.stage = MarvaneCore::EmberStage::blaze,
                                 .week = week,
                                 .eve = true,
                                 .label = "Streak, 29 days",
                                 .onOpen = [] {},
                                 .time = time("29 days")}),
       ui::View(MVWideStreakPill{
           .week = {}, .label = "No streak yet", .onOpen = [] {}, .time = time("0 days")})}));
}

// Holds the end grip of the first window, as a drag in progress does.
void pressFirstEnd(ui::ViewHost& host) {
  // Takes off the page's padding on both sides to get the strip's own width. In the 760-point
  // sample that is 712, so minute 720 lies at 24 + 356 = 380. The sample's first window must end
  // at 720 for the press to land on its end grip.
  const double width = host.size().width - 48;
  ui::InputRouter(host).pointerDown({24 + 720 * width / 1440, 24 + MVWideDayStrip::headroom + 28},
                                    0);
  // Applies the press to the view, so that the sample shows the held state.
  host.update();
}

}  // namespace

// Makers that take arguments are wrapped in lambdas, because the list calls for functions without
// any. A size must include the page's 48 points and leave room for the content: 700 stones in 700
// points need 54 rows, about 6050 points tall, hence 6200.
std::vector<ui::samples::SampleView> samples() {
  return {{"calendar-day-bars", {640, 200}, dayBars},
          {"calendar-night-band", {1128, 260}, wideNight},
          {"calendar-time-buttons", {320, 90}, timeButtons},
          {"calendar-streak-pills", {360, 220}, streakPills},
          {"calendar-day-path", {468, 500}, dayPath},
          {"calendar-month-tiles", {760, 240}, monthTiles},
          {"calendar-time-rows", {640, 190}, timeRows},
          {"calendar-schedule-card", {520, 230}, [] { return scheduleCard(false); }},
          {"calendar-schedule-card-faded", {520, 230}, [] { return scheduleCard(true); }},
          {"calendar-time-picker-24h", {348, 360}, [] { return timePicker("HH:mm", 430); }},
          {"calendar-time-picker-12h", {348, 340}, [] { return timePicker("h:mm a", 825); }},
          {"calendar-month-ribbon-280", {328, 160}, [] { return monthRibbon(280); }},
          {"calendar-month-ribbon-800", {848, 160}, [] { return monthRibbon(800); }},
          {"calendar-streak-path-30", {1008, 420}, [] { return streakPath(30); }},
          {"calendar-streak-path-100", {1008, 700}, [] { return streakPath(100); }},
          {"calendar-streak-path-700", {748, 6200}, [] { return streakPath(700); }},
          {"calendar-flight-gather-0", {960, 400}, [] { return flightAt(0); }},
          {"calendar-flight-gather-300", {960, 400}, [] { return flightAt(300); }},
          {"calendar-flight-gather-700", {960, 400}, [] { return flightAt(700); }},
          {"calendar-flight-lights-200", {960, 400}, [] { return lightsAt(200); }},
          {"calendar-flight-lights-680", {960, 400}, [] { return lightsAt(680); }},
          {"calendar-night-band-off-midday", {768, 260}, offNoonNight},
          {"calendar-day-strip-rests", {760, 200}, restStrip},
          {"calendar-day-strip-open", {760, 220}, openStrip},
          {.name = "calendar-day-strip-dragging",
           .size = {760, 200},
           .make = restStrip,
           .settle = pressFirstEnd}};
}

}  // namespace MarvaneCalendar
