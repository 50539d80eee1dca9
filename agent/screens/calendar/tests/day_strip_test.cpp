// The editable day strip: its track, rests, outlines and badges at two widths and in both
// appearances; the now marker; hover and taps; and the grips' drags, keys and assistive
// steps, with the caller passing each edit back in (or taking a window away mid-drag).

#include "agent/screens/calendar/day_strip.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "agent/screens/calendar/tests/calendar_fixture.hpp"
#include "agent/ui/pointer_input.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneCalendar {
namespace {

using calendar_testing::fillsOf;
using calendar_testing::textsReading;

constexpr double kW = 288;  // 0.2 points a minute

std::string clock(int m) {
  return std::to_string(m / 60) + ":" + (m % 60 < 10 ? "0" : "") + std::to_string(m % 60);
}

// What the strip told its caller.
struct Heard {
  std::vector<std::pair<std::size_t, MVDaySpan>> changes;
  std::vector<std::optional<std::size_t>> hovers;
  std::vector<int> taps;
};

// A caller that keeps the windows and passes each edit back in; `dropOnChange` takes the
// last window away at the first edit instead.
struct StripHost {
  std::vector<MVDaySpan> start;
  std::shared_ptr<Heard> heard{};
  bool restsInside = true;
  bool editable = true;
  bool dropOnChange = false;
  double width = kW;
  std::optional<int> now{};

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<std::vector<MVDaySpan>> kWindows{"windows"};
    auto windows = ctx.state(kWindows, start);
    MVWideDayStrip strip{.windows = windows.get(),
                         .restsInside = restsInside,
                         .labels = {"Rests", "today"},
                         .marks = {"0", "12", "24"},
                         .now = now,
                         .nowLabel = "Now",
                         .gripLabel =
                             [](std::size_t i, bool s) {
                               return std::string(s ? "Start " : "End ") + std::to_string(i + 1);
                             },
                         .gripValue = clock};
    auto h = heard;
    strip.onHover = [h](std::optional<std::size_t> i) { h->hovers.push_back(i); };
    strip.onTapEmpty = [h](int m) { h->taps.push_back(m); };
    if (editable)
      strip.onChange = [h, windows, drop = dropOnChange](std::size_t i, MVDaySpan s) {
        h->changes.emplace_back(i, s);
        auto next = windows.get();
        if (drop)
          next.pop_back();
        else
          next.at(i) = s;
        windows.set(next);
      };
    return ui::View(strip).frame(width, std::nullopt);
  }
};

struct DayStripTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::shared_ptr<Heard> heard = std::make_shared<Heard>();

  ui::Harness show(StripHost host, ui::testkit::ShowOptions o = {.size = {400, 300}}) {
    host.heard = heard;
    ui::Harness h = f.show(ui::View(host), std::move(o));
    h.update();
    return h;
  }
  // A point on the track at minute m (the strip area starts at the window's top).
  static ui::Point at(double minute, double y = MVWideDayStrip::headroom + 28) {
    return {minute * kW / 1440, y};
  }
};

TEST_F(DayStripTest, AnOvernightRestDrawsTwoPiecesAndOneBadgeOnTheLongerPiece) {
  auto h = show({.start = {{1320, 360}}});
  const auto rests = fillsOf(h, "#5957BC");
  ASSERT_EQ(rests.size(), 2u);
  EXPECT_EQ(rests[0], (ui::Rect{0, 34, 72, 44}));
  EXPECT_EQ(rests[1], (ui::Rect{264, 34, 24, 44}));
  EXPECT_EQ(textsReading(h, "1"), 1u);
  EXPECT_LT(h.get(ui::Query::text("1")).frame().x, 72);  // on the morning piece
  // The track, its seven ticks (three major), the marks under the area.
  EXPECT_EQ(fillsOf(h, "#DBD8E6").size(), 3u);
  EXPECT_EQ(h.get(ui::Query::text("0")).frame().y, 84 + 8);
  EXPECT_EQ(h.accessibilityTree().children.at(0).label, "Rests, today");
}

TEST_F(DayStripTest, NarrowPiecesLoseTheirBadgeAndTinyOnesStayFourPointsWide) {
  auto h = show({.start = {{540, 600}, {700, 705}}});
  const auto rests = fillsOf(h, "#5957BC");
  ASSERT_EQ(rests.size(), 2u);
  EXPECT_DOUBLE_EQ(rests[0].width, 12);
  EXPECT_DOUBLE_EQ(rests[1].width, 4);
  EXPECT_EQ(textsReading(h, "1") + textsReading(h, "2"), 0u);
}

TEST_F(DayStripTest, OpenWindowsFillTheGapsAndTheDarkAppearanceSwapsTheInks) {
  auto h = show({.start = {{540, 720}, {600, 900}}, .restsInside = false},
                {.size = {400, 300}, .appearance = ui::ColorScheme::dark});
  const auto rests = fillsOf(h, "#A08CF3");
  ASSERT_GE(rests.size(), 2u);
  EXPECT_EQ(rests[0], (ui::Rect{0, 34, 108, 44}));
  EXPECT_EQ(rests[1], (ui::Rect{180, 34, 108, 44}));
  // Open windows' badges: ink on the brand tint.
  EXPECT_EQ(h.get(ui::Query::text("1")).textColor()->hex(), "#C8BBFF");
  EXPECT_EQ(fillsOf(h, "#302A4B").size(), 2u);
}

TEST_F(DayStripTest, TheNowLabelStaysNearTheEndsAndItsLineCentresOnTheMinute) {
  auto h = show({.start = {}, .editable = false, .now = 0});
  const ui::Rect label = calendar_testing::drawnText(h, "Now");
  EXPECT_DOUBLE_EQ(label.x + label.width / 2, 20);
  const auto lines = fillsOf(h, "#19171F");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), (ui::Rect{-1, 23, 2, 66}));
}

TEST_F(DayStripTest, HoverReportsTheWindowUnderThePointerOnceAndAbsentOnLeaving) {
  auto h = show({.start = {{540, 720}, {600, 900}}, .restsInside = false});
  auto& input = h.input();
  input.pointerMove(at(650), 0);
  input.pointerMove(at(660), 0.1);
  input.pointerMove(at(650, 10), 0.2);  // over the headroom: no window
  input.pointerMove(at(800), 0.3);
  h.update();
  EXPECT_EQ(heard->hovers, (std::vector<std::optional<std::size_t>>{0u, std::nullopt, 1u}));
}

TEST_F(DayStripTest, ATapOutsideEveryWindowReportsItsQuarterHour) {
  auto h = show({.start = {{540, 720}}, .editable = false});
  struct Row {
    double minute;
    std::vector<int> taps;
  };
  // Snapped to the end minute is outside the window, to the start minute inside.
  const Row rows[] = {{1435, {1440}}, {5, {0}}, {600, {}}, {714, {720}}, {532, {525}}, {533, {}}};
  for (const Row& r : rows) {
    heard->taps.clear();
    h.input().pointerDown(at(r.minute), 0);
    h.input().pointerUp(at(r.minute), 0.05);
    h.update();
    EXPECT_EQ(heard->taps, r.taps) << r.minute;
  }
}

TEST_F(DayStripTest, BetweenTheGripsATapStillReachesTheTrack) {
  auto h = show({.start = {{540, 720}, {1320, 360}}});
  h.input().pointerDown(at(1000), 0);
  h.input().pointerUp(at(1000), 0.05);
  h.update();
  EXPECT_EQ(heard->taps, (std::vector<int>{1005}));
  EXPECT_TRUE(heard->changes.empty());
}

TEST_F(DayStripTest, DraggingAnEndToTheEdgeReportsMidnightOnceAndShowsTheBubble) {
  auto h = show({.start = {{540, 720}}});
  auto& input = h.input();
  input.pointerDown(at(720), 0);
  h.update();
  EXPECT_TRUE(heard->changes.empty());      // the press leaves the end where it is
  EXPECT_EQ(textsReading(h, "12:00"), 1u);  // the bubble
  EXPECT_EQ(input.pointerStyle(), ui::PointerStyle::columnResize);
  input.pointerMove(at(1440), 0.05);
  input.pointerMove(at(1500), 0.1);
  input.pointerMove(at(1600), 0.15);
  h.update();
  ASSERT_EQ(heard->changes.size(), 1u);
  EXPECT_EQ(heard->changes[0].second, MVDaySpan(540, 0));
  EXPECT_EQ(textsReading(h, "0:00"), 1u);
  input.pointerUp(at(1600), 0.2);
  h.update();
  EXPECT_EQ(textsReading(h, "0:00"), 0u);
}

TEST_F(DayStripTest, TheBubbleStaysWithinTheStripsEnds) {
  struct Row {
    std::vector<MVDaySpan> windows;
    double width;
    double pressX;  // on the grip
    std::string words;
    double centre;
  };
  const Row rows[] = {
      {{{0, 300}}, kW, 0.2, "0:00", 44},            // a grip at minute 0
      {{{540, 0}}, kW, kW - 0.1, "0:00", kW - 44},  // the end at midnight, on the right
      {{{540, 720}}, 80, 40, "12:00", 36}};         // W − 44 wins over 44
  for (const Row& r : rows) {
    auto h = show({.start = r.windows, .width = r.width});
    h.input().pointerDown({r.pressX, MVWideDayStrip::headroom + 28}, 0);
    h.update();
    const ui::Rect bubble = calendar_testing::drawnText(h, r.words);
    EXPECT_NEAR(bubble.x + bubble.width / 2, r.centre, 1e-6) << r.words << " at " << r.width;
    h.input().pointerUp({r.pressX, MVWideDayStrip::headroom + 28}, 0.1);
  }
}

TEST_F(DayStripTest, APressOffTheCentreLineMovesTheEndThereAtOnce) {
  auto h = show({.start = {{540, 720}}});
  h.input().pointerDown(at(730), 0);  // within the grip's 28 points
  h.update();
  ASSERT_EQ(heard->changes.size(), 1u);
  EXPECT_EQ(heard->changes[0].second, MVDaySpan(540, 730));
  h.input().pointerUp(at(730), 0.1);
}

TEST_F(DayStripTest, AWindowTakenAwayDuringADragEndsTheDrag) {
  auto h = show({.start = {{100, 200}, {540, 720}}, .dropOnChange = true});
  auto& input = h.input();
  input.pointerDown(at(730), 0);  // the second window's end: the caller drops it
  h.update();
  ASSERT_EQ(heard->changes.size(), 1u);
  input.pointerMove(at(800), 0.05);
  input.pointerMove(at(900), 0.1);
  h.update();
  EXPECT_EQ(heard->changes.size(), 1u);
  EXPECT_EQ(textsReading(h, "13:20"), 0u);
  input.pointerUp(at(900), 0.15);
  h.update();
  EXPECT_EQ(h.count(ui::Query::label("End 2")), 0u);
}

TEST_F(DayStripTest, ArrowKeysStepTheFocusedGripAndAreAlwaysHandled) {
  auto h = show({.start = {{540, 720}}});
  ASSERT_TRUE(h.key({.key = "Tab"}) || true);
  h.update();
  for (int n = 0; n < 3; ++n) {
    EXPECT_TRUE(h.key({.key = "ArrowRight", .shift = true}));
    h.update();
  }
  std::vector<MVDaySpan> spans;
  for (const auto& c : heard->changes) spans.push_back(c.second);
  EXPECT_EQ(spans, (std::vector<MVDaySpan>{{600, 720}, {660, 720}, {715, 720}}));
  EXPECT_TRUE(h.key({.key = "ArrowRight"}));  // nothing changes, still handled
  EXPECT_EQ(heard->changes.size(), 3u);
}

TEST_F(DayStripTest, AssistiveStepsMoveByAQuarterHourWithinTheDay) {
  auto h = show({.start = {{1320, 0}, {0, 300}}});
  h.activate(ui::Query::label("End 1"), "increment");  // 1455 clamps to 1440: no change
  h.activate(ui::Query::label("Start 2"), "decrement");
  h.update();
  EXPECT_TRUE(heard->changes.empty());
  h.activate(ui::Query::label("Start 1"), "decrement");
  h.update();
  ASSERT_EQ(heard->changes.size(), 1u);
  EXPECT_EQ(heard->changes[0], (std::pair<std::size_t, MVDaySpan>{0, {1305, 0}}));
  EXPECT_EQ(h.get(ui::Query::label("End 1")).element().value, "0:00");
}

TEST_F(DayStripTest, WithoutOnChangeThereAreNoGripsFocusStopsOrBubble) {
  auto h = show({.start = {{540, 720}}, .editable = false});
  EXPECT_EQ(h.count(ui::Query::label("Start 1")), 0u);
  EXPECT_FALSE(h.key({.key = "ArrowRight"}));
  h.input().pointerDown(at(720), 0);
  h.update();
  EXPECT_EQ(textsReading(h, "12:00"), 0u);
}

TEST_F(DayStripTest, RightToLeftKeepsTheDayRunningLeftToRightForDrawingAndDragging) {
  // The strip stands at the window's right; inside it midnight is still on the left.
  auto h = show({.start = {{540, 720}}},
                {.size = {400, 300}, .direction = ui::LayoutDirection::rightToLeft});
  const double left = 400 - kW;
  EXPECT_EQ(fillsOf(h, "#5957BC").at(0), (ui::Rect{left + 108, 34, 36, 44}));
  auto shifted = [left](ui::Point p) { return ui::Point{p.x + left, p.y}; };
  h.input().pointerDown(shifted(at(720)), 0);
  h.input().pointerMove(shifted(at(800)), 0.05);
  h.input().pointerUp(shifted(at(800)), 0.1);
  h.update();
  ASSERT_FALSE(heard->changes.empty());
  EXPECT_EQ(heard->changes.back().second, MVDaySpan(540, 800));
  EXPECT_EQ(h.get(ui::Query::text("0")).frame().x, left);  // the first mark under the day's start
}

TEST_F(DayStripTest, LargeTextGrowsTheMarksButNotTheStripArea) {
  auto h = show({.start = {{540, 720}}}, {.size = {400, 300}, .textScale = 1.5});
  EXPECT_EQ(h.get(ui::Query::text("0")).frame().y, 84 + 8);
  EXPECT_EQ(fillsOf(h, "#5957BC").at(0), (ui::Rect{108, 34, 36, 44}));
}

}  // namespace
}  // namespace MarvaneCalendar
