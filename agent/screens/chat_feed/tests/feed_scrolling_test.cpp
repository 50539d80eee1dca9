// The feed's own scrolling: its keys, glides and their completions, the wheel against a
// glide, the moves to the newest row and to a row, arguments that are no number, and the
// quiet walk.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/chat_feed/tests/feed_fixture.hpp"

namespace MarvaneChatFeed {
namespace {

using testing::FeedMsg;
using testing::feedMsgs;
using testing::FeedShown;

// Keys reach the feed once a click gave it focus.
struct FeedKeys : FeedShown {
  void focus() { h->click(ui::Query::testId(view().liveRows().back())); }
  void press(const std::string& key) {
    h->key({.key = key});
    run(0.8);
  }
};

// With the keyboard focus the feed rings its visible part, 2 points inside; without, nothing.
TEST(FeedScrolling, TheFocusRingHugsTheVisiblePartWhileTheFeedHasTheFocus) {
  const auto rings = [](ui::Harness& h) {
    std::vector<ui::Rect> out;
    for (const ui::DisplayItem& item : h.displayList())
      if (const auto* s = std::get_if<ui::StrokeItem>(&item.content);
          s && ui::solidColor(s->paint) &&
          ui::solidColor(s->paint)->hex() == MarvaneDesign::MVSystemColor::accent.opacity(0.5)
                                                 .resolve(ui::ColorScheme::light)
                                                 .hex())
        out.push_back(s->path.bounds());
    return out;
  };
  FeedKeys x;
  x.show(feedMsgs(100), {400, 500});
  EXPECT_TRUE(rings(*x.h).empty());
  x.focus();
  x.run(0.1);
  const auto ring = rings(*x.h);
  ASSERT_EQ(ring.size(), 1u);
  // The stroke's middle runs 3.5 points in: 2 inset and half its width of 3.
  EXPECT_NEAR(ring[0].x, 3.5, 0.01);
  EXPECT_NEAR(ring[0].y, 3.5, 0.01);
  EXPECT_NEAR(ring[0].width, 400 - 7, 0.01);
  EXPECT_NEAR(ring[0].height, 500 - 7, 0.01);
  EXPECT_TRUE(x.view().hasFocus());
}

TEST(FeedScrolling, KeysStepByLinesAndPagesAndGoToEitherEnd) {
  struct {
    const char* key;
    double moved;  // from 2000 points above the bottom, visible height 500
  } cases[] = {{"ArrowUp", -40},   {"ArrowDown", +40}, {"Page_Up", -460},
               {"Page_Down", 460}, {"Prior", -460},    {"Next", 460}};
  for (const auto& c : cases) {
    FeedKeys x;
    x.show(feedMsgs(100, 0, 60), {400, 500});  // rows as tall as guessed: steps are exact
    x.focus();
    x.feed->scrollTo("m70", true, 0, 0);
    const double from = x.offset();
    x.press(c.key);
    EXPECT_EQ(x.offset(), from + c.moved) << c.key;
  }
  FeedKeys x;
  x.show(feedMsgs(100), {400, 500});
  x.focus();
  x.press("Home");
  EXPECT_EQ(x.offset(), 0);
  EXPECT_FALSE(x.feed->following);
  x.press("ArrowUp");  // at the top it stays at 0
  EXPECT_EQ(x.offset(), 0);
  x.press("End");
  EXPECT_EQ(x.offset(), x.bottom());
  EXPECT_TRUE(x.feed->following);
  const double bottom = x.offset();
  x.press("a");
  x.press("Return");
  EXPECT_EQ(x.offset(), bottom);
}

TEST(FeedScrolling, APageOfASmallFeedIsNeverBelowALine) {
  FeedShown x;
  x.show(feedMsgs(30), {400, 60});
  x.feed->scrollTo("m10", true, 0, 0);
  const double from = x.offset();
  x.view().scrollPages(1);
  x.run(0.3);
  EXPECT_EQ(x.offset(), from + 40);
}

TEST(FeedScrolling, ReducedMotionStepsAtOnceAndStillDecidesFollowing) {
  FeedShown x;
  x.reduceMotion = true;
  x.show(feedMsgs(100));
  x.view().scrollBy(-100);
  EXPECT_FALSE(x.view().gliding());
  EXPECT_EQ(x.offset(), x.bottom() - 100);
  EXPECT_FALSE(x.feed->following);
  x.view().scrollBy(99);
  EXPECT_TRUE(x.feed->following);  // 1 point from the bottom
}

TEST(FeedScrolling, TheWheelStopsAGlideWhereItIsAndItNeverCompletes) {
  FeedShown x;
  x.show(feedMsgs(100));
  x.view().scrollToBeginning();
  EXPECT_TRUE(x.view().gliding());
  x.run(0.1);
  const double reached = x.offset();
  EXPECT_GT(reached, 0);
  EXPECT_LT(reached, x.bottom());
  x.wheel(-10);
  EXPECT_FALSE(x.view().gliding());
  x.run(0.5);
  EXPECT_EQ(x.offset(), reached - 10);
}

TEST(FeedScrolling, ANewerGlideReplacesTheOlderOnesCompletion) {
  FeedShown x;
  x.show(feedMsgs(100));
  std::vector<bool> heard;
  x.feed->onFollowing = [&heard](bool on) { heard.push_back(on); };
  x.view().scrollBy(-300);  // its completion would decide following
  x.run(0.05);
  x.view().scrollToBeginning();  // says not following at once
  x.run(0.5);
  EXPECT_EQ(x.offset(), 0);
  EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST(FeedScrolling, GlideToNewestAnimatesAtMostItsCapAndFollowsFromTheStart) {
  FeedShown x;
  x.show(feedMsgs(200), {400, 500});
  x.feed->scrollTo("m10", true, 0, 0);
  EXPECT_FALSE(x.feed->following);
  const double target = x.bottom();
  x.feed->glideToNewest(false, 2);
  EXPECT_TRUE(x.feed->following);
  EXPECT_TRUE(x.view().gliding());
  EXPECT_EQ(x.offset(), target - 1000);  // the rest is jumped at once
  x.run(0.75);
  EXPECT_EQ(x.offset(), x.bottom());
  EXPECT_FALSE(x.view().gliding());
  x.feed->glideToNewest(false, 2);  // already there: nothing to animate
  EXPECT_FALSE(x.view().gliding());
}

// No number may reach the view's offset, whatever the caller passes.
TEST(FeedScrolling, ArgumentsOfNoNumberNeverReachTheOffset) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  FeedShown x;
  x.show(feedMsgs(100));
  x.feed->scrollTo("m10", true, 0, 0);
  for (double pages : {0.0, -3.0, nan, inf}) {
    x.feed->scrollTo("m10", true, 0, 0);
    x.feed->glideToNewest(false, pages);
    x.run(0.8);
    EXPECT_EQ(x.offset(), x.bottom()) << pages;
  }
  EXPECT_EQ(x.feed->scrollTo("m20", false, nan, 300), 300);
  x.run(0.4);
  EXPECT_EQ(x.offset(), x.view().plan().topAt(20));      // no number counts as the top
  EXPECT_EQ(x.feed->scrollTo("m30", false, 0, nan), 0);  // at once
  EXPECT_EQ(x.offset(), x.view().plan().topAt(30));
  EXPECT_EQ(x.feed->scrollTo("m40", false, 0, inf), 0);
  x.view().scrollBy(nan);
  x.view().scrollPages(inf);
  x.run(0.3);
  EXPECT_EQ(x.offset(), x.view().plan().topAt(40));
  x.feed->setInsets({.top = nan, .bottom = inf});
  EXPECT_TRUE(std::isfinite(x.offset()));
  EXPECT_EQ(x.view().frame().topInset, 0);
}

TEST(FeedScrolling, ScrollToPutsTheRowTopUnderTheInsetAndUnknownIdsDoNothing) {
  FeedShown x;
  x.show(feedMsgs(100));
  x.feed->setInsets({.top = 50, .bottom = 30});
  EXPECT_EQ(x.feed->scrollTo("m30", true, 0, 0), 0);
  EXPECT_EQ(x.shownTop("m30"), 50);
  EXPECT_FALSE(x.feed->following);
  EXPECT_TRUE(x.feed->isFullyVisible("m30"));
  const double at = x.offset();
  EXPECT_EQ(x.feed->scrollTo("nobody", false, 0.5, 300), 0);
  EXPECT_FALSE(x.feed->showAtFoot("nobody"));
  EXPECT_FALSE(x.feed->isFullyVisible("nobody"));
  EXPECT_EQ(x.offset(), at);
  EXPECT_EQ(x.feed->scrollTo("m30", false, 0.5, 300), 300);
  x.run(0.4);
  EXPECT_EQ(x.shownTop("m30"), 50 + (600 - 80) * 0.5);
}

TEST(FeedScrolling, ShowAtFootBeforeTheFirstLayoutBottomAlignsThatRow) {
  FeedShown x;
  x.rows = feedMsgs(50);
  EXPECT_FALSE(x.feed->showAtFoot("m20"));  // no view yet
  x.h.emplace(x.f.show(x.make(), {.size = {400, 600}}));
  EXPECT_TRUE(x.feed->showAtFoot("m20"));  // built, not laid out: remembered
  EXPECT_FALSE(x.feed->showAtFoot("nobody"));
  x.h->update();
  EXPECT_EQ(x.shownTop("m20") + 80, 600);
  EXPECT_FALSE(x.feed->following);
  EXPECT_TRUE(x.feed->showAtFoot("m49"));  // the newest: the same as jumping to it
  EXPECT_EQ(x.offset(), x.bottom());
  EXPECT_TRUE(x.feed->following);
}

TEST(FeedScrolling, TheQuietWalkMeasuresOutwardFromTheBottomAndKeepsTheViewStill) {
  FeedShown x;
  x.show(feedMsgs(200));
  x.feed->scrollTo("m100", true, 0, 0);
  x.update();
  const double top = x.shownTop("m101");
  x.feed->setMeasuresWhenQuiet(true);
  x.update();
  EXPECT_TRUE(x.view().quietWalking());
  // The reader moved lately: the walk waits.
  x.wheel(1);
  x.wheel(-1);
  const double shown = x.shownTop("m101");
  const std::ptrdiff_t before = x.feed->unmeasuredRows();
  ASSERT_GT(before, 150);
  x.f.clock.advance(0.3);
  x.h->update();
  EXPECT_EQ(x.feed->unmeasuredRows(), before);
  // Still: a row every 8 ms, the nearest first, and nothing in sight moves.
  x.run(0.5);
  const std::ptrdiff_t part = x.feed->unmeasuredRows();
  EXPECT_LT(part, before);
  EXPECT_TRUE(x.view().plan().isMeasured(110));
  EXPECT_FALSE(x.view().plan().isMeasured(0));
  EXPECT_EQ(x.shownTop("m101"), shown);
  x.run(4);
  EXPECT_EQ(x.feed->unmeasuredRows(), 0);
  EXPECT_FALSE(x.view().quietWalking());
  EXPECT_EQ(x.shownTop("m101"), top);
  EXPECT_EQ(x.feed->strayCells(), 0);
}

TEST(FeedScrolling, SwitchingTheQuietWalkOffStopsItAndLowPowerKeepsItFromMeasuring) {
  FeedShown x;
  x.show(feedMsgs(200));
  x.feed->setMeasuresWhenQuiet(true);
  x.run(0.2);
  const std::ptrdiff_t left = x.feed->unmeasuredRows();
  x.feed->setMeasuresWhenQuiet(false);
  x.run(0.5);
  EXPECT_FALSE(x.view().quietWalking());
  EXPECT_EQ(x.feed->unmeasuredRows(), left);
  x.feed->setMeasuresWhenQuiet(true);
  EXPECT_TRUE(x.view().quietWalking());
  x.lowPower = true;
  x.rebuild();
  x.run(0.5);
  EXPECT_FALSE(x.view().quietWalking());
}

}  // namespace
}  // namespace MarvaneChatFeed
