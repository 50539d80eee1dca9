// The feed's height and anchor model: applying row lists (same, appended, general), heights
// kept sound, lookups by y, the visible band, anchors captured, restored and retargeted,
// offsets that show a row, the walk to the nearest estimate and the glide plan; at 10,000
// rows too.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "agent/screens/chat_feed/wide_feed_layout.hpp"

namespace MarvaneChatFeed {
namespace {

// The ids run on from `from`, so feedIds(5) starts with the ids of feedIds(3). Handing both to
// apply in turn is therefore an append and not a rebuild.
std::vector<std::string> feedIds(int n, int from = 0) {
  std::vector<std::string> out;
  for (int i = from; i < from + n; ++i) out.push_back("m" + std::to_string(i));
  return out;
}

// The row index is ignored. Tests that expect known heights to survive pass an odd value such as
// 99, which would show up in the heights if the layout asked for an estimate it didn't need.
MVWideFeedLayout::Estimate feedGuess(double h) {
  return [h](std::ptrdiff_t) { return h; };
}

// Rows of 10, 20 and 30 points, all measured.
MVWideFeedLayout threeRows() {
  // The tops come to 0, 10, 30 and 60: there is one more top than there are rows, and the last is
  // the total.
  return MVWideFeedLayout(feedIds(3), {10, 20, 30}, std::vector<bool>{true, true, true});
}

// The band is 600 - 40 - 60 = 500 points high. With no content to fill it, the origin drops by all
// of it, to 540. The document is still as tall as the viewport, so there is nothing to scroll and
// the bottom offset is 0.
TEST(FeedLayout, TheEmptyLayoutPutsNothingInSightAndRestsOnTheNewest) {
  const MVWideFeedLayout plan;
  const MVWideFeedFrame f{.viewport = 600, .topInset = 40, .bottomInset = 60};
  EXPECT_EQ(plan.total(), 0);
  EXPECT_EQ(plan.origin(f), 40 + 500);
  EXPECT_EQ(plan.documentHeight(f), 600);
  EXPECT_EQ(plan.bottomOffset(f), 0);
  EXPECT_TRUE(plan.rowsBetween(0, 100).empty());
  EXPECT_TRUE(plan.visibleRows(0, f).empty());
  EXPECT_EQ(plan.captureAnchor(0, f, false), MVWideFeedAnchor::newest());
  EXPECT_FALSE(plan.nearestUnmeasured(0));
  EXPECT_EQ(plan, MVWideFeedLayout(std::vector<std::string>{}, {}));
}

// apply reports whether anything changed. With the same ids, a changed row loses its measured mark
// but keeps its old height as the estimate, so nothing moves until it is measured again. An
// unknown id such as "gone" is passed over.
TEST(FeedLayout, TheSameIdsOnlyDropTheMeasuresOfChangedRows) {
  MVWideFeedLayout plan = threeRows();
  const MVWideFeedLayout before = plan;
  EXPECT_FALSE(plan.apply(feedIds(3), {}, feedGuess(99)));
  EXPECT_EQ(plan, before);
  EXPECT_TRUE(plan.apply(feedIds(3), {"m1", "gone"}, feedGuess(99)));
  EXPECT_EQ(plan.measured(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(plan.heights(), before.heights());
  EXPECT_EQ(plan.tops(), before.tops());
  EXPECT_EQ(plan.unmeasuredCount(), 1);
}

// Appending asks for estimates of the new places alone, 3 and 4. The -5 is stored as 0, so a top
// can't lie above the one before it, and the total is 10 + 20 + 30 + 0 + 15 = 75. Three rows are
// left unmeasured: the two new ones, and m0, whose content changed.
TEST(FeedLayout, AppendingLeavesEarlierTopsUntouchedAndStoresSoundEstimates) {
  MVWideFeedLayout plan = threeRows();
  const std::vector<double> tops = plan.tops();
  std::vector<std::ptrdiff_t> asked;
  EXPECT_TRUE(plan.apply(feedIds(5), {"m0", "nobody"}, [&asked](std::ptrdiff_t n) {
    asked.push_back(n);
    return n == 3 ? -5.0 : 15.0;
  }));
  EXPECT_EQ(asked, (std::vector<std::ptrdiff_t>{3, 4}));
  ASSERT_EQ(plan.tops().size(), 6u);
  for (std::size_t i = 0; i < tops.size(); ++i) EXPECT_EQ(plan.tops()[i], tops[i]) << i;
  EXPECT_EQ(plan.heights(), (std::vector<double>{10, 20, 30, 0, 15}));
  EXPECT_EQ(plan.measured(), (std::vector<bool>{false, true, true, false, false}));
  EXPECT_EQ(plan.total(), 75);
  EXPECT_EQ(plan.place("m4"), 4);
  EXPECT_EQ(plan.unmeasuredCount(), 3);
}

// Losing m1 shifts m2 from top 30 to top 10, so the tops are built anew while heights and measured
// marks follow the ids. The 99 never appears, as both rows left are known.
TEST(FeedLayout, RemovalAndReorderRebuildFromTheTopKeepingKnownHeights) {
  MVWideFeedLayout plan = threeRows();
  EXPECT_TRUE(plan.apply({"m0", "m2"}, {}, feedGuess(99)));
  EXPECT_EQ(plan.heights(), (std::vector<double>{10, 30}));
  EXPECT_EQ(plan.measured(), (std::vector<bool>{true, true}));
  EXPECT_EQ(plan.tops(), (std::vector<double>{0, 10, 40}));
  EXPECT_FALSE(plan.place("m1"));
  EXPECT_EQ(plan.place("m2"), 1);

  // The new row is estimated at 7. m0 keeps its 10 points but, being named as changed, is no
  // longer measured. The tops follow the new order: 0, 7, 37, 47.
  EXPECT_TRUE(plan.apply({"new", "m2", "m0"}, {"m0"}, feedGuess(7)));
  EXPECT_EQ(plan.heights(), (std::vector<double>{7, 30, 10}));
  EXPECT_EQ(plan.measured(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(plan.tops(), (std::vector<double>{0, 7, 37, 47}));
}

// An optimistic send and its echo share an id: one row per id, the later one, wherever the
// repeat comes from.
TEST(FeedLayout, ARepeatedIdKeepsItsLaterRow) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
    std::vector<std::string> ids;
  } cases[] = {
      {"repeat within the new list", {}, {"a", "b", "a", "c"}, {"b", "a", "c"}},
      {"appended id already held", {"a", "b"}, {"a", "b", "a"}, {"b", "a"}},
      {"repeat inside the appended tail", {"a"}, {"a", "b", "b"}, {"a", "b"}},
      {"repeat that leaves the list as it was", {"b", "a"}, {"a", "b", "a"}, {"b", "a"}},
  };
  // Ids, places and tops are checked together because they must agree: a dropped repeat that left
  // its place or its top behind would send later lookups to the wrong row.
  for (const Case& c : cases) {
    MVWideFeedLayout plan(c.before, std::vector<double>(c.before.size(), 10));
    plan.apply(c.after, {}, feedGuess(20));
    EXPECT_EQ(plan.ids(), c.ids) << c.name;
    for (std::size_t i = 0; i < c.ids.size(); ++i)
      EXPECT_EQ(plan.place(c.ids[i]), static_cast<std::ptrdiff_t>(i)) << c.name;
    EXPECT_EQ(plan.tops().size(), c.ids.size() + 1) << c.name;
  }
  // The heights are thinned along with the ids: the first x goes with its 1, leaving y at 2 and
  // the later x at 3.
  EXPECT_EQ(MVWideFeedLayout({"x", "y", "x"}, {1, 2, 3}).heights(), (std::vector<double>{2, 3}));
  // The appended "a" is already held, so its old row at the top goes and b moves up to 0. The row
  // at the end keeps the known height of 10 instead of taking the estimate of 5: c spans 10 to 15
  // and a spans 15 to 25.
  MVWideFeedLayout appended(std::vector<std::string>{"a", "b"}, {10, 10});
  EXPECT_TRUE(appended.append({"c", "a"}, {}, feedGuess(5)));
  EXPECT_EQ(appended.ids(), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(appended.tops(), (std::vector<double>{0, 10, 15, 25}));
  // With no repeat there is nothing to thin out, and the answer is empty instead of a copy of the
  // list.
  EXPECT_FALSE(MVWideFeedLayout::latestOfEach({"a", "b"}));
}

// A row that takes all the height it is offered, or an estimate of no number, must not
// carry every later top to infinity: offsets stay numbers.
TEST(FeedLayout, HeightsOfNoNumberOrNoBoundStaySound) {
  // Each way in is tried with unsound numbers: the constructor, the estimates in apply, and
  // setHeight. No number and negative heights become 0, while infinite or huge ones become
  // kMaxRowHeight.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  MVWideFeedLayout plan(feedIds(3), {nan, inf, -4});
  EXPECT_EQ(plan.heights(), (std::vector<double>{0, kMaxRowHeight, 0}));
  plan.apply(feedIds(5), {},
             [nan](std::ptrdiff_t n) { return n == 3 ? nan : std::numeric_limits<double>::max(); });
  EXPECT_EQ(plan.heights()[3], 0);
  EXPECT_EQ(plan.heights()[4], kMaxRowHeight);
  // The returned change is taken from the height as stored, after the cap. A caller that shifts by
  // it stays in step with the tops.
  EXPECT_EQ(plan.setHeight(0, std::numeric_limits<double>::max()), kMaxRowHeight);
  EXPECT_EQ(plan.setHeight(2, nan), 0);
  const MVWideFeedFrame f{.viewport = 500};
  // Even with rows at the cap, the sums stay finite, and so does an offset that has gone through
  // an anchor and back.
  EXPECT_TRUE(std::isfinite(plan.total()));
  EXPECT_TRUE(std::isfinite(plan.bottomOffset(f)));
  EXPECT_TRUE(std::isfinite(plan.offsetFor(plan.captureAnchor(1000, f, false), f)));
}

// setHeight returns how far the rows below move. Going from 20 to 25 gives 5, and the same height
// again gives 0, so a caller adding up the changes doesn't count one twice.
TEST(FeedLayout, SetHeightCountsTheChangeOnceAndAlwaysMarksMeasured) {
  MVWideFeedLayout plan(feedIds(3), {10, 20, 30});
  EXPECT_EQ(plan.setHeight(1, 25), 5);
  EXPECT_EQ(plan.setHeight(1, 25), 0);
  EXPECT_EQ(plan.measured(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(plan.tops(), (std::vector<double>{0, 10, 35, 65}));
  EXPECT_EQ(plan.setHeight(2, 30), 0);  // unchanged, yet measured now
  EXPECT_TRUE(plan.isMeasured(2));
  // A row past the end or before the start changes nothing and returns 0. Of the three rows, m0
  // alone is still unmeasured afterwards.
  EXPECT_EQ(plan.setHeight(3, 50), 0);
  EXPECT_EQ(plan.setHeight(-1, 50), 0);
  EXPECT_EQ(plan.unmeasuredCount(), 1);
  plan.forgetMeasures();
  EXPECT_EQ(plan.unmeasuredCount(), 3);
}

// A row owns its top but not its bottom: y = 10 is row 1, not row 0. A y outside the content is
// held to the first or last row, so -5 gives 0 and 1000 gives 2.
TEST(FeedLayout, RowAtAndRowsBetweenFindRowsByContentY) {
  const MVWideFeedLayout plan = threeRows();  // tops 0, 10, 30, 60
  struct {
    double y;
    std::ptrdiff_t row;
  } at[] = {{-5, 0}, {0, 0}, {9.99, 0}, {10, 1}, {29.9, 1}, {30, 2}, {1000, 2}};
  for (const auto& c : at) EXPECT_EQ(plan.rowAt(c.y), c.row) << c.y;
  EXPECT_EQ(MVWideFeedLayout({"one"}, {50}).rowAt(400), 0);

  // Both ends are half open: 10 to 30 touches row 1 alone, though row 2 starts at 30. Spans that
  // are empty, reversed, outside the content or not a number all give {0, 0}, so empty ranges
  // compare equal.
  struct {
    double from, to;
    MVWideFeedRange rows;
  } between[] = {{0, 10, {0, 1}},    {5, 15, {0, 2}},  {10, 30, {1, 2}},
                 {-20, 100, {0, 3}}, {30, 30, {0, 0}}, {40, 20, {0, 0}},
                 {-10, 0, {0, 0}},   {60, 90, {0, 0}}, {std::nan(""), 20, {0, 0}}};
  for (const auto& c : between)
    EXPECT_EQ(plan.rowsBetween(c.from, c.to), c.rows) << c.from << ".." << c.to;
}

// Three rows make 180 points in a band of 550, so the origin is 20 + 370 = 390. With nothing to
// scroll, the anchor's gap of -10 can't move the offset from 0.
TEST(FeedLayout, ShortContentSitsAgainstTheBottomOfTheVisibleBand) {
  const MVWideFeedLayout plan(feedIds(3), {60, 60, 60});
  const MVWideFeedFrame f{.viewport = 600, .topInset = 20, .bottomInset = 30};
  EXPECT_EQ(plan.bottomOffset(f), 0);
  EXPECT_EQ(plan.origin(f), 20 + (550 - 180));
  // The last row's bottom lies on the band's bottom edge.
  EXPECT_EQ(plan.origin(f) + plan.total(), 600 - 30);
  EXPECT_EQ(plan.visibleRows(0, f), (MVWideFeedRange{0, 3}));
  EXPECT_EQ(plan.offsetFor(MVWideFeedAnchor::row("m0", -10), f), 0);
}

// At 199.6 the viewport ends at 499.6, so row 4 is the last in sight and the range ends at 5. At
// 199.4 row 1 shows 0.6 of a point, which is enough to count.
TEST(FeedLayout, VisibleRowsLeaveOutARowShowingLessThanHalfAPoint) {
  const MVWideFeedLayout plan(feedIds(10), std::vector<double>(10, 100));
  const MVWideFeedFrame f{.viewport = 300, .topInset = 0, .bottomInset = 0};
  EXPECT_EQ(plan.visibleRows(100, f), (MVWideFeedRange{1, 4}));
  EXPECT_EQ(plan.visibleRows(199.6, f), (MVWideFeedRange{2, 5}));  // row 1 shows 0.4
  EXPECT_EQ(plan.visibleRows(199.4, f), (MVWideFeedRange{1, 5}));
  // The band is given in content y: the top is 100 + 20 - 20 = 100, and the bottom is 100 + 300 -
  // 30 - 20 = 350.
  const auto band = plan.visibleBand(100, {.viewport = 300, .topInset = 20, .bottomInset = 30});
  EXPECT_EQ(band.top, 100);  // the origin is the top inset: the content fills the band
  EXPECT_EQ(band.bottom, 350);
}

// The bottom offset is 10 + 1000 + 40 - 300 = 750. Within half a point of it the anchor is the
// newest end, which keeps following; 0.6 away it is a row. Passing true gives the newest end at
// any offset.
TEST(FeedLayout, AnAnchorCapturedAndRestoredGivesTheSameOffset) {
  const MVWideFeedLayout plan(feedIds(20), std::vector<double>(20, 50));  // 1000 points
  const MVWideFeedFrame f{.viewport = 300, .topInset = 10, .bottomInset = 40};
  const double bottom = plan.bottomOffset(f);
  EXPECT_EQ(bottom, 750);
  EXPECT_EQ(plan.captureAnchor(bottom - 0.4, f, false), MVWideFeedAnchor::newest());
  EXPECT_EQ(plan.captureAnchor(100, f, true), MVWideFeedAnchor::newest());
  for (double offset : {bottom - 0.6, 0.0, 123.0, 400.0}) {
    const auto anchor = plan.captureAnchor(offset, f, false);
    ASSERT_TRUE(anchor.asRow()) << offset;
    EXPECT_NEAR(plan.offsetFor(anchor, f), offset, 1e-9) << offset;
  }
  // Bottom edge of the band at offset 123: 123 + 300 - 40 - 10 = 373, inside m7 (350..400).
  EXPECT_EQ(plan.captureAnchor(123, f, false), MVWideFeedAnchor::row("m7", -27));
  // An anchor that can't be honoured rests on the newest: its row is unknown, its gap reaches past
  // the end, or its gap is no number.
  EXPECT_EQ(plan.offsetFor(MVWideFeedAnchor::row("gone", 0), f), bottom);
  EXPECT_EQ(plan.offsetFor(MVWideFeedAnchor::row("m19", 500), f), bottom);
  EXPECT_EQ(plan.offsetFor(MVWideFeedAnchor::row("m2", std::nan("")), f), bottom);
}

// The gap is rebased so the band's bottom edge stays at the same content y, here 60 - 5 = 55.
// Against m0, whose bottom is at 10, that gives 45; against m3, at 100, it gives -45. m0 and m4
// are both two rows from m2, and the older one wins.
TEST(FeedLayout, RetargetMovesTheAnchorToTheNearestSurvivorOlderFirst) {
  const MVWideFeedLayout plan(feedIds(5), {10, 20, 30, 40, 50});  // bottoms 10 30 60 100 150
  const auto at = MVWideFeedAnchor::row("m2", -5);
  EXPECT_EQ(plan.retarget(at, {"m2"}), at);
  EXPECT_EQ(plan.retarget(MVWideFeedAnchor::newest(), {}), MVWideFeedAnchor::newest());
  EXPECT_EQ(plan.retarget(MVWideFeedAnchor::row("x", 1), {}), MVWideFeedAnchor::row("x", 1));
  EXPECT_EQ(plan.retarget(at, {"m0", "m4"}), MVWideFeedAnchor::row("m0", -5 + 60 - 10));
  EXPECT_EQ(plan.retarget(at, {"m3", "m4"}), MVWideFeedAnchor::row("m3", -5 + 60 - 100));
  // With no survivor there is no row to hold on to, and the caller gets no anchor. The newest end
  // and a row this plan doesn't know come back unchanged even then.
  EXPECT_FALSE(plan.retarget(at, {}));
}

TEST(FeedLayout, FullyVisibleAndTheOffsetsThatShowARow) {
  const MVWideFeedLayout plan(feedIds(10), {100, 100, 400, 100, 100, 100, 100, 100, 100, 100});
  const MVWideFeedFrame f{.viewport = 300, .topInset = 20, .bottomInset = 30};  // band 250
  EXPECT_TRUE(plan.fullyVisibleAt(1, 100, f));     // 100..200 in band 100..350
  EXPECT_FALSE(plan.fullyVisibleAt(1, 100.6, f));  // band 100.6..350.6
  EXPECT_TRUE(plan.fullyVisibleAt(1, 100.4, f));   // within half a point
  EXPECT_TRUE(plan.fullyVisibleAt(2, 250, f));     // 200..600 covers band 250..500
  EXPECT_FALSE(plan.fullyVisibleAt(2, 150, f));    // band 150..400 starts above the row
  EXPECT_FALSE(plan.fullyVisibleAt(10, 0, f));

  // Row 3 starts at 600. The fraction moves its top down the band of 250: 0.5 puts it 125 points
  // down, and 7 is held to 1. No number counts as 0. For row 0 the sum would be -125, which is
  // held to 0, and an unknown row gives the bottom offset.
  EXPECT_EQ(plan.offsetShowing(3, 0, f), 600);
  EXPECT_EQ(plan.offsetShowing(3, 0.5, f), 600 - 125);
  EXPECT_EQ(plan.offsetShowing(3, 7, f), 600 - 250);
  EXPECT_EQ(plan.offsetShowing(3, std::nan(""), f), 600);
  EXPECT_EQ(plan.offsetShowing(0, 0.5, f), 0);
  EXPECT_EQ(plan.offsetShowing(-1, 0, f), plan.bottomOffset(f));
  // The row's bottom on the band's bottom: the same as restoring a gap-0 anchor.
  EXPECT_EQ(plan.footOffset(3, f), plan.offsetFor(MVWideFeedAnchor::row("m3", 0), f));
  EXPECT_EQ(plan.footOffset(3, f), 20 + 700 + 30 - 300);
  EXPECT_EQ(plan.footOffset(99, f), plan.bottomOffset(f));
}

// The distance is counted in rows from the row at y, not in points. y = 25 is row 2, two rows from
// the oldest and six from the newest, so it finds 0. A y outside the content starts from the row
// at that end.
TEST(FeedLayout, TheNearestEstimateIsFoundNewerFirstOnATie) {
  std::vector<bool> measured(9, true);
  MVWideFeedLayout all(feedIds(9), std::vector<double>(9, 10), measured);
  EXPECT_FALSE(all.nearestUnmeasured(45));
  measured.front() = measured.back() = false;
  MVWideFeedLayout ends(feedIds(9), std::vector<double>(9, 10), measured);
  EXPECT_EQ(ends.nearestUnmeasured(45), 8);  // row 4: 4 rows to either end, newer wins
  EXPECT_EQ(ends.nearestUnmeasured(25), 0);
  EXPECT_EQ(ends.nearestUnmeasured(1e9), 8);
  EXPECT_EQ(ends.nearestUnmeasured(-30), 0);
  measured.back() = true;
  MVWideFeedLayout first(feedIds(9), std::vector<double>(9, 10), measured);
  EXPECT_EQ(first.nearestUnmeasured(85), 0);  // the newer side runs out first
}

// The distance is a magnitude, capped at pages times the visible height: -3000 over 2 pages of 400
// becomes 800. The time is 260 ms plus up to 440 for the share of the visible height asked for,
// before the cap: 200 of 400 adds 220, and 400 or more reaches 700. A distance of no number, or an
// infinite one, gives no movement.
TEST(FeedLayout, TheGlidePlanCapsTheDistanceAndIsAlwaysANumber) {
  const MVWideFeedFrame f{.viewport = 500, .topInset = 50, .bottomInset = 50};  // 400 visible
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  struct {
    double distance, pages;
    MVWideFeedFrame frame;
    MVWideFeedGlide plan;
  } cases[] = {
      {200, 1, f, {200, 260 + 220}}, {100, 1, f, {100, 370}}, {-3000, 2, f, {800, 700}},
      {0.1, 1, {}, {0.1, 260 + 44}},  // a visible height of 0 caps at pages x 1
      {400, 0, f, {4, 700}},          // zero pages count as the smallest cap
      {400, nan, f, {4, 700}},       {nan, 1, f, {0, 260}},   {inf, 1, f, {0, 260}},
  };
  for (const auto& c : cases) {
    const auto plan = MVWideFeedLayout::glidePlan(c.distance, c.pages, c.frame);
    EXPECT_DOUBLE_EQ(plan.distance, c.plan.distance) << c.distance << " " << c.pages;
    EXPECT_DOUBLE_EQ(plan.ms, c.plan.ms) << c.distance << " " << c.pages;
  }
}

// The heights vary with n % 7, so a lookup that assumed equal rows would miss. Appending to a long
// list must ask for one estimate and leave the 10,001 earlier tops as they were.
TEST(FeedLayout, TenThousandRowsAppendOneAndFindEachRow) {
  MVWideFeedLayout plan;
  plan.apply(feedIds(10'000), {}, [](std::ptrdiff_t n) { return 40.0 + n % 7; });
  const std::vector<double> tops = plan.tops();
  std::vector<std::ptrdiff_t> asked;
  plan.apply(feedIds(10'001), {}, [&asked](std::ptrdiff_t n) {
    asked.push_back(n);
    return 55.0;
  });
  EXPECT_EQ(asked, (std::vector<std::ptrdiff_t>{10'000}));
  EXPECT_TRUE(std::equal(tops.begin(), tops.end(), plan.tops().begin()));
  EXPECT_EQ(plan.total(), tops.back() + 55);
  EXPECT_TRUE(plan.append({"m10001"}, {"m3"}, feedGuess(20)));  // the new row alone
  EXPECT_FALSE(plan.isMeasured(3));
  EXPECT_EQ(plan.total(), tops.back() + 55 + 20);
  // Probing a row's top and a point just above its bottom checks both edges, on rows spread over
  // the whole list.
  for (std::ptrdiff_t i = 0; i < plan.count(); i += 997) {
    EXPECT_EQ(plan.rowAt(plan.topAt(i)), i);
    EXPECT_EQ(plan.rowAt(plan.bottomAt(i) - 0.001), i);
    EXPECT_EQ(plan.place("m" + std::to_string(i)), i);
  }
  const MVWideFeedFrame f{.viewport = 800};
  // This frame has no insets and the content is taller than the viewport, so the origin is 0 and a
  // row's top serves directly as an offset.
  const double offset = plan.topAt(5000);
  EXPECT_EQ(plan.visibleRows(offset, f).first, 5000);
  EXPECT_EQ(plan.offsetFor(plan.captureAnchor(offset, f, false), f), offset);
  // The change of 957 reaches the total and the tops of the rows below row 10.
  EXPECT_EQ(plan.setHeight(10, 1000), 1000 - 43);  // row 10 guessed 40 + 10 % 7
  EXPECT_EQ(plan.total(), tops.back() + 55 + 20 + 1000 - 43);
  EXPECT_EQ(plan.topAt(5000), tops[5000] + 1000 - 43);
}

}  // namespace
}  // namespace MarvaneChatFeed
