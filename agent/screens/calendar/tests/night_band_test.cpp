// The night band: its track, night, knobs, sleeper, marks and now marker at two widths and
// in both appearances; drags of a knob or the night with their feedback, settling on a lift
// or a cancel on the motion clock; hover and pointer looks; and assistive steps.

#include "agent/screens/calendar/night_band.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "agent/screens/calendar/night_band_math.hpp"
#include "agent/screens/calendar/tests/calendar_fixture.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/pointer_input.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneCalendar {
namespace {

namespace B = MVWideNightBandMath;
using calendar_testing::fillsOf;
using Pair = std::pair<int, int>;

// What the band reported, in order: windows passed on during a drag and windows committed at its
// end. The fixture and the host's callbacks share one instance, so a test can read it after the
// view has been built.
struct BandHeard {
  std::vector<Pair> drags, releases;
};

// A caller that keeps the window and passes each report back in.
struct BandHost {
  Pair start{1320, 420};
  std::shared_ptr<BandHeard> heard{};
  bool editable = true;
  bool on = true;
  std::optional<int> now{};
  // The window lives in view state, starting from start, and both callbacks write it back. Without
  // that the band would be drawn from the old window again after a report, and a drag could not be
  // seen to move. The callbacks hold copies of the shared record and the state handle, so they do
  // not rely on this host object.
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<Pair> kWindow{"window"};
    auto window = ctx.state(kWindow, start);
    MVWideNightBand band{.from = window.get().first,
                         .to = window.get().second,
                         .on = on,
                         .marks = {"noon", "18", "0", "6", "noon."},
                         .now = now,
                         .nowLabel = "Now",
                         .label = "Sleep",
                         .bedtimeLabel = "Bedtime",
                         .wakeLabel = "Wake",
                         .value = [](int m) { return std::to_string(m); },
                         .sleeper = ui::Text("zz")};
    // When not editable, both callbacks stay unset, and that alone is how the band learns that it
    // cannot be grabbed.
    if (editable) {
      auto h = heard;
      band.onDrag = [h, window](int f, int t) {
        h->drags.emplace_back(f, t);
        window.set({f, t});
      };
      band.onRelease = [h, window](int f, int t) {
        h->releases.emplace_back(f, t);
        window.set({f, t});
      };
    }
    return ui::View(band);
  }
};

// Sets up one band per show() and turns minutes into pointer positions. The record is shared by
// the bands a test shows, so a test with several clears it or counts on from what is there.
struct NightBandTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::shared_ptr<BandHeard> heard = std::make_shared<BandHeard>();
  double width = 1080;

  ui::Harness show(BandHost host, ui::testkit::ShowOptions o = {}) {
    host.heard = heard;
    // A size of 320 by 480 counts as not chosen and is replaced by the fixture's width. A test
    // that passes its own size must keep its width equal to width, or on() will point at the wrong
    // minute.
    if (o.size == ui::Size{320, 480}) o.size = {width, 300};
    ui::Harness h = f.show(ui::View(host), std::move(o));
    h.update();
    return h;
  }
  // The point over a minute on the knobs' line, moved down by dy, or up when dy is negative. It
  // uses the band's own arithmetic, so pointer and drawing agree.
  ui::Point on(int minute, double dy = 0) const {
    return {B::x(B::offset(minute), width), B::knobY + dy};
  }
  static ui::Point centre(const ui::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
};

TEST_F(NightBandTest, KnobsNightMarksAndSleeperStandWhereTheArithmeticPutsThem) {
  for (const double w : {1080.0, 600.0}) {
    // Set before show(), which reads it for the window's size.
    width = w;
    auto h = show({});
    const ui::Point moon = centre(h.get(ui::Query::label("Bedtime")).frame());
    const ui::Point sun = centre(h.get(ui::Query::label("Wake")).frame());
    // Bedtime 1320 is 600 minutes after noon and wake 420 is 1140. At width 600 the insets of 40
    // leave 520, so the moon stands at 40 + 600 / 1440 × 520, about 256.7.
    EXPECT_NEAR(moon.x, B::x(600, w), 1e-9) << w;
    EXPECT_NEAR(sun.x, B::x(1140, w), 1e-9) << w;
    EXPECT_EQ(moon.y, 146);
    const auto night = fillsOf(h, "#A08CF3");
    ASSERT_EQ(night.size(), 1u) << w;
    EXPECT_NEAR(night[0].x, B::x(600, w), 1e-9);
    EXPECT_NEAR(night[0].width, B::x(1140, w) - B::x(600, w), 1e-9);
    EXPECT_EQ(night[0].y, 136);
    EXPECT_NEAR(centre(h.get(ui::Query::text("0")).frame()).x, w / 2, 1e-9);
    EXPECT_EQ(centre(h.get(ui::Query::text("0")).frame()).y, 188);
    EXPECT_NEAR(centre(h.get(ui::Query::text("noon.")).frame()).x, w - 40, 1e-9);
    const ui::Rect sleeper = h.get(ui::Query::text("zz")).frame();
    // The sleeper stands over the middle of the night, (600 + 1140) / 2 = 870.
    EXPECT_NEAR(sleeper.x + sleeper.width / 2, B::x(870, w), 1e-9);
    EXPECT_NEAR(sleeper.y + sleeper.height, 142, 1e-9);  // at the frame's bottom
  }
}

TEST_F(NightBandTest, ANightPastTheTrailingNoonFillsTwoPiecesAndTheSleeperKeepsClear) {
  // 10:00 to 14:00 crosses the noon where the band ends: offset 1320 runs to the trailing end, and
  // the rest starts again at the leading inset, 40.
  auto h = show({.start = {600, 840}, .on = false});
  const auto pieces = fillsOf(h, "#DBD8E6");
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_NEAR(pieces[0].x, B::x(1320, width), 1e-9);
  EXPECT_EQ(pieces[1].x, 40);
  // The middle of this night is noon itself, at x = 40, where the sleeper would hang over the
  // edge, so its centre is held at 110.
  EXPECT_NEAR(centre(h.get(ui::Query::text("zz")).frame()).x, 110, 1e-9);
  // Off: the moon's ring takes the line colour too.
  EXPECT_FALSE(calendar_testing::strokesOf(h, "#DBD8E6").empty());
}

TEST_F(NightBandTest, TheNowMarkerStandsOnTheMinuteWithItsCapsuleHeldInside) {
  auto h = show({.now = 720}, {.size = {1080, 300}, .appearance = ui::ColorScheme::dark});
  const auto lines = fillsOf(h, "#A6A2B3");
  ASSERT_FALSE(lines.empty());
  // Noon is at x = 40, and the line is 2 wide, so it starts at 39.
  EXPECT_EQ(lines[0], (ui::Rect{39, 34, 2, 130}));
  // The capsule is wider than the line and would leave the band if centred on 40; it is moved in
  // to 70 while the line stays on the minute.
  EXPECT_NEAR(centre(h.get(ui::Query::text("Now")).frame()).x, 70, 1e-9);
  EXPECT_EQ(fillsOf(h, "#202023").size(), 2u);  // the track and the capsule
  auto none = show({});
  EXPECT_EQ(none.count(ui::Query::text("Now")), 0u);
}

TEST_F(NightBandTest, DraggingTheSunReportsEachStepPlaysTicksAndSettlesOnTheLift) {
  auto h = show({});
  auto& input = h.input();
  double t = 0;
  input.pointerDown(on(420), t);
  // Twenty-four moves of five minutes, about 3.5 points apiece. The fixture's clock moves along
  // with the event times, since feedback and settling depend on time as well as on position.
  for (int m = 425; m <= 540; m += 5) {
    t += 0.05;
    f.clock.advance(0.05);
    input.pointerMove(on(m), t);
  }
  EXPECT_EQ(input.pointerStyle(), ui::PointerStyle::grabActive);
  h.update();
  ASSERT_FALSE(heard->drags.empty());
  EXPECT_EQ(heard->drags.front(), (Pair{1320, 425}));
  EXPECT_EQ(heard->drags.back(), (Pair{1320, 540}));
  // The sun rests for a second before the lift, so the release commits 540 unchanged and ends with
  // a light impact.
  f.clock.advance(1);
  input.pointerUp(on(540), t + 1);
  h.update();
  EXPECT_EQ(heard->releases, (std::vector<Pair>{{1320, 540}}));
  const auto& played = f.haptics.played;
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played.front(), ui::HapticFeedback::impactLight);  // the grab
  // Close to one tick for each of the 24 steps; the bound leaves room for a few that are not
  // played.
  EXPECT_GE(std::count(played.begin(), played.end(), ui::HapticFeedback::selection), 20);
  EXPECT_EQ(played.back(), ui::HapticFeedback::impactLight);  // the soft settle
}

TEST_F(NightBandTest, DraggingTheNightMovesBothEndsAndEmptyTrackGrabsNothing) {
  auto h = show({});
  auto& input = h.input();
  // Midnight is at x = 540, over 80 from the nearer knob, and 15 below the line is still within
  // the fill's reach, so the whole night is grabbed.
  input.pointerDown(on(0, 15), 0);  // over the fill, away from the knobs
  input.pointerMove(on(60, 15), 0.05);
  input.pointerUp(on(60, 15), 2);
  h.update();
  ASSERT_FALSE(heard->releases.empty());
  // One hour along, both ends shift by 60, and the length stays at nine hours.
  EXPECT_EQ(heard->releases.back(), (Pair{1380, 480}));

  heard->drags.clear();
  // The count so far is kept because the first drag has already played feedback; a press on empty
  // track must add nothing to it.
  const std::size_t played = f.haptics.played.size();
  input.pointerDown(on(900), 3);  // 15:00, on the empty track
  input.pointerMove(on(960), 3.1);
  input.pointerUp(on(960), 3.2);
  h.update();
  EXPECT_TRUE(heard->drags.empty());
  EXPECT_EQ(f.haptics.played.size(), played);
}

TEST_F(NightBandTest, ADragEndsSettledOnTheMotionClockWhetherLiftedOrCancelled) {
  // A knob held for a second at its new place: a lift after the wall clock is set back a
  // second, or a window losing focus, both commit the window held, not the one before it.
  struct Row {
    int grab, to;
    std::function<void(ui::Harness&, ui::Point)> end;
    Pair committed;
  };
  const Row rows[] = {
      {420,
       480,
       [this](ui::Harness& h, ui::Point p) {
         f.clock.jumpWall(-1);
         h.input().pointerUp(p, 2);
       },
       {1320, 480}},
      {1320,
       1260,
       [](ui::Harness& h, ui::Point) { h.input().windowEvent(ui::WindowEvent::focusLost); },
       {1260, 420}},
  };
  for (const Row& r : rows) {
    // The record outlives the row's harness, so the last row's release would otherwise be counted
    // again.
    heard->releases.clear();
    auto h = show({});
    h.input().pointerDown(on(r.grab), 0);
    f.clock.advance(1);
    h.input().pointerMove(on(r.to), 1);
    f.clock.advance(1);
    r.end(h, on(r.to));
    h.update();
    // Exactly one release: ending a drag must not commit twice, nor lose the window on a cancel.
    EXPECT_EQ(heard->releases, (std::vector<Pair>{r.committed})) << r.grab;
    EXPECT_NE(h.input().pointerStyle(), ui::PointerStyle::grabActive) << r.grab;
  }
}

TEST_F(NightBandTest, HoverShowsTheGrabLookOnlyOverWhatCanBeGrabbed) {
  auto h = show({});
  auto& input = h.input();
  // Twenty above the knob's centre is still within its reach of 26.
  input.pointerMove(on(420, -20), 0);
  h.update();
  EXPECT_EQ(input.pointerStyle(), ui::PointerStyle::grabIdle);
  input.pointerMove(on(900), 0.1);
  h.update();
  EXPECT_EQ(input.pointerStyle(), ui::PointerStyle::arrow);
  // Without callbacks even the middle of a knob shows the plain arrow.
  auto still = show({.editable = false});
  still.input().pointerMove(on(420), 0);
  still.update();
  EXPECT_EQ(still.input().pointerStyle(), ui::PointerStyle::arrow);
}

TEST_F(NightBandTest, AssistiveStepsMoveAKnobAQuarterHourWithinTheLimits) {
  // From 7:00 to 6:00 is 23 hours, the longest night allowed, so a later wake is refused and
  // nothing is reported.
  auto h = show({.start = {420, 360}});
  h.activate(ui::Query::label("Wake"), "increment");  // 23 h 15 min: refused
  h.update();
  EXPECT_TRUE(heard->drags.empty());
  auto g = show({.start = {0, 420}});
  g.activate(ui::Query::label("Bedtime"), "decrement");
  g.update();
  // Bedtime steps back across midnight: 0 − 15 wraps to 1425. A step has no drag to wait for, so
  // it reports the change and commits it at once.
  EXPECT_EQ(heard->drags, (std::vector<Pair>{{1425, 420}}));
  EXPECT_EQ(heard->releases, (std::vector<Pair>{{1425, 420}}));
  EXPECT_EQ(g.get(ui::Query::label("Bedtime")).element().value, "1425");
  const auto& tree = g.accessibilityTree();
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_EQ(tree.children[0].label, "Sleep");
  EXPECT_EQ(tree.children[0].children.size(), 2u);  // only the knobs
  auto still = show({.start = {0, 420}, .editable = false});
  still.activate(ui::Query::label("Bedtime"), "decrement");
  // Still the single report from the step before: a band without callbacks ignores the action.
  EXPECT_EQ(heard->drags.size(), 1u);
}

TEST_F(NightBandTest, RightToLeftKeepsNoonToNoonRunningLeftToRight) {
  auto h = show({}, {.size = {1080, 300}, .direction = ui::LayoutDirection::rightToLeft});
  // The axis is a span of time and is not mirrored: bedtime keeps its place, and the drag below
  // still moves to a later minute as it goes right.
  EXPECT_NEAR(centre(h.get(ui::Query::label("Bedtime")).frame()).x, B::x(600, width), 1e-9);
  h.input().pointerDown(on(420), 0);
  h.input().pointerMove(on(480), 0.05);
  h.input().pointerUp(on(480), 1);
  h.update();
  EXPECT_EQ(heard->releases.back(), (Pair{1320, 480}));
}

TEST_F(NightBandTest, LargeTextKeepsTheBandsHeight) {
  // Text half as large again must not push the marks or the knobs down, since pointer hits are
  // worked out from fixed heights.
  auto h = show({}, {.size = {1080, 300}, .textScale = 1.5});
  EXPECT_EQ(centre(h.get(ui::Query::text("0")).frame()).y, 188);
  EXPECT_EQ(centre(h.get(ui::Query::label("Wake")).frame()).y, 146);
}

}  // namespace
}  // namespace MarvaneCalendar
