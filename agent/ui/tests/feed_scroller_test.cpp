// The feed scroller: rows tiled from the owner's plan by id, the owner's offset, the wheel
// and its hook, glides on the motion clock, coasting after a touchpad's stop, phases,
// arrival fades, bounds reports; and measuring a row off the tree.

#include "agent/ui/feed_scroller.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "agent/ui/internal/node.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/motion.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

// An owner's plan: rows of 30, 40 and 50 points in turn, with ids 1000 + index.
struct FeedPlan {
  // Entry i is the top of row i and the last entry is the bottom of the content, so there is one
  // entry more than there are rows. Starting with 0 keeps back() valid for a plan without rows.
  std::vector<double> tops{0};
  explicit FeedPlan(std::size_t rows) {
    // Three rows make 120 points, so row 600 starts at 200 * 120 = 24000 and 1000 rows come to 333
    // * 120 + 30 = 39990.
    for (std::size_t i = 0; i < rows; ++i) tops.push_back(tops.back() + 30 + 10.0 * (i % 3));
  }
  double total() const { return tops.back(); }
  std::vector<FeedRow> rowsIn(double top, double bottom) const {
    std::vector<FeedRow> out;
    // This finds the first row starting strictly below the given top; the one before it contains
    // that point. For 100 the tops 0, 30, 70, 120 give index 3, hence row 2. A negative top gives
    // the first entry, which must not be stepped back from.
    auto it = std::upper_bound(tops.begin(), tops.end(), top);
    std::size_t i = it == tops.begin() ? 0 : static_cast<std::size_t>(it - tops.begin()) - 1;
    // The last entry is an end and not a row, hence i + 1. A row that starts exactly at the bottom
    // is left out, and a top past the content returns nothing.
    for (; i + 1 < tops.size() && tops[i] < bottom; ++i)
      out.push_back({1000 + i, Rect{0, tops[i], 200, tops[i + 1] - tops[i]}});
    return out;
  }
};

// Owns what the scroller's callbacks touch. They capture this, so a test has to declare the
// fixture before the harness, which is then destroyed first.
struct FeedFixture {
  testkit::Fixture f;
  std::shared_ptr<FeedScroll> scroll = std::make_shared<FeedScroll>();
  std::shared_ptr<FeedPlan> plan;
  std::vector<std::string> events;  // hooks and reports, in order

  explicit FeedFixture(std::size_t rows = 1000) : plan(std::make_shared<FeedPlan>(rows)) {}

  View feed(double margin = 0) {
    return FeedScroller(
        {.scroll = scroll,
         .contentHeight = plan->total(),
         .rowsIn = [p = plan](double top, double bottom) { return p->rowsIn(top, bottom); },
         .cell =
             [](std::uint64_t id) {
               return Text(std::to_string(id)).accessibilityIdentifier(std::to_string(id));
             },
         .margin = margin,
         .onWheel = [this](const FeedWheel& w) { events.push_back(w.stop ? "stop" : "wheel"); },
         .onBoundsChange =
             [this](const FeedBounds& b) {
               // The shown offset is a whole point, so the cast to int drops nothing.
               events.push_back((b.mover == ScrollMover::user ? "user " : "own ") +
                                std::to_string(static_cast<int>(b.visible.y)));
             },
         .onPhaseChange =
             [this](ScrollPhase, ScrollPhase now) {
               static const char* const kNames[] = {"idle", "tracking", "decelerating",
                                                    "animating"};
               // The phase's numeric value is the index, so the names must stay in the order of
               // the enum's values.
               events.push_back(kNames[static_cast<int>(now)]);
             }});
  }
  Harness harness(double margin = 0) { return Harness(feed(margin), f.options({200, 100})); }
};

// Updates first, so the result reflects the latest offset, then reads the scroller's child nodes
// in tree order. The cell sets its row id as the test id, which is what makes it parse as a
// number.
std::vector<std::uint64_t> builtIds(Harness& h) {
  h.update();
  std::vector<std::uint64_t> out;
  for (const auto& c : h.get(Query::kind("feedScroller")).node().children())
    out.push_back(std::stoull(std::string(c->testId())));
  return out;
}

TEST(FeedScroller, BuildsOnlyTheRowsMeetingTheVisibleBandByTheirIds) {
  struct Case {
    const char* name;
    double offset, margin;
    std::vector<std::uint64_t> ids;
  } cases[] = {
      {"the top", 0, 0, {1000, 1001, 1002}},
      {"a margin above and below", 120, 40, {1002, 1003, 1004, 1005, 1006}},
      {"a jump far down (row 600 starts at 24000)", 24000, 0, {1600, 1601, 1602}},
      {"beyond the end: at the end", 1e9, 0, {1997, 1998, 1999}},
  };
  // The margin widens the band on both sides: offset 120 with margin 40 covers 80 to 260, from row
  // 1002 (70 to 120) to row 1006 (240 to 270). The offset past the end lands on 39890, inside row
  // 1997.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FeedFixture x(1000);
    Harness h = x.harness(c.margin);
    x.scroll->setOffset(c.offset);
    EXPECT_EQ(builtIds(h), c.ids);
  }
  // A row sits where the plan puts it, less the offset.
  FeedFixture x;
  Harness h = x.harness();
  x.scroll->setOffset(100);
  // A row cut by the top edge keeps its full frame, so its y is negative.
  EXPECT_EQ(h.get(Query::testId("1002")).frame().y, 70 - 100);
}

TEST(FeedScroller, TheOwnersOffsetIsAWholePointWithinTheContent) {
  struct Case {
    double asked, shown;
  } cases[] = {{10.6, 11}, {-40, 0}, {39999.7, 39890}, {12.5, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    FeedFixture x(1000);  // 39990 points of content, 100 in sight
    Harness h = x.harness();
    // The limits depend on content and viewport height, so one layout runs before the offset is
    // set; the clamped value is then expected at once, without another update.
    h.update();
    x.scroll->setOffset(c.asked);
    EXPECT_EQ(x.scroll->offset(), c.shown);
    h.update();
    // 39990 points of content less the 100 in sight.
    EXPECT_EQ(x.scroll->maxOffset(), 39890);
  }
}

TEST(FeedScroller, TheWheelRunsTheHookFirstStopsAGlideAndReportsAUserMove) {
  FeedFixture x;
  Harness h = x.harness();
  h.update();
  x.scroll->glide(1000, 0.3, [&x] { x.events.push_back("arrived"); });
  // This frame starts the glide; the next one, 0.1 s later, catches it part of the way along its
  // 0.3 s.
  h.update();
  x.f.clock.advance(0.1);
  h.update();
  const double reached = x.scroll->offset();
  ASSERT_GT(reached, 0);
  // Drops what the glide reported so far, so that the final comparison covers the wheel's own
  // sequence.
  x.events.clear();
  EXPECT_TRUE(h.input().scroll({100, 50}, 0, 40, x.f.clock.now()));
  h.update();
  EXPECT_EQ(x.scroll->offset(), reached + 40);
  // One second is past the glide's end, so a glide that was merely paused would show up here as
  // another offset or as "arrived" in the log.
  x.f.clock.advance(1);
  h.update();
  EXPECT_EQ(x.scroll->offset(), reached + 40);  // the glide does not come back
  EXPECT_EQ(x.events, (std::vector<std::string>{
                          "wheel", "user " + std::to_string(static_cast<int>(reached + 40)),
                          "tracking", "idle"}));
}

TEST(FeedScroller, SmoothDeltasAddUpToWholePoints) {
  FeedFixture x;
  Harness h = x.harness();
  h.update();
  // Rounding each delta alone would turn every 0.3 into 0 and the feed would not move. The
  // fractions have to accumulate: 5 * 0.3 = 1.5, which shows as 2.
  for (int i = 0; i < 5; ++i) h.input().scroll({100, 50}, 0, 0.3, 0);
  EXPECT_EQ(x.scroll->offset(), 2);  // 1.5, shown at the nearest whole point
  h.input().scroll({100, 50}, 0, 0.3, 0);
  EXPECT_EQ(x.scroll->offset(), 2);
  h.input().scroll({100, 50}, 0, 0.2, 0);
  EXPECT_EQ(x.scroll->offset(), 2);
  h.input().scroll({100, 50}, 0, 0.1, 0);
  EXPECT_EQ(x.scroll->offset(), 2);  // 2.1
  h.input().scroll({100, 50}, 0, 0.5, 0);
  EXPECT_EQ(x.scroll->offset(), 3);  // 2.6
}

TEST(FeedScroller, AGlideMovesFrameByFrameAlongItsCurveAndCompletesOnce) {
  FeedFixture x;
  Harness h = x.harness();
  h.update();
  int arrived = 0;
  x.scroll->glide(400, 0.2, [&arrived] { ++arrived; });
  h.update();  // the first frame that shows it starts it
  EXPECT_EQ(x.scroll->offset(), 0);
  EXPECT_EQ(x.scroll->phase(), ScrollPhase::animating);
  // The whole log is compared at the end, so a frame that reported its bounds twice, or a repeated
  // phase change, would fail the test.
  std::vector<std::string> reports{"own 0", "animating"};
  for (double t : {0.05, 0.1, 0.15}) {
    x.f.clock.advance(0.05);
    ASSERT_TRUE(h.needsUpdate());  // each frame asks for the next
    h.update();
    // The curve takes the elapsed share of the duration, here 0.25, 0.5 and 0.75, and the result
    // is rounded as the shown offset is.
    const double want = std::round(400 * bezierTiming(0.2, 0, 0, 1, t / 0.2));
    EXPECT_EQ(x.scroll->offset(), want) << t;
    reports.push_back("own " + std::to_string(static_cast<int>(want)));
    // Re-tiled: the first row built is the one at the offset, where the plan puts it.
    const std::uint64_t first = builtIds(h).front();
    EXPECT_LE(x.plan->tops[first - 1000], want);
    // The index first - 999 is the next row's top; together the two checks say that the offset
    // lies within the first row built.
    EXPECT_GT(x.plan->tops[first - 999], want);
    EXPECT_EQ(h.get(Query::testId(std::to_string(first))).frame().y,
              x.plan->tops[first - 1000] - want);
  }
  x.f.clock.advance(0.05);
  h.update();
  EXPECT_EQ(x.scroll->offset(), 400);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(x.scroll->phase(), ScrollPhase::idle);
  // A finished glide must stop asking for frames, or the host would keep redrawing at rest.
  EXPECT_FALSE(h.needsUpdate());
  reports.insert(reports.end(), {"own 400", "idle"});
  EXPECT_EQ(x.events, reports);
}

TEST(FeedScroller, AStoppedOrReplacedGlideKeepsItsPlaceAndNeverCompletes) {
  FeedFixture x;
  Harness h = x.harness();
  h.update();
  std::vector<std::string> done;
  x.scroll->glide(400, 0.2, [&done] { done.push_back("first"); });
  h.update();
  x.f.clock.advance(0.1);
  h.update();
  const double mid = x.scroll->offset();
  x.scroll->stop();
  // Longer than the whole glide, so a stop that failed to cancel it would reach 400.
  x.f.clock.advance(0.5);
  h.update();
  EXPECT_EQ(x.scroll->offset(), mid);
  x.scroll->glide(0, 0.2, [&done] { done.push_back("second"); });
  h.update();
  x.f.clock.advance(0.1);
  h.update();
  // Replaces the second glide halfway, which drops its completion; the third sets out from
  // wherever the feed then is.
  x.scroll->glide(100, 0.2, [&done] { done.push_back("third"); });
  h.update();
  x.f.clock.advance(0.3);
  h.update();
  EXPECT_EQ(x.scroll->offset(), 100);
  EXPECT_EQ(done, std::vector<std::string>{"third"});
  // No time: moves at once and completes at once.
  x.scroll->glide(50, 0, [&done] { done.push_back("instant"); });
  EXPECT_EQ(x.scroll->offset(), 50);
  EXPECT_EQ(done.back(), "instant");
}

TEST(FeedScroller, ATouchpadsStopLetsTheFeedCoastToRest) {
  FeedFixture x;
  Harness h = x.harness();
  h.update();
  // Ten smooth moves of 10 points, 10 ms apart: 1000 points a second.
  for (int i = 0; i < 10; ++i) {
    // The speed is worked out from event times, so the clock has to advance between moves.
    h.input().scroll({100, 50}, 0, 10, x.f.clock.now());
    h.update();
    x.f.clock.advance(0.01);
  }
  EXPECT_EQ(x.scroll->phase(), ScrollPhase::tracking);
  EXPECT_EQ(x.scroll->offset(), 100);
  h.input().scroll({100, 50}, 0, 0, x.f.clock.now());  // the stop event
  h.update();
  EXPECT_EQ(x.scroll->phase(), ScrollPhase::decelerating);
  // 1000 points a second slowing by 2000 a second: 0.5 s and 250 points more.
  x.f.clock.advance(0.25);
  h.update();
  // Distance is v * t less half the slowing times t squared: 250 - 62.5 = 187.5, rounded to 188,
  // so the feed shows 288.
  EXPECT_EQ(x.scroll->offset(), 100 + std::round(1000 * 0.25 - 1000 * 0.25 * 0.25));
  x.f.clock.advance(0.25);
  h.update();
  EXPECT_EQ(x.scroll->offset(), 350);
  EXPECT_EQ(x.scroll->phase(), ScrollPhase::idle);
  std::vector<std::string> phases;
  // Positions and "wheel" entries are filtered out, which leaves the order of the stop hook and
  // the phases.
  for (const auto& e : x.events)
    if (e == "tracking" || e == "decelerating" || e == "idle" || e == "stop") phases.push_back(e);
  EXPECT_EQ(phases, (std::vector<std::string>{"tracking", "stop", "decelerating", "idle"}));
}

TEST(FeedScroller, WheelClicksTrackUntilTheyStopComing) {
  FeedFixture x;
  Harness h = x.harness();
  h.update();
  h.input().scroll({100, 50}, 0, 40, 0);
  h.update();
  // The quiet time counts from the latest click. With clicks at 0 and at half the quiet time, a
  // full quiet time after the first is still tracking, and half of one later is idle.
  x.f.clock.advance(kWheelQuiet / 2);
  h.input().scroll({100, 50}, 0, 40, x.f.clock.now());
  h.update();
  x.f.clock.advance(kWheelQuiet / 2);
  h.update();
  EXPECT_EQ(x.scroll->phase(), ScrollPhase::tracking);  // the second click was recent
  x.f.clock.advance(kWheelQuiet / 2);
  // Nothing moves, yet a frame is still wanted, since the end of tracking is noticed during an
  // update.
  ASSERT_TRUE(h.needsUpdate());
  h.update();
  EXPECT_EQ(x.scroll->phase(), ScrollPhase::idle);
  // A slow stop does not coast; a stop when nothing tracks goes on to nothing.
  h.input().scroll({100, 50}, 0, 3, x.f.clock.now());
  EXPECT_TRUE(h.input().scroll({100, 50}, 0, 0, x.f.clock.now()));
  h.update();
  EXPECT_EQ(x.scroll->phase(), ScrollPhase::idle);
  // The return value tells whether the scroller took the event; with no tracking to end, the stop
  // is left to others.
  EXPECT_FALSE(h.input().scroll({100, 50}, 0, 0, x.f.clock.now()));
}

TEST(FeedScroller, ArrivingRowsFadeInOnTheMotionClock) {
  FeedFixture x;
  Harness h = x.harness();
  h.update();
  x.scroll->fadeIn({1001}, 0.2);
  EXPECT_EQ(h.get(Query::testId("1001")).opacity(), 0);
  EXPECT_EQ(h.get(Query::testId("1000")).opacity(), 1);
  x.f.clock.advance(0.05);
  h.update();
  // The fade is linear: 0.05 of 0.2 s gives 0.25.
  EXPECT_DOUBLE_EQ(h.get(Query::testId("1001")).opacity(), 0.25);
  // Overshoots the fade's end at 0.25 s in total, and the opacity has to stop at 1.
  x.f.clock.advance(0.2);
  h.update();
  EXPECT_EQ(h.get(Query::testId("1001")).opacity(), 1);
  EXPECT_FALSE(h.needsUpdate());
}

TEST(FeedScroller, RowStateFollowsTheRowIdWhileItStaysInRange) {
  FeedFixture x;
  // The cells' hooks hold references to these counters, so they are declared before the harness
  // and outlive it.
  int appeared = 0, disappeared = 0;
  auto plan = x.plan;
  Harness h(FeedScroller({.scroll = x.scroll,
                          .contentHeight = plan->total(),
                          .rowsIn = [plan](double t, double b) { return plan->rowsIn(t, b); },
                          .cell =
                              [&](std::uint64_t id) {
                                return Text(std::to_string(id))
                                    .modifier(onAppear([&appeared] { ++appeared; }))
                                    .modifier(onDisappear([&disappeared] { ++disappeared; }));
                              },
                          .margin = 0}),
            x.f.options({200, 100}));
  h.update();
  EXPECT_EQ(appeared, 3);   // rows 0 to 2
  // The band is now 40 to 140: row 0 ended at 30 and row 3 starts at 120. Rows rebuilt from
  // scratch would raise both counters by more than one.
  x.scroll->setOffset(40);  // rows 1 to 3: one goes, one comes, two stay
  h.update();
  EXPECT_EQ(appeared, 4);
  EXPECT_EQ(disappeared, 1);
}

TEST(FeedScroller, ContentOfNoFiniteHeightAndWheelsOfNoNumberMoveNothing) {
  // Each of these heights counts as no content, so the largest offset is 0 and a request for 500
  // stays at the top.
  for (double height : {std::nan(""), infinity, -50.0}) {
    SCOPED_TRACE(height);
    testkit::Fixture f;
    auto scroll = std::make_shared<FeedScroll>();
    Harness h(FeedScroller({.scroll = scroll,
                            .contentHeight = height,
                            .rowsIn = [](double, double) { return std::vector<FeedRow>{}; },
                            .cell = [](std::uint64_t) { return View(); }}),
              f.options({200, 100}));
    h.update();
    scroll->setOffset(500);
    h.update();
    EXPECT_EQ(scroll->offset(), 0);
    EXPECT_EQ(scroll->maxOffset(), 0);
  }
  FeedFixture x;
  Harness h = x.harness();
  h.update();
  EXPECT_FALSE(h.input().scroll({100, 50}, 0, std::nan(""), 0));
  EXPECT_FALSE(h.input().scroll({100, 50}, 0, infinity, 0));
  EXPECT_EQ(x.scroll->offset(), 0);
  x.scroll->setOffset(std::nan(""));
  x.scroll->glide(std::nan(""), 0.2);
  // NaN equals nothing, itself included, so this also proves that no NaN was stored.
  EXPECT_EQ(x.scroll->offset(), 0);
  EXPECT_FALSE(x.scroll->gliding());
}

TEST(ViewHostSizer, MeasuresARowForAProposalOffTheShownTree) {
  testkit::Fixture f;
  ViewHost sizer(Text("one two three four five six"), f.options({1000, 1000}));
  const Size free = sizer.sizeThatFits(ProposedSize::unspecified());
  // Offers half the ideal width and leaves the height open, so the text can grow downwards.
  const Size narrow = sizer.sizeThatFits({free.width / 2, std::nullopt});
  EXPECT_LE(narrow.width, free.width / 2);
  EXPECT_GT(narrow.height, free.height);  // wrapped onto more lines
  sizer.setRoot(Text("x").frame(30, 70));
  // The new root is measured without an update in between, and its fixed frame ignores the 200
  // offered.
  EXPECT_EQ(sizer.sizeThatFits({200, std::nullopt}), Size(30, 70));
}

}  // namespace
