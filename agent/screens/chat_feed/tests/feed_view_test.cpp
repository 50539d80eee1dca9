// The feed view driven by its rows: the first rows against the bottom, arrivals while
// following and while reading older rows, removals that keep the reader's place, changed
// rows, repeated ids, rows that take any height, widths and environments, what is built and
// what is reported.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "agent/kit/design/sheet/wide_sheet.hpp"
#include "agent/screens/chat_feed/tests/feed_fixture.hpp"
#include "agent/ui/locale_environment.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace MarvaneChatFeed {
namespace {

using testing::FeedMsg;
using testing::feedMsgs;
using testing::FeedShown;

TEST(FeedView, FirstRowsSitAgainstTheBottomOfTheVisibleBand) {
  FeedShown x;
  x.show(feedMsgs(3, 0, 60));
  EXPECT_EQ(x.offset(), 0);
  EXPECT_EQ(x.shownTop("m2"), 600 - 60);
  EXPECT_EQ(x.shownTop("m0"), 600 - 180);
  EXPECT_FALSE(x.h->needsUpdate());  // settled: nothing left to redraw
  EXPECT_TRUE(x.feed->following);
  EXPECT_EQ(x.feed->strayCells(), 0);
}

TEST(FeedView, ALongFeedOpensOnItsNewestRowMeasured) {
  FeedShown x;
  x.show(feedMsgs(100));
  EXPECT_EQ(x.offset(), x.bottom());
  EXPECT_EQ(x.shownTop("m99"), 600 - 80);
  EXPECT_EQ(x.shownTop("m98"), 600 - 160);
  // Only the rows of the viewport and half a viewport on either side are built, measured.
  const auto live = x.view().liveRows();
  ASSERT_FALSE(live.empty());
  EXPECT_EQ(live.back(), "m99");
  EXPECT_LE(live.size(), 12u);
  EXPECT_LE(x.feed->unmeasuredRows(), 100 - static_cast<std::ptrdiff_t>(live.size()));
  EXPECT_GT(x.feed->unmeasuredRows(), 80);
  EXPECT_EQ(x.h->count(ui::Query::testId("m50")), 0u);
  EXPECT_EQ(x.feed->strayCells(), 0);
}

TEST(FeedView, RowsArrivingWhileFollowingFadeInAndGlideToTheBottom) {
  FeedShown x;
  x.show(feedMsgs(50));
  std::vector<bool> heard;
  x.feed->onFollowing = [&heard](bool on) { heard.push_back(on); };
  auto rows = feedMsgs(52);
  rows[50].height = rows[51].height = 120;
  x.set(rows);
  EXPECT_TRUE(x.view().gliding());
  // The arrivals were measured before the glide: it lands on their real bottom.
  EXPECT_TRUE(x.view().plan().isMeasured(51));
  EXPECT_TRUE(x.view().plan().isMeasured(50));
  x.run(0.3);
  EXPECT_FALSE(x.view().gliding());
  EXPECT_EQ(x.offset(), x.bottom());
  EXPECT_EQ(x.shownTop("m51"), 600 - 120);
  EXPECT_TRUE(x.feed->following);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(x.feed->strayCells(), 0);
}

TEST(FeedView, WithReducedMotionArrivalsJumpToTheBottom) {
  FeedShown x;
  x.reduceMotion = true;
  x.show(feedMsgs(50));
  x.set(feedMsgs(51));
  EXPECT_FALSE(x.view().gliding());
  EXPECT_EQ(x.offset(), x.bottom());
}

TEST(FeedView, RowsArrivingWhileReadingOlderOnesMoveNothingInSight) {
  FeedShown x;
  x.show(feedMsgs(50));
  std::vector<bool> heard;
  x.feed->onFollowing = [&heard](bool on) { heard.push_back(on); };
  x.wheel(-400);
  EXPECT_FALSE(x.feed->following);
  EXPECT_EQ(heard, std::vector<bool>{false});
  const auto live = x.view().liveRows();
  const std::string seen = live.at(live.size() / 2);
  const double top = x.shownTop(seen);
  x.set(feedMsgs(53));
  EXPECT_FALSE(x.view().gliding());
  EXPECT_EQ(x.shownTop(seen), top);
  EXPECT_FALSE(x.feed->following);
  EXPECT_EQ(heard, std::vector<bool>{false});
  // Back to within 2 points of the bottom: following again, heard once.
  x.wheel(x.bottom() - x.offset() - 1.5);
  EXPECT_TRUE(x.feed->following);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST(FeedView, RemovingTheAnchoredRowKeepsTheNearestOlderSurvivorInPlace) {
  FeedShown x;
  x.show(feedMsgs(50));
  x.wheel(-1000);
  const auto anchor = x.view().plan().captureAnchor(x.offset(), x.view().frame(), false);
  ASSERT_TRUE(anchor.asRow());
  const std::string gone = anchor.asRow()->id;
  const auto place = *x.view().plan().place(gone);
  const std::string older = "m" + std::to_string(place - 1);
  const double top = x.shownTop(older);
  auto rows = feedMsgs(50);
  rows.erase(rows.begin() + place);
  x.set(rows);
  EXPECT_EQ(x.shownTop(older), top);
  EXPECT_EQ(x.h->count(ui::Query::testId(gone)), 0u);
  EXPECT_EQ(x.feed->strayCells(), 0);
}

TEST(FeedView, ChangedRowsAreMeasuredAgainUnlessTheirHeightCannotChange) {
  FeedShown x;
  x.sameHeight = [](const FeedMsg& a, const FeedMsg& b) { return a.height == b.height; };
  x.show(feedMsgs(5));
  const MVWideFeedCost before = x.feed->cost();
  auto rows = feedMsgs(5);
  rows[3].text = " edited";
  x.set(rows);
  EXPECT_EQ(x.feed->cost().applies, before.applies + 1);
  EXPECT_EQ(x.feed->cost().measures, before.measures);  // same height: not measured again
  EXPECT_TRUE(x.h->find(ui::Query::text("m3 edited")));
  rows[3].height = 140;
  x.set(rows);
  EXPECT_EQ(x.feed->cost().measures, before.measures + 1);
  EXPECT_EQ(x.view().plan().heights()[3], 140);
  EXPECT_EQ(x.shownTop("m4"), 600 - 80);  // still on the newest row
  // The same rows again do no work and count no update.
  const MVWideFeedCost after = x.feed->cost();
  x.set(rows);
  EXPECT_EQ(x.feed->cost(), after);
}

// An optimistic send and its echo carry one id: one row, the later, and a report.
TEST(FeedView, ARepeatedIdShowsTheLaterRowOnceAndIsReported) {
  FeedShown x;
  auto sink = std::make_shared<platform::MemorySink>();
  x.environment.set<MarvaneDesign::mvKitLog>(platform::Logger(sink, "kit", "feed"));
  auto rows = feedMsgs(3);
  rows.push_back({"m1", 80, " echo"});
  x.show(rows);
  EXPECT_EQ(x.view().plan().ids(), (std::vector<std::string>{"m0", "m2", "m1"}));
  EXPECT_EQ(x.view().liveRows(), (std::vector<std::string>{"m0", "m2", "m1"}));
  EXPECT_TRUE(x.h->find(ui::Query::text("m1 echo")));
  EXPECT_EQ(x.h->count(ui::Query::text("m1")), 0u);
  EXPECT_EQ(x.feed->strayCells(), 0);
  ASSERT_EQ(sink->entries().size(), 1u);
  EXPECT_EQ(sink->entries()[0].text, "Feed rows repeat the id m1; the later row is kept");
}

// A row that takes whatever height it is offered is measured for no height at all, so its
// height and every offset after it stay numbers.
TEST(FeedView, ARowThatTakesAnyHeightStillGetsAFiniteOne) {
  FeedShown x;
  x.content = [](const FeedMsg& m, double) -> ui::View {
    if (m.id != "m1") return testing::feedMsgRow(m, 0);
    return ui::View(ui::Color::hex(0x808080)).frame({.maxHeight = ui::infinity});
  };
  x.show(feedMsgs(4));
  for (double h : x.view().plan().heights()) {
    EXPECT_TRUE(std::isfinite(h));
    EXPECT_LE(h, kMaxRowHeight);
  }
  EXPECT_TRUE(std::isfinite(x.offset()));
  EXPECT_TRUE(std::isfinite(x.bottom()));
}

TEST(FeedView, AWiderFeedForgetsItsMeasuresAndKeepsTheRowUnderTheBandsBottom) {
  FeedShown x;
  x.show(feedMsgs(50));
  x.wheel(-500);
  const double top = x.shownTop("m40");
  const std::ptrdiff_t measured = 50 - x.feed->unmeasuredRows();
  x.h->host().setSize({500, 600});
  x.h->update();
  EXPECT_EQ(x.view().width(), 500);
  EXPECT_EQ(x.shownTop("m40"), top);
  EXPECT_GE(x.feed->unmeasuredRows(), 50 - measured);  // the old measures no longer count
  x.h->host().setSize({500, 500});                     // a height change alone keeps them
  const std::ptrdiff_t before = x.feed->unmeasuredRows();
  x.h->update();
  EXPECT_LE(x.feed->unmeasuredRows(), before);
}

TEST(FeedView, OnlyALocaleOrDirectionChangeMeasuresRowsAgain) {
  FeedShown x;
  x.show(feedMsgs(20));
  const int measures = x.feed->cost().measures;
  x.environment.colorScheme = ui::ColorScheme::dark;
  x.h->host().setEnvironment(x.environment);
  x.h->update();
  EXPECT_EQ(x.feed->cost().measures, measures);
  x.environment.set<ui::UserLocaleKey>("de-DE");
  x.h->host().setEnvironment(x.environment);
  x.h->update();
  EXPECT_GT(x.feed->cost().measures, measures);
  EXPECT_EQ(x.offset(), x.bottom());
}

TEST(FeedView, VisibleRowsAreReportedOnlyWhenTheyChange) {
  FeedShown x;
  std::vector<std::pair<std::string, std::string>> seen;
  x.feed->onVisible = [&seen](const std::string& newest, const std::string& oldest) {
    seen.emplace_back(newest, oldest);
  };
  x.show(feedMsgs(50));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, "m49");
  EXPECT_EQ(seen[0].second, "m42");  // 600 points: 7.5 rows of 80 in sight
  x.wheel(-10);
  EXPECT_EQ(seen.size(), 1u);  // still m42 to m49
  x.wheel(-40);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].first, "m49");
  EXPECT_EQ(seen[1].second, "m41");
}

TEST(FeedView, PrefetchStartsOnceNearTheTiledRowsAndStopsFarFromThem) {
  FeedShown x;
  std::vector<std::string> started, stopped;
  x.prefetch = [&](const FeedMsg& m, double, bool cancel) {
    (cancel ? stopped : started).push_back(m.id);
  };
  x.show(feedMsgs(100), {400, 300});  // 8 rows of reach, 16 before stopping
  const auto live = x.view().liveRows();
  const auto first = *x.view().plan().place(live.front());
  EXPECT_EQ(started.size(), live.size() + 8);
  EXPECT_EQ(started.front(), "m" + std::to_string(first - 8));
  EXPECT_TRUE(stopped.empty());
  x.wheel(-200, {200, 150});
  x.wheel(200, {200, 150});  // back and forth nearby starts nothing again
  const std::size_t startedNear = started.size();
  x.wheel(-3000, {200, 150});
  EXPECT_GT(started.size(), startedNear);
  EXPECT_FALSE(stopped.empty());
  for (const std::string& id : stopped)
    EXPECT_EQ(std::count(started.begin(), started.end(), id), 1) << id;
}

TEST(FeedView, CellsLeavingTheTiledRowsKeepAtMostTwelveSpare) {
  FeedShown x;
  x.show(feedMsgs(200, 0, 20), {400, 600});  // 60 cells in the tiling range
  EXPECT_EQ(x.view().spareCells(), 0);
  x.wheel(-2000);  // cells leaving for others entering are reused
  EXPECT_EQ(x.view().spareCells(), 0);
  x.h->host().setSize({400, 100});  // 50 leave, none enter
  x.h->update();
  EXPECT_LT(x.view().liveRows().size(), 15u);
  EXPECT_EQ(x.view().spareCells(), MVWideFeedView::kMaxSpare);
  EXPECT_EQ(x.feed->strayCells(), 0);
}

TEST(FeedView, TenThousandRowsTakeOneMoreAtTheEndWithoutRemeasuring) {
  FeedShown x;
  x.show(feedMsgs(10'000));
  const std::vector<double> tops = x.view().plan().tops();
  const int measures = x.feed->cost().measures;
  x.set(feedMsgs(10'001));
  x.run(0.3);
  EXPECT_TRUE(std::equal(tops.begin(), tops.end() - 1, x.view().plan().tops().begin()));
  EXPECT_EQ(x.feed->cost().measures, measures + 1);
  EXPECT_EQ(x.offset(), x.bottom());
  EXPECT_EQ(x.shownTop("m10000"), 600 - 80);
  EXPECT_EQ(x.feed->strayCells(), 0);
}

// A row that counts its copies: the feed reads its rows when the screen hands it new ones,
// not on every frame the wheel moves it.
struct CountedRow {
  std::string id;
  std::shared_ptr<int> copies;
  CountedRow(std::string i, std::shared_ptr<int> c) : id(std::move(i)), copies(std::move(c)) {}
  CountedRow(const CountedRow& o) : id(o.id), copies(o.copies) { ++*copies; }
  CountedRow& operator=(const CountedRow&) = default;
  friend bool operator==(const CountedRow& a, const CountedRow& b) { return a.id == b.id; }
};

TEST(FeedView, FramesOfAnUnchangedFeedDoNotReadItsRowsAgain) {
  ui::testkit::ViewFixture f;
  auto copies = std::make_shared<int>(0);
  std::vector<CountedRow> rows;
  for (int i = 0; i < 1000; ++i) rows.emplace_back("m" + std::to_string(i), copies);
  auto feed = std::make_shared<MVChatFeedController>();
  ui::Harness h =
      f.show(ui::View(MVChatFeed<CountedRow>{
                 .rows = rows,
                 .controller = feed,
                 .content = [](const CountedRow& r,
                               double) { return ui::Text(r.id).frame(std::nullopt, 50); },
                 .measurer = &f.text}),
             {.size = {400, 600}});
  h.update();
  const int read = *copies;
  for (int i = 0; i < 5; ++i) {
    h.input().scroll({200, 300}, 0, -40, f.clock.now());
    h.update();
  }
  EXPECT_EQ(feed->distanceFromNewest(), 200);
  EXPECT_EQ(*copies, read);
}

}  // namespace
}  // namespace MarvaneChatFeed
