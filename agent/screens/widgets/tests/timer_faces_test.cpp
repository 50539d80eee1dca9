// The live timer's faces: the takeover words of each look, the right column only with a streak
// start, the since line's place by look, and the inline line.

#include <gtest/gtest.h>

#include "agent/screens/widgets/timer_inline.hpp"
#include "agent/screens/widgets/timer_widget.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWidgets {
namespace {

using namespace MarvaneCore;
using ui::Query;

// Midday UTC is 13:00 in Berlin, well clear of midnight, so the start falls on March 17 in either
// zone. Each "since Mar 17" text below rests on this.
constexpr platform::Date kTimerStart{1773748800.0};  // 2026-03-17 12:00 UTC

// Day and start are set independently: the day isn't worked out from kTimerStart, so timer(12) and
// timer(1) both read "since Mar 17".
WidgetModel timer(std::int64_t day, bool started = true) {
  WidgetModel model;
  model.kind = WidgetKind::timer;
  model.day = day;
  model.line = WidgetLine::Next{EmberStage::flame, 2};
  // Left unset, the start gives the state without a clock or since line.
  if (started) model.streakStart = kTimerStart;
  return model;
}

struct TimerFacesTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  // The calendar decides on which day the start falls, and the locale how that day is written, so
  // the expected texts hold whatever the machine's own settings.
  const MVWidgetWords words{{.locale = "en_US", .calendar = platform::Calendar("Europe/Berlin")}};
  // The identifier goes on outside the frame, so "face" finds the whole 172 by 76 face and its
  // spoken label.
  ui::Harness show(const WidgetModel& model, WidgetLook look) {
    return f.show(ui::View(MVTimerWidget{.model = model, .look = look, .words = words})
                      .frame(172, 76)
                      .accessibilityIdentifier("face"),
                  {.size = {300, 200}, .appearance = ui::ColorScheme::dark});
  }
};

TEST_F(TimerFacesTest, EachLookHasItsOwnTakeoverWords) {
  struct Row {
    WidgetTakeover takeover;
    WidgetLook look;
    std::vector<std::string> shown;
  };
  const std::vector<Row> rows{
      {WidgetTakeover::out, WidgetLook::scene, {"Open to start"}},
      {WidgetTakeover::out, WidgetLook::discreet, {"Open to start"}},
      {WidgetTakeover::off, WidgetLook::scene, {"Duvaz is off", "Starts when he\u2019s on"}},
      {WidgetTakeover::off, WidgetLook::discreet, {"Off", "Tap to turn on"}},
      {WidgetTakeover::lost, WidgetLook::scene, {"Duvaz lost a power", "12 days, still counting"}},
      {WidgetTakeover::lost, WidgetLook::discreet, {"Tap to fix", "12 days, still counting"}},
  };
  for (const auto& row : rows) {
    WidgetModel model = timer(12);
    model.takeover = row.takeover;
    ui::Harness h = show(model, row.look);
    for (const auto& text : row.shown) EXPECT_EQ(h.count(Query::text(text)), 1u) << text;
    // The query matches a whole text, not a part: the lost rows show "12 days, still counting" and
    // still count 0 here. The plain count must be gone in each takeover.
    EXPECT_EQ(h.count(Query::text("12 days")), 0u);
  }
}

TEST_F(TimerFacesTest, TheSinceLineMovesLeftInTheDiscreetLook) {
  ui::Harness scene = show(timer(12), WidgetLook::scene);
  ui::Harness discreet = show(timer(12), WidgetLook::discreet);
  EXPECT_EQ(scene.count(Query::text("Flame in 2 days")), 1u);
  // 86 is half of the 172-point face, so the scene's line begins in the right half, while the
  // discreet one begins at the left edge, 0.
  EXPECT_GT(scene.get(Query::text("since Mar 17")).frame().x, 86);
  EXPECT_EQ(discreet.count(Query::text("Flame in 2 days")), 0u);
  EXPECT_EQ(discreet.get(Query::text("since Mar 17")).frame().x, 0);
  // The spoken label follows the look as well: the discreet one leaves out the name and the next
  // stage.
  EXPECT_EQ(scene.get(Query::testId("face")).element().label, "Duvaz, 12 days. Flame in 2 days");
  EXPECT_EQ(discreet.get(Query::testId("face")).element().label, "12 days");
}

// Without a start the discreet face shows the next-stage line, which it leaves out when a start is
// known.
TEST_F(TimerFacesTest, WithoutAStreakStartThereIsNoClockAndTheLineStays) {
  ui::Harness h = show(timer(12, false), WidgetLook::discreet);
  EXPECT_EQ(h.count(Query::text("Flame in 2 days")), 1u);
  EXPECT_EQ(h.count(Query::text("since Mar 17")), 0u);
  EXPECT_EQ(h.get(Query::text("12 days")).frame().x, 0);
  EXPECT_EQ(h.get(Query::text("12 days")).font()->size, 20);
}

TEST_F(TimerFacesTest, TheInlineFaceIsOneLine) {
  struct Row {
    std::optional<WidgetTakeover> takeover;
    bool started;
    std::string text;
  };
  // The takeover rows have a start too, which shows that a takeover wins over the since part. Lost
  // keeps the day count in its words; out and off drop it.
  const std::vector<Row> rows{
      {std::nullopt, true, "12 days \u00B7 since Mar 17"},
      {std::nullopt, false, "12 days"},
      {WidgetTakeover::out, true, "Open to start"},
      {WidgetTakeover::off, true, "Duvaz is off"},
      {WidgetTakeover::lost, true, "12 days, still counting"},
  };
  for (const auto& row : rows) {
    WidgetModel model = timer(12, row.started);
    model.takeover = row.takeover;
    EXPECT_EQ(MVTimerInline::text(model, words), row.text);
  }
  // Day 1 takes the singular, "1 day".
  WidgetModel one = timer(1);
  EXPECT_EQ(MVTimerInline::text(one, words), "1 day \u00B7 since Mar 17");
}

}  // namespace
}  // namespace MarvaneWidgets
