// The sleep window's drag rules (snapping, jitter, the one-hour and 23-hour limits, the
// history and the lift-off rule), the round dial's angles and hit test, and the dial itself:
// its layout, its knobs, and the drags it reports with their feedback.

#include "agent/screens/settings/sleep_dial.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "agent/screens/settings/sleep_dial_grip.hpp"
#include "agent/screens/settings/tests/settings_fixture.hpp"

namespace MarvaneSettings {
namespace {

using Part = MVSleepDialGrip::Part;
using Window = std::pair<std::int64_t, std::int64_t>;

TEST(SleepDialAngles, MinutesSitClockwiseFromMidnightAndReadBackAcrossMidnight) {
  const ui::Point c{116, 116};
  struct Row {
    double minute;
    double x, y;  // at radius 100 from the centre
  };
  const Row rows[] = {
      {0, 0, -100},
      {360, 100, 0},
      {720, 0, 100},
      {1080, -100, 0},
      {1320, -50, -86.6025},  // 22:00
      {1439, -0.4363, -99.999},
      {1, 0.4363, -99.999},  // a minute either side of midnight
      {180, 70.7107, -70.7107},
      {420, 96.5926, 25.8819},  // 03:00, 07:00
  };
  for (const auto& r : rows) {
    const ui::Point p = MVSleepDial::pointAt(r.minute, 100);
    EXPECT_NEAR(p.x, r.x, 1e-3) << r.minute;
    EXPECT_NEAR(p.y, r.y, 1e-3) << r.minute;
    EXPECT_NEAR(MVSleepDial::minuteAt({c.x + p.x, c.y + p.y}, c), r.minute, 1e-9) << r.minute;
  }
  // Just left of straight up is late evening, never a negative minute.
  EXPECT_NEAR(MVSleepDial::minuteAt({115.99, 16}, c), 1439.977, 0.001);
  EXPECT_EQ(MVSleepDial::minuteAt({116, 16}, c), 0);
}

TEST(SleepDialGrip, TheWorkedStepsOfAWakeANightAndABedtimeDrag) {
  MVSleepDialGrip wake(Part::wake, 1320, 420, 420, 0);
  EXPECT_FALSE(wake.move(453.2, 1));
  EXPECT_EQ(wake.nowTo, 455);
  EXPECT_EQ(wake.nowFrom, 1320);

  MVSleepDialGrip night(Part::night, 1320, 420, 1320, 0);
  EXPECT_FALSE(night.move(1353.2, 1));
  EXPECT_EQ((Window{night.nowFrom, night.nowTo}), (Window{1355, 455}));
  EXPECT_EQ(MVSleepDialGrip::span(night.nowFrom, night.nowTo), 540);

  // Across midnight the pointer counts the short way round.
  MVSleepDialGrip across(Part::night, 1320, 420, 1439.5, 0);
  across.move(0.5, 1);
  EXPECT_DOUBLE_EQ(across.moved, 1);
  MVSleepDialGrip half(Part::night, 0, 60, 0, 0);
  half.move(720, 1);
  EXPECT_DOUBLE_EQ(half.moved, 720);
}

// A dial of no size gives the pointer no minute: such a step moves nothing, and a minute far
// past the day still snaps within it (its integer would not fit before).
TEST(SleepDialGrip, UnusableMinutesMoveNothing) {
  for (const double m :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    MVSleepDialGrip night(Part::night, 1320, 420, 1320, 0);
    EXPECT_FALSE(night.move(m, 1)) << m;
    EXPECT_EQ((Window{night.nowFrom, night.nowTo}), (Window{1320, 420})) << m;
    EXPECT_DOUBLE_EQ(night.moved, 0) << m;
  }
  MVSleepDialGrip far(Part::night, 0, 60, 0, 0);
  far.moved = 1e300;
  far.move(100, 1);
  EXPECT_GE(far.nowFrom, 0);
  EXPECT_LT(far.nowFrom, 1440);
}

TEST(SleepDialGrip, SmallMovesUnderFourMinutesChangeNothing) {
  MVSleepDialGrip g(Part::wake, 1320, 420, 420, 0);
  EXPECT_FALSE(g.move(423.9, 1));
  EXPECT_EQ(g.nowTo, 420);
  EXPECT_EQ(g.shown.size(), 1u);
  g.move(424, 2);
  EXPECT_EQ(g.nowTo, 425);
  EXPECT_EQ(g.shown.size(), 2u);
}

TEST(SleepDialGrip, AWakeDragStopsAnHourAfterBedtimeAndLetsGoAtOnce) {
  MVSleepDialGrip g(Part::wake, 1320, 420, 420, 0);
  // Pull the sun back towards 22:00 until the night would be 50 minutes long.
  int limits = 0;
  for (double m = 400; m >= 1370 - 1440; m -= 10) limits += g.move(m < 0 ? m + 1440 : m, 1);
  EXPECT_EQ(g.nowTo, 1380);  // 23:00
  EXPECT_TRUE(g.limited);
  EXPECT_EQ(limits, 1);
  EXPECT_DOUBLE_EQ(g.moved, 60 - 540);
  EXPECT_FALSE(g.move(1365, 2));  // pulling further
  EXPECT_EQ(g.nowTo, 1380);
  EXPECT_DOUBLE_EQ(g.moved, 60 - 540);
  g.move(1380, 3);  // the first move back
  EXPECT_FALSE(g.limited);
  EXPECT_EQ(g.nowTo, 1395);
}

TEST(SleepDialGrip, AnOffGridBedtimeKeepsTheHourWhenSnapping) {
  MVSleepDialGrip g(Part::wake, 1322, 420, 420, 0);
  for (double m = 400; m > 0; m -= 20) g.move(m, 1);
  g.move(1400, 1);
  g.move(1370, 1);
  EXPECT_TRUE(g.limited);
  EXPECT_EQ(g.nowTo, 1385);  // 58 minutes after 22:02 would be too short
  EXPECT_EQ(MVSleepDialGrip::span(1322, g.nowTo), 63);
}

TEST(SleepDialGrip, ABedtimeDragStopsAt23Hours) {
  MVSleepDialGrip g(Part::bedtime, 1320, 420, 1320, 0);
  int limits = 0;
  for (double m = 1310; m >= 400; m -= 10) limits += g.move(m, 1);
  EXPECT_EQ(limits, 1);
  EXPECT_EQ(MVSleepDialGrip::span(g.nowFrom, g.nowTo), 1380);
  EXPECT_EQ(g.nowFrom, 480);
  EXPECT_FALSE(g.move(390, 2));
}

TEST(SleepDialGrip, TheHistoryKeepsTheSixteenNewestWindows) {
  MVSleepDialGrip g(Part::night, 0, 420, 0, 0);
  for (int i = 1; i <= 20; ++i) g.move(10.0 * i, i);
  ASSERT_EQ(g.shown.size(), 16u);
  EXPECT_EQ(g.shown.back().from, 200);
  EXPECT_EQ(g.shown.front().from, 50);
}

TEST(SleepDialGrip, LiftingRightAfterASmallMoveCommitsTheWindowBeforeIt) {
  MVSleepDialGrip g(Part::bedtime, 1380, 420, 1380, 0);
  g.shown = {{10.0, 1380, 420}, {10.5, 1385, 420}, {11.95, 1390, 420}};
  g.nowFrom = 1390;
  EXPECT_EQ(g.settled(12.0), (Window{1385, 420}));
  EXPECT_EQ(g.settled(12.2), (Window{1390, 420}));
  g.shown = {{11.75, 1385, 420}, {11.95, 1390, 420}};
  EXPECT_EQ(g.settled(12.0), (Window{1390, 420}));
  g.shown = {{11.95, 1390, 420}};
  EXPECT_EQ(g.settled(11.96), (Window{1390, 420}));
}

TEST(SleepDialGrip, TheDialHitTest) {
  const ui::Point c{116, 116};
  const double r = 104;
  auto at = [&](double minute, double radius) {
    const ui::Point o = MVSleepDial::pointAt(minute, radius);
    return ui::Point{c.x + o.x, c.y + o.y};
  };
  auto part = [&](ui::Point p, std::int64_t from = 1320, std::int64_t to = 420) {
    return MVSleepDialGrip::partAt(p, from, to, c, r, 30, 40);
  };
  EXPECT_EQ(part(at(1320, r)), Part::bedtime);
  EXPECT_EQ(part(at(425, r)), Part::wake);
  EXPECT_EQ(part(at(0, r)), Part::night);  // midnight lies in the night
  EXPECT_EQ(part(at(0, r + 19)), Part::night);
  EXPECT_EQ(part(at(0, r + 21)), std::nullopt);
  EXPECT_EQ(part(at(720, r)), std::nullopt);  // noon: on the ring, outside the night
  EXPECT_EQ(part(c), std::nullopt);
  // Within reach of both: the nearer, bedtime when both knobs sit on one point.
  EXPECT_EQ(part(at(10, r), 0, 30), Part::bedtime);
  EXPECT_EQ(part(at(20, r), 0, 30), Part::wake);
  EXPECT_EQ(part(at(0, r), 0, 0), Part::bedtime);
}

TEST(SleepDialGrip, TheGripShapeCoversTheBandAndTheKnobs) {
  const MVSleepGrips s{1320, 420, 104, 30, 40};
  const ui::Path p = s.path({0, 0, 232, 232});
  auto at = [](double minute, double radius) {
    const ui::Point o = MVSleepDial::pointAt(minute, radius);
    return ui::Point{116 + o.x, 116 + o.y};
  };
  EXPECT_TRUE(p.contains(at(0, 104)));
  EXPECT_TRUE(p.contains(at(0, 122)));
  EXPECT_FALSE(p.contains(at(0, 126)));
  EXPECT_TRUE(p.contains(at(1320, 104)));
  EXPECT_FALSE(p.contains(at(720, 104)));
  EXPECT_FALSE(p.contains({116, 116}));
  const ui::Path dots = MVSleepGrips{600, 600, 104, 30, 40}.path({0, 0, 232, 232});
  EXPECT_TRUE(dots.contains(at(600, 104)));
  EXPECT_FALSE(dots.contains(at(700, 104)));
}

TEST(SleepDialArc, TheNightArcRunsClockwiseAndIsEmptyForEqualEnds) {
  const MVNightArc none{600, 600, 12};
  EXPECT_TRUE(none.path({0, 0, 232, 232}).empty());
  const ui::Path p = MVNightArc{1320, 420, 12}.path({0, 0, 232, 232});
  ASSERT_FALSE(p.empty());
  const ui::Point first = p.elements().front().p[0];
  const ui::Point last = p.elements().back().p[2];
  const ui::Point a = MVSleepDial::pointAt(1320, 104), b = MVSleepDial::pointAt(420, 104);
  EXPECT_NEAR(first.x, 116 + a.x, 1e-9);
  EXPECT_NEAR(first.y, 116 + a.y, 1e-9);
  EXPECT_NEAR(last.x, 116 + b.x, 1e-9);
  EXPECT_NEAR(last.y, 116 + b.y, 1e-9);
  EXPECT_LT(p.bounds().y, 20);  // passes over the top
}

struct SleepDialTest : settings_testing::SettingsViews {
  std::vector<Window> drags, releases;
  // A dial showing a window of its own, which it updates from what the dial reports.
  struct Host {
    SleepDialTest* t;
    bool editable = true;
    ui::View body(ui::Context& ctx) const {
      static constexpr ui::StateKey<Window> kW{"w"};
      auto window = ctx.state(kW, Window{1320, 420});
      MVSleepDial d{.from = static_cast<int>(window.get().first),
                    .to = static_cast<int>(window.get().second),
                    .on = true,
                    .marks = {"00", "06", "12"},
                    .label = "Sleep",
                    .center = ui::Text("9 h")};
      if (editable) {
        d.onDrag = [t = t, window](int f, int to) {
          t->drags.push_back({f, to});
          window.set({f, to});
        };
        d.onRelease = [t = t, window](int f, int to) {
          t->releases.push_back({f, to});
          window.set({f, to});
        };
      }
      return ui::View(d).accessibilityIdentifier("dial");
    }
  };
  ui::Point on(double minute, double radius = 104) {
    // The face sits under the top mark (caption, 18.65 high, then 6) and beside the left
    // mark's 34 points and 4 of spacing, centred in the 400-point window.
    const double left = (400 - (34 + 4 + 232 + 4 + 34)) / 2 + 38;
    const double top = 18.65 + 6;
    const ui::Point o = MVSleepDial::pointAt(minute, radius);
    return {left + 116 + o.x, top + 116 + o.y};
  }
};

TEST_F(SleepDialTest, TheDialLaysOutItsMarksFaceAndKnobs) {
  auto h = show(Host{this}, {400, 400});
  EXPECT_EQ(h->get(ui::Query::text("00")).frame().y, 0);
  EXPECT_DOUBLE_EQ(h->get(ui::Query::text("12")).frame().y, 18.65 + 6 + 232 + 6);
  EXPECT_EQ(h->count(ui::Query::text("")), 1u);  // the missing left mark is empty
  const auto& tree = h->accessibilityTree();
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_EQ(tree.children[0].label, "Sleep");
  EXPECT_TRUE(tree.children[0].children.empty());
}

TEST_F(SleepDialTest, DraggingTheSunReportsEachStepStopsAnHourAfterBedtimeAndSettles) {
  auto h = show(Host{this}, {400, 400});
  auto& input = h->input();
  double t = 0;
  input.pointerDown(on(420), t);
  // Drag wake from 07:00 back to 21:00, past the limit of 23:00.
  for (double m = 415; m >= 1260 - 1440; m -= 5) {
    t += 0.05;
    f.clock.advance(0.05);
    input.pointerMove(on(m < 0 ? m + 1440 : m), t);
  }
  h->update();
  ASSERT_FALSE(drags.empty());
  EXPECT_EQ(drags.front(), (Window{1320, 415}));
  EXPECT_EQ(drags.back(), (Window{1320, 1380}));
  const auto& played = f.haptics.played;
  EXPECT_EQ(played.front(), ui::HapticFeedback::impactLight);  // the grab
  EXPECT_EQ(std::count(played.begin(), played.end(), ui::HapticFeedback::error), 1);
  // Rigid ticks on whole hours, selection ticks between.
  EXPECT_GT(std::count(played.begin(), played.end(), ui::HapticFeedback::impactMedium), 5);
  EXPECT_GT(std::count(played.begin(), played.end(), ui::HapticFeedback::selection), 50);
  // The knob grows while held.
  t += 0.5;
  f.clock.advance(0.5);
  input.pointerUp(on(1260), t);
  h->update();
  EXPECT_EQ(releases, (std::vector<Window>{{1320, 1380}}));
  EXPECT_EQ(played.back(), ui::HapticFeedback::impactLight);  // the soft settle
}

TEST_F(SleepDialTest, ADragEndsSettledOnTheMotionClockWhetherLiftedOrCutOff) {
  // The sun rests at 07:00 for a second, jumps to 08:00 and rests there for a second; then
  // the drag ends. A lift after the wall clock is set back a second would, dated on the wall
  // clock, fall just after the jump and commit 07:00; a drag cut off by lost focus would
  // commit nothing and keep the knob held. Both commit the 08:00 that was held.
  struct Row {
    const char* how;
    std::function<void(ui::InputRouter&)> end;
  };
  const Row rows[] = {{"lifted after the wall clock was set back",
                       [this](ui::InputRouter& input) {
                         f.clock.jumpWall(-1);
                         input.pointerUp(on(480), 2);
                       }},
                      {"cut off by lost focus", [](ui::InputRouter& input) {
                         input.windowEvent(ui::WindowEvent::focusLost);
                       }}};
  for (const Row& r : rows) {
    releases.clear();
    auto h = show(Host{this}, {400, 400});
    auto& input = h->input();
    input.pointerDown(on(420), 0);
    f.clock.advance(1);
    input.pointerMove(on(480), 1);
    f.clock.advance(1);
    r.end(input);
    h->update();
    EXPECT_EQ(releases, (std::vector<Window>{{1320, 480}})) << r.how;
    // The next press grabs afresh from the committed window.
    input.pointerDown(on(480), 3);
    input.pointerMove(on(500), 3.1);
    input.pointerUp(on(500), 5);
    h->update();
    EXPECT_EQ(releases.back(), (Window{1320, 500})) << r.how;
  }
}

TEST_F(SleepDialTest, AHeldKnobGrowsTheNightTakesItsColourAndExtraMarksStayHidden) {
  // The night's stroke: the schedule's colour when on, the line colour when off.
  auto nightInk = [](ui::Harness& h) {
    for (const auto& item : h.displayList())
      if (const auto* s = std::get_if<ui::StrokeItem>(&item.content))
        if (s->style.lineCap == ui::LineCap::round) return std::get<ui::RGBA>(s->paint).hex();
    return std::string();
  };
  auto on = show(MVSleepDial{.from = 1320,
                             .to = 420,
                             .on = true,
                             .marks = {"a", "b", "c", "d", "e"},
                             .label = "Sleep"},
                 {400, 400});
  EXPECT_EQ(nightInk(*on), "#33297A");
  EXPECT_EQ(on->count(ui::Query::text("e")), 0u);
  auto dark = show(MVSleepDial{.from = 1320, .to = 420, .on = true, .marks = {}, .label = "Sleep"},
                   {400, 400}, ui::ColorScheme::dark);
  EXPECT_EQ(nightInk(*dark), "#A08CF3");
  auto off = show(MVSleepDial{.from = 1320, .to = 420, .on = false, .marks = {}, .label = "Sleep"},
                  {400, 400});
  EXPECT_EQ(nightInk(*off), "#DBD8E6");

  auto h = show(Host{this}, {400, 400});
  auto moonScale = [&] {
    for (const auto& item : h->displayList())
      if (const auto* s = std::get_if<ui::SymbolItem>(&item.content))
        if (s->name == "moon.fill") return item.transform.a;
    return 0.0;
  };
  EXPECT_DOUBLE_EQ(moonScale(), 1);
  h->input().pointerDown(this->on(1320), 0);
  h->input().pointerMove(this->on(1310), 0.05);
  f.clock.advance(1);
  h->update();
  EXPECT_NEAR(moonScale(), 1.25, 1e-6);
  h->input().pointerUp(this->on(1310), 0.1);
  f.clock.advance(2);
  h->update();
  EXPECT_NEAR(moonScale(), 1, 1e-6);
}

TEST_F(SleepDialTest, ADragFromTheMiddleOrOfADisplayOnlyDialDoesNothing) {
  auto h = show(Host{this}, {400, 400});
  h->input().pointerDown(on(0, 0), 0);
  h->input().pointerMove(on(0, 50), 0.1);
  h->input().pointerMove(on(420), 0.2);
  h->input().pointerUp(on(420), 0.3);
  auto still = show(Host{this, false}, {400, 400});
  still->input().pointerDown(on(420), 0);
  still->input().pointerMove(on(600), 0.1);
  still->input().pointerUp(on(600), 0.2);
  EXPECT_TRUE(drags.empty());
  EXPECT_TRUE(releases.empty());
  EXPECT_TRUE(f.haptics.played.empty());
}

}  // namespace
}  // namespace MarvaneSettings
