// The growth track: its fill and thumb by fraction in both directions, picks by tap and by a
// sideways drag with their ticks, the chosen stop's look, and the steps for assistive
// technologies (none when there are no stops).

#include "agent/screens/challenge_cards/growth_track.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "agent/screens/challenge_cards/tests/drawn_items.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using ui::Query;

// Drives the drawn growth track by taps, drags and assistive actions and records what it asks of
// its caller. `track` builds one whose callbacks write to a shared `TrackLog`; they hold the log
// by shared pointer, so it lives as long as they do. A touch becomes a fraction, `nearest` turns
// that into a stop, and `onPick` reports it. The test never feeds a pick back into `selected`, so
// the chosen stop stays as it was built through a whole gesture.
struct TrackLog {
  std::vector<double> asked;  // the fractions `nearest` was asked for
  std::vector<int> picked;
};

// Five stops evenly along the track: 7, 14, 30, 60, 90 at 0, 0.25, … 1.
MVGrowthTrack track(std::shared_ptr<TrackLog> log, double fraction, std::optional<int> selected,
                    std::vector<int> stops = {7, 14, 30, 60, 90}) {
  // Five stops give 4 gaps, so stop 1 stands at 0.25. The floor of 2 keeps the divisor at 1 for a
  // single stop, which would otherwise divide by zero, and for an empty list, where the unsigned
  // size minus 1 would wrap around.
  const auto count = static_cast<double>(std::max<std::size_t>(stops.size(), 2) - 1);
  const std::vector<int> values = stops;
  return {.stops = stops,
          .fraction = fraction,
          .selected = selected,
          .stopFraction = [count](int i) { return i / count; },
          .nearest =
              [log, values, count](double f) {
                // Logged before the stop is chosen, so a test sees the fraction even when no pick
                // follows. The index is the fraction times the gaps, rounded: 0.25 * 4 = 1, which
                // is 14. It stays in the list because the track asks with fractions from 0 to 1.
                log->asked.push_back(f);
                return values.empty() ? 0
                                      : values[static_cast<std::size_t>(std::lround(f * count))];
              },
          .label = [](int v) { return std::to_string(v) + "d"; },
          .onPick = [log](int v) { log->picked.push_back(v); }};
}

TEST(GrowthTrackTest, TheFillAndThumbFollowTheFractionAndMirrorInRightToLeft) {
  struct Case {
    double fraction;
    ui::LayoutDirection direction;
    double fillX, fillWidth, thumbCentre;
  };
  // 300 wide: the track runs from 22 to 278, 256 long.
  const Case cases[] = {
      {0, ui::LayoutDirection::leftToRight, 22, 0, 22},
      {1, ui::LayoutDirection::leftToRight, 22, 256, 278},
      {0.25, ui::LayoutDirection::leftToRight, 22, 64, 86},
      {0.25, ui::LayoutDirection::rightToLeft, 278 - 64, 64, 278 - 64},
      {1, ui::LayoutDirection::rightToLeft, 22, 256, 22},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    auto log = std::make_shared<TrackLog>();
    ui::Harness h = f.show(ui::View(track(log, c.fraction, std::nullopt)).frame(300, std::nullopt),
                           {.size = {320, 200}, .direction = c.direction});
    // The two parts are recognised by colour alone; if a colour is drawn more than once, the last
    // shape is kept.
    std::optional<testing::DrawnShape> fill, core;
    for (const auto& d : testing::drawnFills(h)) {
      if (d.hex == "#7DB82F") fill = d;
      if (d.hex == "#A08CF3") core = d;
    }
    // The window is 320 wide and the track 300, so right to left it lies against the right edge,
    // 20 in. The expected positions count from the track's own left edge.
    const double origin =
        c.direction == ui::LayoutDirection::rightToLeft ? 20 : 0;  // in the window
    // At fraction 0 the fill has no width and may not be drawn, so nothing is asked of it.
    if (c.fillWidth > 0) {
      ASSERT_TRUE(fill.has_value());
      EXPECT_NEAR(fill->bounds.x - origin, c.fillX, 1e-6) << c.fraction;
      EXPECT_NEAR(fill->bounds.width, c.fillWidth, 1e-6);
    }
    // The thumb must be there at any fraction. Right to left at 0.25 its centre is 278 - 64 = 214
    // in the track, 234 in the window.
    ASSERT_TRUE(core.has_value());
    EXPECT_NEAR(core->bounds.midX() - origin, c.thumbCentre, 1e-6) << c.fraction;
  }
}

TEST(GrowthTrackTest, ATapPicksTheNearestStopWithATickAndTheInsetsReachTheEnds) {
  struct Case {
    double x;  // in the track, from its left edge
    ui::LayoutDirection direction;
    double fraction;
    std::vector<int> picked;
  };
  // 5 and 295 lie in the insets, outside 22 to 278, and still reach the end stops. At 150 the
  // fraction is 128 / 256 = 0.5, which is the chosen 30.
  const Case cases[] = {
      {5, ui::LayoutDirection::leftToRight, 0, {7}},
      {5, ui::LayoutDirection::rightToLeft, 1, {90}},
      {22 + 128, ui::LayoutDirection::leftToRight, 0.5, {}},  // the chosen stop again: nothing
      {295, ui::LayoutDirection::leftToRight, 1, {90}},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    auto log = std::make_shared<TrackLog>();
    // The window is as wide as the track, so x means the same in both directions.
    ui::Harness h = f.show(ui::View(track(log, 0.5, 30)).frame(300, std::nullopt),
                           {.size = {300, 200}, .direction = c.direction});
    h.input().pointerDown({c.x, 30}, 0);
    h.input().pointerUp({c.x, 30}, 0.05);
    h.update();
    // Asked once even when the tap lands on the chosen stop: the stop has to be found before it
    // can be seen to be no change.
    ASSERT_EQ(log->asked.size(), 1u) << c.x;
    EXPECT_NEAR(log->asked[0], c.fraction, 1e-9);
    EXPECT_EQ(log->picked, c.picked);
    // One tick for a pick, none for a tap that changes nothing.
    EXPECT_EQ(f.haptics.played.size(), c.picked.size());
  }
}

TEST(GrowthTrackTest, ASidewaysDragPicksAsItGoesAndAnUpwardOneNever) {
  ui::testkit::ViewFixture f;
  auto log = std::make_shared<TrackLog>();
  ui::Harness h = f.show(ui::View(track(log, 0, 7)).frame(300, std::nullopt), {.size = {300, 200}});
  h.input().pointerDown({22, 30}, 0);
  // 18 across and 2 down locks the drag sideways. The fraction is 18 / 256, about 0.07, still
  // nearest to 7, which is already chosen, so no pick comes of it.
  h.input().pointerMove({40, 32}, 0.02);
  h.input().pointerMove({86, 32}, 0.04);   // 0.25: 14
  h.input().pointerMove({150, 60}, 0.06);  // 0.5: 30, though it wanders down
  h.input().pointerUp({150, 60}, 0.08);
  h.update();
  // The caller here keeps 7 chosen, so the release at 30 reports 30 once more.
  ASSERT_GE(log->picked.size(), 2u);
  EXPECT_EQ(log->picked[0], 14);
  // The number of reports of 30 is left open, but no other stop may appear after 14.
  for (std::size_t i = 1; i < log->picked.size(); ++i) EXPECT_EQ(log->picked[i], 30);
  log->picked.clear();
  h.input().pointerDown({22, 20}, 1);
  // 8 across against 20 down settles the axis for the whole gesture.
  h.input().pointerMove({30, 40}, 1.02);  // more down than across: locked upright
  // Now 228 across against 25 down, yet still no pick: the lock is not decided again, and the
  // release picks nothing either.
  h.input().pointerMove({250, 45}, 1.04);
  h.input().pointerUp({250, 45}, 1.06);
  h.update();
  EXPECT_TRUE(log->picked.empty());
}

TEST(GrowthTrackTest, TheChosenStopHasNoDotAndItsWordsInTheAccent) {
  ui::testkit::ViewFixture f;
  auto log = std::make_shared<TrackLog>();
  ui::Harness h =
      f.show(ui::View(track(log, 0.5, 30)).frame(300, std::nullopt), {.size = {300, 200}});
  // Three stops show the three text colours: 30 stands at the fill's end and is chosen, 7 lies
  // behind it and 90 ahead.
  EXPECT_EQ(h.get(Query::text("30d")).textColor()->hex(), "#5640C2");
  EXPECT_EQ(h.get(Query::text("7d")).textColor()->hex(), "#3E3B4A");   // passed
  EXPECT_EQ(h.get(Query::text("90d")).textColor()->hex(), "#565266");  // ahead
  std::size_t dots = 0;
  // Dots are told from the other fills by their width of 6. Five stops less the chosen one leave
  // four.
  for (const auto& d : testing::drawnFills(h)) dots += d.bounds.width == 6 ? 1 : 0;
  EXPECT_EQ(dots, 4u);
  EXPECT_EQ(h.get(Query::label("30d")).element().label, "30d");
}

TEST(GrowthTrackTest, AssistiveTechnologiesStepFromStopToStopAndFindNoneOnAnEmptyTrack) {
  struct Case {
    std::vector<int> stops;
    std::optional<int> selected;
    double fraction;
    const char* action;
    std::vector<int> picked;
  };
  // Three stops stand at 0, 0.5 and 1. A step past either end reports the end stop again, unlike a
  // tap on the chosen stop, which reports nothing. With nothing selected and the fill at 1, a step
  // down goes from the last stop to 14.
  const Case cases[] = {
      {{7, 14, 30}, 30, 1, "increment", {30}},   {{7, 14, 30}, 7, 0, "decrement", {7}},
      {{7, 14, 30}, 14, 0.5, "increment", {30}}, {{7, 14, 30}, std::nullopt, 1, "decrement", {14}},
      {{}, std::nullopt, 0.5, "increment", {}},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    auto log = std::make_shared<TrackLog>();
    ui::Harness h = f.show(
        ui::View(track(log, c.fraction, c.selected, c.stops)).accessibilityIdentifier("track"),
        {.size = {300, 200}});
    // The action is also sent to the empty track, where it must leave the log untouched.
    h.activate(Query::testId("track"), c.action);
    EXPECT_EQ(log->picked, c.picked) << c.action;
    // Steps from assistive technologies give no tick, even when they pick a new stop; taps do.
    EXPECT_TRUE(f.haptics.played.empty());
  }
}

}  // namespace
}  // namespace MarvaneChallengeCards
