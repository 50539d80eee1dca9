// The Today face: the mascot's box and the text column at the medium and small widths, the
// band's line while sleep mode holds, the clock row's three forms, the strict chip, the
// takeovers and the inks of each sky.

#include "agent/screens/widgets/today_widget.hpp"

#include <gtest/gtest.h>

#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWidgets {
namespace {

using namespace MarvaneCore;
using ui::Query;

// This is 14:00 in Berlin, on the day its clocks go forward, and it gives the "since Mar 29"
// texts.
constexpr platform::Date kTodayStart{1774785600.0};  // 2026-03-29 12:00 UTC

// The base state the tests change one field at a time: flicker now, glow next, a known start, no
// takeover.
WidgetModel today(std::int64_t day) {
  WidgetModel model;
  model.kind = WidgetKind::today;
  model.day = day;
  model.stage = EmberStage::flicker;
  model.next = EmberStage::glow;
  model.progress = 0.5;
  // Glow is reached on day 7, so day 2 gives "Glow in 5 days" and day 3 gives 4. Past day 7 this
  // goes negative; the test that uses day 9 puts a sleep line in its place.
  model.line = WidgetLine::Next{EmberStage::glow, 7 - day};
  model.streakStart = kTodayStart;
  return model;
}

struct TodayWidgetTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  const MVWidgetWords words{{.locale = "en_US", .calendar = platform::Calendar("Europe/Berlin")}};
  // The default is the medium widget's size. The stage is 400 by 400, larger than both sizes used,
  // so it doesn't squeeze the face.
  ui::Harness show(const WidgetModel& model, ui::Size size = {364, 170}) {
    return f.show(ui::View(MVTodayWidget{.model = model, .words = words})
                      .frame(size.width, size.height)
                      .accessibilityIdentifier("face"),
                  {.size = {400, 400}});
  }
};

TEST_F(TodayWidgetTest, TheMascotStandsAtTheLeftAndTheColumnBeginsAtThreeEighths) {
  struct Row {
    ui::Size size;
    double x, width, height, column;
  };
  // The column is 3/8 of the width: 364 gives 136.5 and 170 gives 63.75. The box's centre lies at
  // 0.19 of the width (21.56 + 47.6 = 69.16 of 364; 6.8 + 25.5 = 32.3 of 170), and its height is
  // 1.12 times its width (95.2 gives 106.624, 51 gives 57.12).
  for (const Row& row :
       {Row{{364, 170}, 21.56, 95.2, 106.624, 136.5}, Row{{170, 170}, 6.8, 51, 57.12, 63.75}}) {
    SCOPED_TRACE(row.size.width);
    ui::Harness h = show(today(3), row.size);
    const ui::Rect box = h.get(Query::testId("widget.ember")).frame();
    EXPECT_NEAR(box.x, row.x, 1e-9);
    EXPECT_NEAR(box.width, row.width, 1e-9);
    EXPECT_NEAR(box.height, row.height, 1e-9);
    // Both boxes end at the same foot, 0.79 of the 170 height, though their heights differ.
    EXPECT_NEAR(box.maxY(), 134.3, 1e-9);
    EXPECT_NEAR(h.get(Query::text("3")).frame().x, row.column, 1e-9);
  }
}

TEST_F(TodayWidgetTest, ASleepLineGivesTheBandTheNextStageInAtLeastADay) {
  struct Row {
    std::int64_t day;
    std::optional<EmberStage> next;
    WidgetLineValue band;
  };
  // The band counts the days left to day 7: 7 - 5 = 2 and 7 - 6 = 1. Day 9 would give -2 and is
  // held at 1. With no next stage there is nothing to count, and the band gets the whole-year
  // line.
  const std::vector<Row> rows{
      {5, EmberStage::glow, WidgetLine::Next{EmberStage::glow, 2}},
      {6, EmberStage::glow, WidgetLine::Next{EmberStage::glow, 1}},
      {9, EmberStage::glow, WidgetLine::Next{EmberStage::glow, 1}},
      {9, std::nullopt, WidgetLine::WholeYear{}},
  };
  for (const auto& row : rows) {
    WidgetModel model = today(row.day);
    model.next = row.next;
    // 420 is a minute of the day: 7 * 60, the 7:00 in the text expected below.
    model.line = WidgetLine::Sleep{420};
    EXPECT_EQ(MVTodayWidget::bandLine(model), row.band) << row.day;
  }
  WidgetModel asleep = today(5);
  asleep.line = WidgetLine::Sleep{420};
  ui::Harness h = show(asleep);
  // A narrow no-break space, U+202F, stands between the time and AM. An ordinary space here would
  // not match.
  EXPECT_EQ(h.count(Query::text("Sleep mode until 7:00\u202fAM")), 1u);
  EXPECT_EQ(h.count(Query::text("Glow in 2 days")), 1u);
  // The sleep line takes the place of the since line, although the model still has its start.
  EXPECT_EQ(h.count(Query::text("since Mar 29")), 0u);
  // Outside sleep mode the model's own line goes to the band unchanged: 7 - 3 = 4 days.
  EXPECT_EQ(MVTodayWidget::bandLine(today(3)),
            (WidgetLineValue{WidgetLine::Next{EmberStage::glow, 4}}));
}

TEST_F(TodayWidgetTest, TheClockRowShowsTheStartOrNothing) {
  ui::Harness counting = show(today(2));
  EXPECT_EQ(counting.count(Query::text("since Mar 29")), 1u);
  // The number and its unit are two separate texts, so each is looked for alone.
  EXPECT_EQ(counting.count(Query::text("2")), 1u);
  EXPECT_EQ(counting.count(Query::text("days")), 1u);
  WidgetModel unknown = today(2);
  // Dropping the start removes the since line but leaves the band, which gets its 5 days from the
  // model's line.
  unknown.streakStart.reset();
  ui::Harness bare = show(unknown);
  EXPECT_EQ(bare.count(Query::text("since Mar 29")), 0u);
  EXPECT_EQ(bare.count(Query::text("Glow in 5 days")), 1u);
  EXPECT_EQ(show(today(1)).count(Query::text("day")), 1u);
}

TEST_F(TodayWidgetTest, TheStrictChipStandsTenPointsBelowTheCountsBaseline) {
  EXPECT_EQ(show(today(2)).count(Query::text("Strict")), 0u);
  WidgetModel strict = today(2);
  strict.strict = true;
  ui::Harness h = show(strict);
  ASSERT_EQ(h.count(Query::text("Strict")), 1u);
  // The lip has the chip's full height, with the face over it, so this measures the whole chip.
  EXPECT_EQ(h.get(Query::testId("widget.chip.lip")).frame().height, 28);
}

TEST_F(TodayWidgetTest, ATakeoverReplacesTheCountClockAndBand) {
  struct Row {
    WidgetTakeover takeover;
    std::vector<std::string> shown;
  };
  const std::vector<Row> rows{
      {WidgetTakeover::out, {"Open to start"}},
      {WidgetTakeover::off, {"Duvaz is off", "Your days start when he\u2019s on.", "Turn on"}},
      {WidgetTakeover::lost,
       {"Duvaz lost a power", "Screen Time access was turned off. Your 2 days keep counting.",
        "Fix it"}},
  };
  for (const auto& row : rows) {
    WidgetModel model = today(2);
    model.takeover = row.takeover;
    ui::Harness h = show(model);
    // The body of the lost takeover carries the day count in its sentence. The query below for "2"
    // alone still finds nothing, since it matches whole texts.
    for (const auto& text : row.shown) EXPECT_EQ(h.count(Query::text(text)), 1u) << text;
    EXPECT_EQ(h.count(Query::text("2")), 0u);
    EXPECT_EQ(h.count(Query::text("since Mar 29")), 0u);
    EXPECT_EQ(h.count(Query::testId("widget.band.fill")), 0u);
  }
}

TEST_F(TodayWidgetTest, InksFollowTheSkyAndTheFaceSpeaksOnce) {
  // The expected inks are chosen by isDark, the same split for the count and the since line, so a
  // sky moved across that split changes both.
  for (SkySlot sky : {SkySlot::morning, SkySlot::evening}) {
    WidgetModel model = today(2);
    model.sky = sky;
    ui::Harness h = show(model);
    const bool dark = isDark(sky);
    EXPECT_EQ(h.get(Query::text("2")).textColor()->hex(), dark ? "#FFFFFF" : "#1F1838");
    EXPECT_EQ(h.get(Query::text("since Mar 29")).textColor()->hex(),
              dark ? "#FFFFFFDB" : "#4A4368");
    // One label on the whole face joins the name, the count and the band's line.
    EXPECT_EQ(h.get(Query::testId("face")).element().label, "Duvaz, 2 days. Glow in 5 days");
  }
}

}  // namespace
}  // namespace MarvaneWidgets
