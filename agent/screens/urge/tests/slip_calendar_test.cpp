// The slip calendar: seven equal columns with the first day after the blanks, the day cells'
// looks, picking, the arrows, what is spoken, and the caller values that could break it (a
// negative or too large lead, two cells with one id).

#include "agent/screens/urge/slip_calendar.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "agent/screens/urge/tests/urge_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneUrge {
namespace {

using Day = MVSlipCalendar::Day;
using ui::Query;
using urge_testing::fillHex;

// Builds a month through the slip calendar and checks where the days land, how each kind of day
// looks and what a press or a screen reader gets from it. The fixture makes the view from a lead,
// a pick and a list of days, and collects the picks and arrow presses that come back. The calendar
// does not move its own pick: a test passes the new one in a rebuilt view and sets that as the
// root. The names here repeat T and S, so columns cannot be told apart by their text.
const std::vector<std::string> kWeekdays{"M", "T", "W", "T", "F", "S", "S"};

// Picks are kept in order as ids, and each arrow has its own counter, so a press that reaches the
// wrong control shows up in the wrong place.
struct SlipCalendarTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<int> picks;
  int backs = 0, forwards = 0;

  // Makes 31 days that cover the overlaps: 5 is a slip and dimmed, 19 is a slip and today, 20 is
  // today alone, days after 20 are dimmed and the others, such as 12, are plain. It is static
  // because calendar uses it as a default argument, where no object is at hand.
  static std::vector<Day> march() {
    std::vector<Day> days;
    for (int d = 1; d <= 31; ++d)
      days.push_back({.id = d,
                      .number = std::to_string(d),
                      .slip = d == 5 || d == 19,
                      .today = d == 19 || d == 20,
                      .dimmed = d == 5 || d > 20});
    return days;
  }
  // The back arrow is off and the forward arrow on in every calendar made here, which is what the
  // arrow test depends on.
  ui::View calendar(int lead, std::optional<int> picked = std::nullopt, bool pickable = true,
                    std::vector<Day> days = march()) {
    MVSlipCalendar c{.title = "March 2026",
                     .weekdays = kWeekdays,
                     .lead = lead,
                     .days = std::move(days),
                     .back = false,
                     .forward = true,
                     .backLabel = "Previous month",
                     .forwardLabel = "Next month",
                     .slipLabel = "Slip",
                     .todayLabel = "Today",
                     .picked = picked,
                     .onBack = [this] { ++backs; },
                     .onForward = [this] { ++forwards; }};
    // Without a pick handler the callback stays empty, and that alone makes the slip days plain
    // cells and not buttons.
    if (pickable) c.onPick = [this](int id) { picks.push_back(id); };
    return ui::View(c).accessibilityIdentifier("calendar");
  }
  ui::Harness show(int lead, std::optional<int> picked = std::nullopt, bool pickable = true,
                   ui::testkit::ShowOptions shown = {.size = {358, 700}}) {
    return f.show(calendar(lead, picked, pickable), std::move(shown));
  }
};

TEST_F(SlipCalendarTest, SevenEqualColumnsPutTheFirstDayAfterTheBlanks) {
  // Padding of 16 on both sides and six gaps of 2 leave 314 points, about 44.86 for each of the
  // seven columns.
  const double column = (358 - 32 - 6 * 2) / 7.0;
  struct Case {
    // The lead is held between 0 and 6: -4 and the smallest int put the first day in column 0, and
    // 40 puts it in column 6.
    int lead, firstColumn;
  } cases[] = {{0, 0}, {6, 6}, {-4, 0}, {std::numeric_limits<int>::min(), 0}, {40, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lead);
    ui::Harness h = show(c.lead);
    const ui::Rect one = h.get(Query::label("1")).frame();
    EXPECT_EQ(one.size(), (ui::Size{34, 40}));
    // For a lead of 6 the centre is 16 + 6 * 46.86 + 22.43, about 319.57. The cell is narrower
    // than its column and is centred in it.
    EXPECT_NEAR(one.midX(), 16 + c.firstColumn * (column + 2) + column / 2, 1e-6);
    EXPECT_GT(one.y, h.get(Query::text("M")).frame().maxY());
  }
  EXPECT_EQ(MVSlipCalendar::blanks(-1), 0);
  EXPECT_EQ(MVSlipCalendar::blanks(7), 6);
  // Two weekday names that read the same both stand.
  ui::Harness h = show(0);
  EXPECT_EQ(h.count(Query::text("T")), 2u);
  EXPECT_EQ(h.count(Query::text("S")), 2u);
}

TEST_F(SlipCalendarTest, SlipDaysAreWhiteOnBrownTodayRingedAndDimmedDaysMuted) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    SCOPED_TRACE(static_cast<int>(scheme));
    ui::Harness h = show(6, std::nullopt, true, {.size = {358, 700}, .appearance = scheme});
    EXPECT_EQ(h.get(Query::text("19")).textColor()->hex(), "#FFFFFF");  // slip and today
    EXPECT_EQ(h.get(Query::text("5")).textColor()->hex(), "#FFFFFF");   // slip wins over dimmed
    EXPECT_EQ(h.get(Query::text("25")).textColor()->hex(),
              MarvaneDesign::MVColor::text3.resolve(scheme).hex());
    EXPECT_EQ(h.get(Query::text("12")).textColor()->hex(),
              MarvaneDesign::MVColor::text.resolve(scheme).hex());
    EXPECT_EQ(h.get(Query::text("19")).font()->face, "Nunito-Black");
    EXPECT_EQ(h.get(Query::text("12")).font()->face, "Nunito-ExtraBold");
    // The disc, like the white figure on it, is the same in light and dark, while the plain and
    // muted figures are resolved for the scheme.
    EXPECT_EQ(fillHex(h, "day.disc"), "#C8955E");
    // Two days are marked as today, 19 and 20, so a slip day keeps its ring as well as its disc.
    EXPECT_EQ(h.count(Query::testId("day.ring")), 2u);
    // The ring is wider than the 34-point cell it belongs to, so it is drawn past the cell's edge
    // without changing the columns.
    EXPECT_EQ(h.get(Query::testId("day.ring")).frame().width, 42);
    EXPECT_EQ(fillHex(h, "calendar.card"), MarvaneDesign::MVColor::surface.resolve(scheme).hex());
  }
}

TEST_F(SlipCalendarTest, ASlipDayReportsItsPickAndWearsTheHaloAndTheSelectedTrait) {
  ui::Harness h = show(0, 19);
  EXPECT_EQ(h.count(Query::testId("day.halo")), 1u);
  EXPECT_EQ(h.get(Query::testId("day.halo")).frame().width, 48);
  // The last two digits are the opacity: 0x66 is 102 of 255, or 0.4.
  EXPECT_EQ(fillHex(h, "day.halo"), "#A08CF366");
  EXPECT_TRUE(
      ui::has(h.get(Query::label("19, Slip")).element().traits, ui::AccessibilityTrait::selected));
  EXPECT_TRUE(h.tap(Query::label("5, Slip")));
  // Day 12 is no slip, so its press is not handled and leaves no id in the list; only the 5 from
  // the line before is there.
  EXPECT_FALSE(h.tap(Query::label("12")));
  EXPECT_EQ(picks, std::vector<int>{5});
  // A picked day that is no slip shows the halo but is no button.
  ui::Harness plain = show(0, 12);
  EXPECT_EQ(plain.count(Query::testId("day.halo")), 1u);
  EXPECT_FALSE(
      ui::has(plain.get(Query::label("12")).element().traits, ui::AccessibilityTrait::selected));
  // An id that no day carries is accepted and simply marks nothing.
  EXPECT_EQ(show(0, 99).count(Query::testId("day.halo")), 0u);
  // Without onPick nothing is tapped, nothing selected, though the halo shows.
  ui::Harness still = show(0, 19, false);
  EXPECT_FALSE(still.tap(Query::label("19, Slip")));
  EXPECT_FALSE(ui::has(still.get(Query::label("19, Slip")).element().traits,
                       ui::AccessibilityTrait::selected));
  EXPECT_EQ(still.count(Query::testId("day.halo")), 1u);
}

TEST_F(SlipCalendarTest, MovingThePickAnimatesBothHalosWithTheQuickSpring) {
  ui::Harness h = show(0, 5);
  // The pick is a value inside the view, so moving it means building the calendar again and giving
  // it to the same host, which can then compare old and new.
  h.host().setRoot(f.placed(calendar(0, 19)));
  h.update();
  // The clock has not moved since the update, so this sees the change just as it begins.
  EXPECT_TRUE(h.host().isAnimating(f.clock.now()));
  EXPECT_EQ(h.count(Query::testId("day.halo")), 1u);
  EXPECT_NEAR(h.get(Query::testId("day.halo")).frame().midX(),
              h.get(Query::label("19, Slip")).frame().midX(), 1e-6);
}

TEST_F(SlipCalendarTest, ADisabledArrowIgnoresPressesAndTheOtherStillWorks) {
  ui::Harness h = show(0);
  h.tap(Query::label("Previous month"));
  h.tap(Query::label("Next month"));
  // The result of the taps is not looked at; the counters show that the press on the disabled
  // arrow was dropped and the other one arrived once.
  EXPECT_EQ(backs, 0);
  EXPECT_EQ(forwards, 1);
  // The disabled arrow stays in the accessibility tree and is read as not enabled, so it can still
  // be found by its label.
  EXPECT_TRUE(ui::has(h.get(Query::label("Previous month")).element().traits,
                      ui::AccessibilityTrait::notEnabled));
}

TEST_F(SlipCalendarTest, CellsSharingAnIdByMistakeStayApart) {
  // The first two days share the id 7 but differ in number. If cells were told apart by id alone,
  // one of them would be lost or drawn in the other's place.
  std::vector<Day> days{{.id = 7, .number = "1", .slip = true},
                        {.id = 7, .number = "2", .slip = true},
                        {.id = 8, .number = "3"}};
  ui::Harness h = f.show(calendar(0, std::nullopt, true, days), {.size = {358, 400}});
  EXPECT_EQ(h.count(Query::label("1, Slip")), 1u);
  EXPECT_EQ(h.count(Query::label("2, Slip")), 1u);
  EXPECT_NE(h.get(Query::label("1, Slip")).frame().x, h.get(Query::label("2, Slip")).frame().x);
  h.tap(Query::label("2, Slip"));
  // The report carries the caller's id, so the second cell gives 7 too, and the press is reported
  // once although two cells have that id.
  EXPECT_EQ(picks, std::vector<int>{7});
}

TEST_F(SlipCalendarTest, TheTitleIsAHeaderAndTheLegendIsSilent) {
  ui::Harness h = show(0, std::nullopt, true, {.size = {358, 700}, .textScale = 1.5});
  EXPECT_TRUE(
      ui::has(h.get(Query::text("March 2026")).element().traits, ui::AccessibilityTrait::header));
  // The legend's words are drawn but not read: only the day cells name "Slip".
  EXPECT_TRUE(h.find(Query::text("Today")));
  EXPECT_FALSE(h.find(Query::label("Today")));
  // At one and a half times the text size the calendar keeps the width it was offered, so larger
  // words do not push it past the screen.
  EXPECT_EQ(h.get(Query::testId("calendar")).frame().width, 358);
}

}  // namespace
}  // namespace MarvaneUrge
