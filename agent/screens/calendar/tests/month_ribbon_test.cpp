// The month ribbon: its height, the lines up to and after today, runs, the band and its
// caption, mark glyphs and compact ticks, labels by rank, the mascot kept inside, right to
// left through the geometry, and what assistive technologies read.

#include "agent/screens/calendar/month_ribbon.hpp"

#include <gtest/gtest.h>

#include <variant>

#include "agent/screens/calendar/tests/calendar_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneCalendar {
namespace {

using Kind = MVRibbonMark::Kind;
using Tone = MVRibbonLabel::Tone;
using calendar_testing::fillsOf;
using calendar_testing::strokesOf;

// The ribbon's line strokes (#DBD8E6): their bounds and whether they are dashed.
std::vector<std::pair<ui::Rect, bool>> ribbonLines(ui::Harness& h) {
  // A plain line has two path elements, a move and a line, which separates it from other shapes
  // stroked in the same colour. Bounds are taken after the item's transform, so they can be
  // compared with the geometry's x values, and a horizontal line has height 0.
  std::vector<std::pair<ui::Rect, bool>> out;
  for (const ui::DisplayItem& item : h.displayList())
    if (const auto* s = std::get_if<ui::StrokeItem>(&item.content))
      if (const auto* c = std::get_if<ui::RGBA>(&s->paint);
          c && c->hex() == "#DBD8E6" && s->path.elements().size() == 2)
        out.emplace_back(s->path.transformed(item.transform).bounds(), !s->style.dash.empty());
  return out;
}

// Kept days, with today's mark, itself kept, replacing one of them. A today of 0 means that no day
// is today; a value above n would write past the end.
std::vector<MVRibbonMark> days(int n, int today = 0) {
  std::vector<MVRibbonMark> out(static_cast<std::size_t>(n), MVRibbonMark::of(Kind::kept));
  if (today >= 1) out[static_cast<std::size_t>(today - 1)] = MVRibbonMark::today(true);
  return out;
}

// Shows a ribbon at a fixed width and leaves its height free, so the frame found under the
// "ribbon" identifier has the height the ribbon chose. The window's size in the options is
// overwritten; direction and the rest pass through.
struct MonthRibbonTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  ui::Harness show(const MVWideMonthRibbon& r, double width = 800,
                   ui::testkit::ShowOptions o = {}) {
    o.size = {width, 200};
    ui::Harness h = f.show(ui::View(r).frame(width, std::nullopt).accessibilityIdentifier("ribbon"),
                           std::move(o));
    h.update();
    return h;
  }
};

TEST_F(MonthRibbonTest, TheHeightFollowsWhatStandsAboveTheMarks) {
  struct Row {
    MVWideMonthRibbon ribbon;
    double height, markY;
  };
  // The marks stand 39 above the bottom in each row: 99 − 60, 79 − 40 and 55 − 16. What differs is
  // the room above them: the mascot adds 44 and a band caption 24 to the plain ribbon. The
  // caption's room is kept even when there is no band to name.
  const Row rows[] = {{{.marks = days(10), .emberDay = 3, .ember = ui::Text("M")}, 99, 60},
                      {{.marks = days(10), .bandLabel = "Week"}, 79, 40},  // no band: no caption
                      {{.marks = days(10)}, 55, 16}};
  for (const Row& r : rows) {
    auto h = show(r.ribbon);
    EXPECT_EQ(h.get(ui::Query::testId("ribbon")).frame().height, r.height);
    const auto leaf = fillsOf(h, "#7DB82F");
    // Fills come in day order, so the first one is day 1's disc, and its middle is the line the
    // marks stand on.
    ASSERT_FALSE(leaf.empty());
    EXPECT_DOUBLE_EQ(leaf[0].y + leaf[0].height / 2, r.markY);
    EXPECT_EQ(calendar_testing::textsReading(h, "WEEK"), 0u);
  }
}

TEST_F(MonthRibbonTest, TheLineIsSolidUpToTodayAndDashedAfter) {
  const MVRibbonGeometry g(10, 800, MVRibbonGeometry::Direction::leftToRight, {});
  struct Row {
    int today;
    std::vector<std::pair<ui::Rect, bool>> lines;
  };
  // The split falls on today's centre. With today on day 1 or day 10 one side would have no
  // length, and it is left out rather than drawn as an empty line; with no today the whole line is
  // solid.
  const Row rows[] = {
      {0, {{{g.x(1), 16, g.x(10) - g.x(1), 0}, false}}},
      {1, {{{g.x(1), 16, g.x(10) - g.x(1), 0}, true}}},
      {10, {{{g.x(1), 16, g.x(10) - g.x(1), 0}, false}}},
      {4, {{{g.x(1), 16, g.x(4) - g.x(1), 0}, false}, {{g.x(4), 16, g.x(10) - g.x(4), 0}, true}}},
  };
  for (const Row& r : rows) {
    auto h = show({.marks = days(10, r.today)});
    EXPECT_EQ(ribbonLines(h), r.lines) << r.today;
  }
}

TEST_F(MonthRibbonTest, OnlyRunsOfTwoDaysOrMoreWithinTheDaysAreStroked) {
  // Days 2 to 6 give the one stroke. A run of a single day has no length to draw, and 8 to 11
  // passes the tenth day, so it is dropped whole instead of being cut at 10.
  auto h = show({.marks = days(10),
                 .runs = {MVClosedRange(2, 6), MVClosedRange(5, 5), MVClosedRange(8, 11)}});
  EXPECT_EQ(strokesOf(h, "#7DB82F").size(), 1u);
}

TEST_F(MonthRibbonTest, TheBandIsACapsuleWithItsCaptionAndAheadDaysInsideTakeItsFill) {
  std::vector<MVRibbonMark> marks(10, MVRibbonMark::of(Kind::ahead));
  const MVRibbonGeometry g(10, 800, MVRibbonGeometry::Direction::leftToRight, {.bandLabel = true});
  auto h = show({.marks = marks, .band = MVClosedRange(3, 5), .bandLabel = "Week"});
  const auto sunk = fillsOf(h, "#E8E6F0");
  ASSERT_EQ(sunk.size(), 4u);  // the capsule and three ahead days inside it
  // The capsule covers whole day steps, half a step beyond the centres of days 3 and 5, less 2 at
  // either end, which is where the 4 in the width comes from.
  EXPECT_NEAR(sunk[0].x, g.x(3) - g.step() / 2 + 2, 1e-9);
  EXPECT_NEAR(sunk[0].width, g.x(5) - g.x(3) + g.step() - 4, 1e-9);
  const ui::Rect caption = calendar_testing::drawnText(h, "WEEK");
  // Left to right, the caption ends flush with the capsule's right edge.
  EXPECT_NEAR(caption.x + caption.width, sunk[0].x + sunk[0].width, 1e-6);

  // A band reaching past day 10 loses its capsule and caption, yet the ahead days within it still
  // take the fill: the two are decided separately.
  auto past = show({.marks = marks, .band = MVClosedRange(8, 12), .bandLabel = "Week"});
  EXPECT_EQ(fillsOf(past, "#E8E6F0").size(), 3u);  // no capsule; days 8 to 10 still filled
  EXPECT_EQ(calendar_testing::textsReading(past, "WEEK"), 0u);

  // Thirty steps must fit in 280, so one is under 10 and a one-day capsule would be less than 6
  // wide. The width is held at 20 instead, so it does not become narrower than it is high. The
  // days are kept, so no ahead fill adds to the count.
  auto single = show({.marks = days(31), .band = MVClosedRange(4, 4)}, 280);
  const auto dot = fillsOf(single, "#E8E6F0");
  ASSERT_EQ(dot.size(), 1u);
  EXPECT_DOUBLE_EQ(dot[0].width, 20);  // step − 4 is narrower than its height
}

TEST_F(MonthRibbonTest, ACompactRibbonDrawsTicksButTodayKeepsItsGlyph) {
  auto h = show({.marks = days(30, 12)}, 240);
  const auto ticks = fillsOf(h, "#7DB82F");
  ASSERT_EQ(ticks.size(), 30u);  // 29 ticks and today's kept disc
  EXPECT_NEAR(ticks[0].width, 4.96, 1e-9);
  // Index 11 is day 12, today: its disc stays 18 wide among ticks of about 5.
  EXPECT_DOUBLE_EQ(ticks[11].width, 18);
}

TEST_F(MonthRibbonTest, LabelsAreRankedAndACrowdingOneIsLeftOut) {
  // The labels are given out of order, with today's made quiet and one on a day the month lacks,
  // so neither the given order nor the tone can explain the result.
  const MVWideMonthRibbon r{.marks = days(31, 2),
                            .labels = {{.day = 3, .text = "Three"},
                                       {.day = 1, .text = "One"},
                                       {.day = 2, .text = "Two", .tone = Tone::quiet},
                                       {.day = 40, .text = "Beyond"}}};
  const auto order = r.labelsInOrder();
  // Day 40 is outside the 31 days and is removed before ranking.
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0].text, "Two");  // today's day ranks first, whatever its tone
  EXPECT_EQ(order[1].text, "One");
  // At 280 the neighbouring days are too close for three words. The label ranked first takes its
  // place, and One and Three, which would crowd it, are not drawn; at 2000 there is room and Three
  // returns.
  auto h = show(r, 280);
  EXPECT_EQ(calendar_testing::textsReading(h, "Two"), 1u);
  EXPECT_EQ(calendar_testing::textsReading(h, "One") + calendar_testing::textsReading(h, "Three"),
            0u);
  auto wide = show(r, 2000);
  EXPECT_EQ(calendar_testing::textsReading(wide, "Three"), 1u);
}

TEST_F(MonthRibbonTest, RightToLeftMirrorsTheDaysThroughTheGeometry) {
  const MVWideMonthRibbon r{.marks = days(10),
                            .labels = {{.day = 1, .text = "Start"}},
                            .band = MVClosedRange(1, 2),
                            .bandLabel = "Week"};
  auto h = show(r, 800, {.direction = ui::LayoutDirection::rightToLeft});
  const MVRibbonGeometry g(10, 800, MVRibbonGeometry::Direction::rightToLeft, {.bandLabel = true});
  const ui::Rect start = calendar_testing::drawnText(h, "Start");
  // Day 1 is now at the right, so its label ends 7 beyond the day's centre and runs inwards to the
  // left.
  EXPECT_NEAR(start.x + start.width, g.x(1) + 7, 1e-6);
  const auto capsule = fillsOf(h, "#E8E6F0");
  ASSERT_FALSE(capsule.empty());
  // The caption keeps to the trailing end of the band, which is the capsule's left edge in this
  // direction.
  EXPECT_NEAR(calendar_testing::drawnText(h, "WEEK").x, capsule[0].x, 1e-6);
  EXPECT_GT(fillsOf(h, "#7DB82F")[0].x, 700);  // day 1 at the right
}

TEST_F(MonthRibbonTest, TheMascotStaysInsideTheRibbon) {
  // Centred on day 1 or day 31, a mascot 50 wide would hang over the ribbon's edge, so it is held
  // at 0 or at 280 − 50 = 230.
  for (const auto& [day, wantX] : {std::pair{1, 0.0}, std::pair{31, 280.0 - 50}}) {
    auto h = show({.marks = days(31), .emberDay = day, .ember = ui::Text("M").frame(50, 54)}, 280);
    // The letter is centred in its 50-wide frame, so the frame's left edge is the letter's middle
    // less 25.
    EXPECT_NEAR(
        calendar_testing::drawnText(h, "M").x - 25 + calendar_testing::drawnText(h, "M").width / 2,
        wantX, 1e-6)
        << day;
  }
}

TEST_F(MonthRibbonTest, AssistiveTechnologiesReadTheSummaryAndTheDayLabels) {
  auto h =
      show({.marks = days(3), .summary = "March", .dayLabels = {"1 kept", "2 kept", "3 kept"}});
  const auto& e = h.accessibilityTree().children.at(0);
  EXPECT_EQ(e.label, "March");
  EXPECT_EQ(e.children.size(), 3u);
  // Without day labels the summary stands alone, with no nameless children for the days.
  EXPECT_TRUE(show({.marks = days(3), .summary = "March"})
                  .accessibilityTree()
                  .children.at(0)
                  .children.empty());
}

}  // namespace
}  // namespace MarvaneCalendar
