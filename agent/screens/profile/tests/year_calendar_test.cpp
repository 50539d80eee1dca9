// The year calendar: where days are drawn and which a tap lands on (both directions, gaps,
// short and overlong weeks, absent days), the month labels kept, the wide page's fit, the
// canvas's size and what it draws, the scroll to the focused week, and the heading's picker.

#include "agent/screens/profile/year_calendar.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/design/tokens/profile_colors.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneProfile {
namespace {

using ui::LayoutDirection;
using ui::Query;

MVCalendarWeek fullWeek(int level = 1) {
  return MVCalendarWeek(7, MVCalendarCell{.level = level, .today = false});
}

std::vector<MVCalendarWeek> year(std::size_t weeks) {
  return std::vector<MVCalendarWeek>(weeks, fullWeek());
}

TEST(CalendarCells, DaysRunFromTheStartEdgeInEitherDirection) {
  EXPECT_EQ(MVCalendarCells::dayRect(0, 0, 13, 4, LayoutDirection::leftToRight),
            (ui::Rect{0, 0, 13, 13}));
  // A square of 13 and a gap of 3 make a pitch of 16, so column 2 starts at 2 × 16 = 32 and row 3
  // at 3 × 16 = 48.
  EXPECT_EQ(MVCalendarCells::dayRect(2, 3, 13, 4, LayoutDirection::leftToRight),
            (ui::Rect{32, 48, 13, 13}));
  // Four weeks are 64 wide: the first week ends at the right edge.
  EXPECT_EQ(MVCalendarCells::dayRect(0, 0, 13, 4, LayoutDirection::rightToLeft),
            (ui::Rect{51, 0, 13, 13}));
}

TEST(CalendarCells, ATapLandsOnAPresentDayOfADrawnRowOnly) {
  // The weeks hold 7, 3, 7 and 9 days: two full ones, one that ends early and one longer than the
  // seven drawn rows.
  std::vector<MVCalendarWeek> weeks{fullWeek(), MVCalendarWeek(3, MVCalendarCell{}), fullWeek(),
                                    MVCalendarWeek(9, MVCalendarCell{})};
  // This hole is where the tap at (33, 65) lands: 33 / 16 gives column 2 and 65 / 16 gives row 4.
  weeks[2][4] = std::nullopt;
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // Four weeks are 4 × 16 = 64 wide, so x = 64 is already past the last week, and x = -1 must not
  // be cut towards zero into column 0. NaN has no integer value, so it has to be turned away
  // before any conversion. Right to left, x counts from the far end: 64 - 63 = 1 falls in column 0
  // and 64 - 1 = 63 in column 3.
  struct Case {
    ui::Point at;
    LayoutDirection direction;
    std::optional<std::pair<int, int>> day;
  } cases[] = {
      {{1, 1}, LayoutDirection::leftToRight, std::pair{0, 0}},
      {{15.5, 15.5}, LayoutDirection::leftToRight, std::pair{0, 0}},  // the gap: the day before
      {{17, 33}, LayoutDirection::leftToRight, std::pair{1, 2}},
      {{17, 49}, LayoutDirection::leftToRight, std::nullopt},          // below a short week
      {{33, 65}, LayoutDirection::leftToRight, std::nullopt},          // an absent day
      {{49, 7 * 16 + 1}, LayoutDirection::leftToRight, std::nullopt},  // row 7 of a long week
      {{-1, 1}, LayoutDirection::leftToRight, std::nullopt},
      {{64, 1}, LayoutDirection::leftToRight, std::nullopt},
      {{kNaN, 1}, LayoutDirection::leftToRight, std::nullopt},
      {{63, 1}, LayoutDirection::rightToLeft, std::pair{0, 0}},  // the right end is week 0
      {{1, 1}, LayoutDirection::rightToLeft, std::pair{3, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MVCalendarCells::dayAt(c.at, weeks, 13, c.direction), c.day)
        << c.at.x << "," << c.at.y << " " << static_cast<int>(c.direction);
}

TEST(CalendarLevels, EachLevelHasItsColourAndOthersAreEmpty) {
  using MarvaneDesign::MVCalendarColor::empty;
  for (const int level : {0, 5, -1, 99}) EXPECT_EQ(MVCalendarCell::levelColor(level), empty);
  EXPECT_EQ(MVCalendarCell::levelColor(3).resolve(ui::ColorScheme::light).hex(), "#7DB82F");
  EXPECT_EQ(MVCalendarCell::levelColor(3).resolve(ui::ColorScheme::dark).hex(), "#7DB82F");
  EXPECT_EQ(MVCalendarCell::levelColor(1).resolve(ui::ColorScheme::dark).hex(), "#3F6B0E");
  EXPECT_EQ(MVCalendarCell::levelColor(4).resolve(ui::ColorScheme::light).hex(), "#6A9E25");
}

TEST(YearCalendarRules, MonthsFocusAndFit) {
  // With 10 columns a label needs a column from 0 to 7. Column -1 fails the lower bound and 8 is
  // the first to fail the upper one, so Jan and Feb remain.
  MVYearCalendar c{.columns = year(10),
                   .months = {{-1, "Dec"}, {0, "Jan"}, {4, "Feb"}, {8, "Mar"}, {9, "Apr"}}};
  std::vector<std::string> names;
  for (const auto& m : c.labelledMonths()) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Jan", "Feb"}));
  EXPECT_EQ(c.focusedColumn(), 9);
  c.focus = 3;
  EXPECT_EQ(c.focusedColumn(), 3);
  // Without columns, size - 1 would give -1, so the empty calendar has its own answer.
  EXPECT_EQ(MVYearCalendar{}.focusedColumn(), 0);
  // For 53 weeks, a width of 1000 gives floor(978 / 53) - 3 = 18 - 3 = 15. 600 gives 10 - 3 = 7,
  // raised to 13, and 2000 gives 37 - 3 = 34, cut to 17. No weeks or an infinite width gives 13
  // without the division, and a negative width ends at the lower bound.
  struct Case {
    double width;
    std::size_t weeks;
    double cell;
  } cases[] = {{1000, 53, 15},
               {600, 53, 13},
               {2000, 53, 17},
               {1000, 0, 13},
               {std::numeric_limits<double>::infinity(), 53, 13},
               {-50, 53, 13}};
  for (const Case& k : cases)
    EXPECT_EQ(MVYearCalendar::fitCell(k.width, k.weeks), k.cell) << k.width;
}

struct YearCalendarTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<std::pair<int, int>> days;
  int picks = 0;

  // Three weekday names for seven rows also exercise a short list: rows 0 and 2 read Mon and Wed,
  // and the others stay blank.
  MVYearCalendar calendar(std::vector<MVCalendarWeek> weeks, std::optional<int> focus = {}) {
    return {.title = "2026",
            .canPick = true,
            .columns = std::move(weeks),
            .months = {{0, "Jan"}},
            .weekdays = {"Mon", "Tue", "Wed"},
            .focus = focus,
            .less = "Less",
            .more = "More",
            .todayLabel = "Today",
            .description = "212 active days",
            .pickLabel = "Choose a year",
            .onPick = [this] { ++picks; },
            .onDay = [this](int c, int r) { days.emplace_back(c, r); }};
  }
  ui::Harness show(const MVYearCalendar& c, MarvaneDesign::MVLayout layout, double width,
                   LayoutDirection direction = LayoutDirection::leftToRight) {
    ui::EnvironmentValues env;
    // The layout goes through the environment because the calendar's body reads it there to choose
    // between the phone card and the wide surface.
    env.set<MarvaneDesign::mvLayout>(layout);
    return f.show(c, {.size = {width, 500}, .direction = direction, .environment = env});
  }
};

TEST_F(YearCalendarTest, TheCanvasIsAYearOfPitchesAndDrawsOnlySevenRows) {
  std::vector<MVCalendarWeek> weeks = year(4);
  weeks[1] = MVCalendarWeek(9, MVCalendarCell{.level = 2, .today = false});
  weeks[2][3] = MVCalendarCell{.level = 4, .today = true};
  ui::Harness h = show(calendar(weeks), MarvaneDesign::MVLayout::phone, 390);
  const auto cells = h.get(Query::testId("calendar-cells"));
  // The width keeps the gap after the last week, 4 × 16 = 64, while the height drops the one after
  // the last row, 112 - 3 = 109.
  EXPECT_EQ(cells.frame().width, 4 * 16);
  EXPECT_EQ(cells.frame().height, 7 * 16 - 3);
  std::size_t fills = 0, strokes = 0;
  for (const auto* item : cells.drawn()) {
    if (std::holds_alternative<ui::FillItem>(item->content)) ++fills;
    if (std::holds_alternative<ui::StrokeItem>(item->content)) ++strokes;
    for (const auto& e : std::get_if<ui::FillItem>(&item->content)
                             ? std::get<ui::FillItem>(item->content).path.elements()
                             : std::vector<ui::Path::Element>{})
      EXPECT_LE(e.p[0].y, 7 * 16 - 3 + 1e-9);  // never below the canvas
  }
  // The nine-day week counts for seven squares, and today's square is filled as well as ringed, so
  // four weeks give 28 fills.
  EXPECT_EQ(fills, 4u * 7u);
  EXPECT_EQ(strokes, 1u);  // today's ring
}

TEST_F(YearCalendarTest, TapsReportTheirDayInEitherDirection) {
  for (const auto direction : {LayoutDirection::leftToRight, LayoutDirection::rightToLeft}) {
    days.clear();
    ui::Harness h = show(calendar(year(4)), MarvaneDesign::MVLayout::phone, 390, direction);
    const ui::Rect cells = h.get(Query::testId("calendar-cells")).frame();
    // One point in from the start edge is week 0 in both directions, and 17 points down is row 1
    // (17 / 16), so both passes expect the same day.
    const double x = direction == LayoutDirection::leftToRight ? cells.x + 1 : cells.maxX() - 1;
    h.input().pointerDown({x, cells.y + 17}, 1);
    h.input().pointerUp({x, cells.y + 17}, 1.05);
    EXPECT_EQ(days, (std::vector<std::pair<int, int>>{{0, 1}}));
  }
}

TEST_F(YearCalendarTest, TheFocusedWeekSitsAtTheTrailingEdge) {
  // The weeks are 53 × 16 = 848 wide on a page of 390, and week 30 ends at 496, so it reaches the
  // trailing edge only by scrolling.
  ui::Harness h = show(calendar(year(53), 30), MarvaneDesign::MVLayout::phone, 390);
  h.update();
  const ui::Rect viewport = h.get(Query::kind("scrollView")).frame();
  const ui::Rect cells = h.get(Query::testId("calendar-cells")).frame();
  // Week 30 ends 31 pitches from the start of the weeks.
  EXPECT_NEAR(cells.x + 31 * 16, viewport.maxX(), 1e-9);
}

TEST_F(YearCalendarTest, AWidePageFitsTheSquaresToItsWidth) {
  ui::Harness h = show(calendar(year(53)), MarvaneDesign::MVLayout::wide, 1000 + 44);
  // The first build uses the starting size of 13. Measuring the row then stores 15, and this
  // update lets the grid be laid out again with it.
  h.update();
  // A grid row 1000 wide: 15-point squares, 18 apart.
  EXPECT_EQ(h.get(Query::testId("calendar-cells")).frame().width, 53 * 18);
}

TEST_F(YearCalendarTest, TheHeadingPicksAndTheGridReadsAsItsDescription) {
  ui::Harness h = show(calendar(year(4)), MarvaneDesign::MVLayout::phone, 390);
  EXPECT_TRUE(h.tap(Query::label("2026")));
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(h.get(Query::label("2026")).element().hint, "Choose a year");
  // The grid row is one accessibility element that ignores its children, yet the month name below
  // is still found as drawn text.
  EXPECT_TRUE(h.get(Query::label("212 active days")).element().children.empty());
  EXPECT_TRUE(h.find(Query::text("Jan")));
  // The legend is hidden from accessibility, so a search by label must not find its words.
  EXPECT_FALSE(h.find(Query::label("Less")));
}

}  // namespace
}  // namespace MarvaneProfile
