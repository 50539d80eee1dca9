// The time button and its picker: the minute wrapped, what every cell reports on 12- and
// 24-hour clocks, the time field reporting only what the user types, and the popover opening
// and closing on the button, Done and Return.

#include "agent/screens/calendar/time_button.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "agent/screens/calendar/tests/calendar_fixture.hpp"
#include "agent/screens/calendar/time_picker.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneCalendar {
namespace {

const std::array<std::string, 10> kTimeDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const platform::text::ClockStyle kTwelve =
    platform::text::clockStyleOf("h:mm a", "AM", "PM", kTimeDigits);
const platform::text::ClockStyle kTwentyFour =
    platform::text::clockStyleOf("HH:mm", "AM", "PM", kTimeDigits);
// The tests look up each group by these words, because the picker uses hour, minutes and period as
// the accessibility labels of its groups of cells.
const MVWideTimeButton::Words kTimeWords{
    .title = "Bedtime", .done = "Done", .hour = "Hour", .minutes = "Minutes", .period = "Half"};

TEST(TimePicker, EachCellReportsItsMinuteOfTheDay) {
  struct Row {
    int got, want;
  };
  // 430 is 7:10, so hour 9 gives 9 * 60 + 10 = 550, and minute 30 gives 7 * 60 + 30 = 450. 825 is
  // 13:45, whose morning twin is 825 % 720 = 105, or 1:45. Hour 7 for 430, morning for 20 and
  // afternoon for 825 are picks of what is already set, and must return the minute unchanged.
  const Row rows[] = {
      {MVWideTimePicker::withHour(430, 9), 550},     {MVWideTimePicker::withHour(430, 7), 430},
      {MVWideTimePicker::withMinutes(430, 30), 450}, {MVWideTimePicker::withMinutes(1439, 0), 1380},
      {MVWideTimePicker::morning(825), 105},         {MVWideTimePicker::morning(20), 20},
      {MVWideTimePicker::afternoon(20), 740},        {MVWideTimePicker::afternoon(825), 825},
  };
  for (const Row& r : rows) EXPECT_EQ(r.got, r.want);
  // On a 12-hour clock the minute decides the half: 20 lies before 720 and starts the list at hour
  // 0, while 825 starts it at hour 12. On a 24-hour clock the minute makes no difference to the
  // list.
  EXPECT_EQ(MVWideTimePicker::hours(20, true).front(), 0);
  EXPECT_EQ(MVWideTimePicker::hours(825, true).front(), 12);
  EXPECT_EQ(MVWideTimePicker::hours(825, true).size(), 12u);
  EXPECT_EQ(MVWideTimePicker::hours(825, false).size(), 24u);
}

TEST(TimeButton, TheMinuteIsWrappedIntoTheDay) {
  // Negative minutes count back from midnight, so -30 becomes 1440 - 30 = 1410. 2880 is exactly
  // two days and becomes 0, and 1500 is 1440 + 60.
  for (const auto& [given, kept] :
       {std::pair{-1, 1439}, std::pair{2880, 0}, std::pair{-30, 1410}, std::pair{1500, 60}})
    EXPECT_EQ(MVWideTimeButton(given, "", "", kTimeWords, kTwelve, [](int) {}).minute, kept);
}

// A caller that keeps the minute and passes each pick back in.
struct PickerHost {
  int start = 0;
  platform::text::ClockStyle clock;
  std::shared_ptr<std::vector<int>> picks;
  std::shared_ptr<int> closed;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<int> kMinute{"minute"};
    // start is the initial value of the state; after that the minute shown is the one last set by
    // a pick.
    auto minute = ctx.state(kMinute, start);
    return ui::View(MVWideTimePicker{.minute = minute.get(),
                                     .words = kTimeWords,
                                     .clock = clock,
                                     .onChange =
                                         [p = picks, minute](int m) {
                                           p->push_back(m);
                                           // The picker holds no minute of its own, so without
                                           // this write the next update would still select the old
                                           // cells.
                                           minute.set(m);
                                         },
                                     .close = [c = closed] { ++*c; }});
  }
};

struct TimePickerTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  // Shared with the closures of PickerHost, so a test can read the reports while the view is up.
  // Both this list and the close counter last for the whole test and are not reset by a second
  // call to show.
  std::shared_ptr<std::vector<int>> picks = std::make_shared<std::vector<int>>();
  std::shared_ptr<int> closed = std::make_shared<int>(0);
  ui::Harness show(int minute, const platform::text::ClockStyle& clock,
                   ui::testkit::ShowOptions o = {.size = {320, 400}}) {
    ui::Harness h = f.show(ui::View(PickerHost{minute, clock, picks, closed}), std::move(o));
    h.update();
    return h;
  }
  // Whether the cell `label` of the group `group` is selected (the time field shows the same
  // words, so cells are looked up within their group).
  static bool selected(ui::Harness& h, const std::string& group, const std::string& label) {
    for (const auto& cell : h.get(ui::Query::label(group)).element().children)
      if (cell.label == label) return cell.hasTrait(ui::AccessibilityTrait::selected);
    // Without this failure a misspelt label would pass as not selected wherever a test expects
    // false.
    ADD_FAILURE() << "no cell " << label << " in " << group;
    return false;
  }
  // Presses the cell `label` of the group `group`, as a click on it does.
  static void pick(ui::Harness& h, const std::string& group, const std::string& label) {
    for (const auto& cell : h.get(ui::Query::label(group)).element().children)
      if (cell.label == label && cell.activate) {
        cell.activate();
        // The pick has changed the host's state; the update rebuilds the picker so that the next
        // check or pick works from the new minute.
        h.update();
        return;
      }
    ADD_FAILURE() << "no cell " << label << " in " << group;
  }
};

TEST_F(TimePickerTest, ATwentyFourHourClockOffersTheWholeDayAndNoDayHalf) {
  auto h = show(430, kTwentyFour);
  EXPECT_EQ(h.count(ui::Query::label("AM")), 0u);
  EXPECT_EQ(h.count(ui::Query::label("23")), 1u);
  EXPECT_TRUE(selected(h, "Hour", "7"));
  // 430 is 7:10, and ten past matches none of the four quarter hours, so the group has no selected
  // cell until :30 is tapped and 7 * 60 + 30 = 450 comes back.
  for (const char* q : {":00", ":15", ":30", ":45"}) EXPECT_FALSE(selected(h, "Minutes", q)) << q;
  h.tap(ui::Query::label(":30"));
  h.update();
  EXPECT_EQ(*picks, (std::vector<int>{450}));
  EXPECT_TRUE(selected(h, "Minutes", ":30"));
  h.tap(ui::Query::label("7"));  // already selected: reports the same minute
  EXPECT_EQ(picks->back(), 450);
  EXPECT_EQ(h.get(ui::Query::label("Hour")).element().children.size(), 24u);
  // The picker is 300 wide with a padding of 14 on each side, and the hour grid fills the 272 that
  // remain.
  EXPECT_DOUBLE_EQ(h.get(ui::Query::label("Hour")).frame().width, 300 - 28);
}

TEST_F(TimePickerTest, ATwelveHourClockShowsTheHalfHoldingTheMinute) {
  // 20 is 0:20, an hour that a 12-hour clock labels 12. Picking 1 gives 1 * 60 + 20 = 80, PM adds
  // 720 to make 800, and AM takes it back to 80.
  auto h = show(20, kTwelve);
  EXPECT_TRUE(selected(h, "Half", "AM"));
  EXPECT_TRUE(selected(h, "Hour", "12"));
  pick(h, "Hour", "1");
  EXPECT_EQ(picks->back(), 80);
  pick(h, "Half", "PM");
  EXPECT_EQ(picks->back(), 800);
  EXPECT_TRUE(selected(h, "Hour", "1"));  // 13:20, now labelled 1 among the afternoon's hours
  pick(h, "Half", "AM");
  EXPECT_EQ(picks->back(), 80);
  EXPECT_EQ(h.get(ui::Query::label("Half")).element().children.size(), 2u);
}

TEST_F(TimePickerTest, TheTimeFieldReportsOnlyWhatTheUserTypes) {
  // Moving through the field's parts and away writes nothing back: no minute the user did
  // not pick is reported (as a date round trip would on a day the clock skips an hour).
  auto h = show(150, kTwentyFour);
  h.click(ui::Query::testId("time.hour"));
  h.click(ui::Query::testId("time.minute"));
  // Done merely raises the host's counter, so the picker stays up and the typing below goes on in
  // the same harness.
  h.tap(ui::Query::label("Done"));
  h.update();
  EXPECT_TRUE(picks->empty());
  h.click(ui::Query::testId("time.hour"));
  for (const char* k : {"2", "3"}) h.key({.key = k, .text = k});
  h.click(ui::Query::testId("time.minute"));
  for (const char* k : {"5", "9"}) h.key({.key = k, .text = k});
  h.update();
  ASSERT_FALSE(picks->empty());
  // The typed 23 and 59 make 23 * 60 + 59 = 1439. Only the last report is checked, so the test
  // does not fix how many reports come while the digits are typed.
  EXPECT_EQ(picks->back(), 1439);
  EXPECT_TRUE(selected(h, "Hour", "23"));
}

TEST_F(TimePickerTest, DoneAndReturnClose) {
  auto h = show(600, kTwentyFour);
  h.tap(ui::Query::label("Done"));
  EXPECT_EQ(*closed, 1);
  // The host counts closes without removing the picker, so Return can still reach it after Done;
  // the true result means that the key was handled.
  EXPECT_TRUE(h.key({.key = "Return"}));
  EXPECT_EQ(*closed, 2);
  EXPECT_TRUE(picks->empty());
}

TEST_F(TimePickerTest, CellsTakeTheirColoursInBothAppearances) {
  // The idle cell fill differs between the two appearances, while the selected fill and the text
  // on it are expected to be the same in both.
  for (const auto& [scheme, idle] : {std::pair{ui::ColorScheme::light, "#E8E6F0"},
                                     std::pair{ui::ColorScheme::dark, "#202023"}}) {
    auto h = show(600, kTwentyFour, {.size = {320, 400}, .appearance = scheme});
    // The time field also shows 10, so the query's index 1 skips it and reaches the cell in the
    // hour grid.
    EXPECT_EQ(h.get(ui::Query::text("10", 1)).textColor()->hex(), "#1B1433");  // the cell
    EXPECT_EQ(h.get(ui::Query::text("11")).textColor()->hex(),
              scheme == ui::ColorScheme::light ? "#19171F" : "#EDEBF2");
    EXPECT_EQ(calendar_testing::fillsOf(h, "#A08CF3").size(), 3u);  // hour 10, :00 and Done
    // 23 unselected hours and 3 unselected quarter hours make 26 idle fills; the check is a
    // minimum, so other shapes may share the colour.
    EXPECT_GE(calendar_testing::fillsOf(h, idle).size(), 26u);
  }
}

TEST(TimeButton, AClickOpensThePickerBelowAndASecondClickClosesIt) {
  ui::testkit::ViewFixture f;
  auto picks = std::make_shared<std::vector<int>>();
  MVWideTimeButton button(1320, "22:00", "Bedtime, 22:00", kTimeWords, kTwentyFour,
                          [picks](int m) { picks->push_back(m); });
  auto h = f.show(ui::View(button), {.size = {320, 200}});
  const ui::Rect frame = h.get(ui::Query::label("Bedtime, 22:00")).frame();
  EXPECT_EQ(frame.height, 38);
  EXPECT_TRUE(h.host().presentations().empty());
  EXPECT_EQ(calendar_testing::strokesOf(h, "#DBD8E6").size() +
                    calendar_testing::fillsOf(h, "#DBD8E6").size() >=
                1u,
            true);
  h.tap(ui::Query::label("Bedtime, 22:00"));
  h.update();
  const auto shown = h.host().presentations();
  ASSERT_EQ(shown.size(), 1u);
  // The popover hangs on the button's own frame, measured before it was opened.
  EXPECT_EQ(shown[0].anchor, frame);
  EXPECT_FALSE(calendar_testing::fillsOf(h, "#A08CF3").empty() &&
               calendar_testing::strokesOf(h, "#A08CF3").empty());
  // Writes through the binding that the button gave to the popover, so the button's own open state
  // becomes false as well.
  shown[0].isPresented.set(false);  // a click outside
  h.update();
  EXPECT_TRUE(h.host().presentations().empty());
  // Two taps with no update between them: the second must see the state left by the first, which
  // works because the action reads the state when it runs and not the value from the last drawing.
  h.tap(ui::Query::label("Bedtime, 22:00"));
  h.tap(ui::Query::label("Bedtime, 22:00"));
  h.update();
  EXPECT_TRUE(h.host().presentations().empty());
  EXPECT_TRUE(picks->empty());
  auto large = f.show(ui::View(button), {.size = {320, 200}, .textScale = 1.5});
  // The face has a fixed height of 38, so text at 1.5 times its size must not make the button
  // taller.
  EXPECT_EQ(large.get(ui::Query::label("Bedtime, 22:00")).frame().height, 38);
}

}  // namespace
}  // namespace MarvaneCalendar
