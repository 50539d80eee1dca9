// The chrome fold: its decision over runs of samples (thresholds, the run's start, the reader
// driving or not, content too short to fold, values that are not numbers), what the page's
// fold publishes, and the feed from a real scroll view.

#include "agent/screens/community/chrome_fold.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneCommunity {
namespace {

// Comparisons with NaN are false, so a threshold check written one way round could let it through;
// the cases below pin what happens.
constexpr double kFoldNaN = std::numeric_limits<double>::quiet_NaN();

// One sample and the decision expected after it. The defaults describe a reader scrolling content
// with plenty of room, so a case spells out `range` or `driven` only where it matters.
struct FoldStep {
  double fromTop;
  double range = 400;
  bool driven = true;
  bool folded;  // the decision after the step
};

struct FoldCase {
  const char* name;
  std::vector<FoldStep> steps;
};

// Folding needs two things at once: a downward run of at least 28 points and a position beyond 64.
// The cases take each limit from both sides. In the second, 36 to 64 is a full run of 28 but 64 is
// not beyond 64, so only 64.5 folds.
TEST(ChromeFoldLogic, DecidesFromRunsOfSamples) {
  // Three cases rest on their numbers. In the slow run, 129 is only 26.8 past the sample before it
  // but 29 past the start at 100, so it folds only if the run keeps its start. The limit of 92
  // equals 64 + 28. In the bounce, 300 to 340 would be a run of 40, but held to the range of 300
  // it is no move.
  const FoldCase cases[] = {
      {"the first driven sample only records where the content stands",
       {{.fromTop = 100, .folded = false}}},
      {"a run of exactly 28 ending at 64 keeps it open; on to 64.5 folds",
       {{.fromTop = 36, .folded = false},
        {.fromTop = 64, .folded = false},
        {.fromTop = 64.5, .folded = true}}},
      {"a run long enough while still at most 64 folds at the first sample beyond",
       {{.fromTop = 25, .folded = false},
        {.fromTop = 60, .folded = false},
        {.fromTop = 64, .folded = false},
        {.fromTop = 65, .folded = true}}},
      {"a fold stays while the run goes on; back up 27.5 keeps it, 28 opens",
       {{.fromTop = 100, .folded = false},
        {.fromTop = 130, .folded = true},
        {.fromTop = 160, .folded = true},
        {.fromTop = 132.5, .folded = true},
        {.fromTop = 132, .folded = false}}},
      {"moves under half a point change nothing, but a slow run counts from its start",
       {{.fromTop = 100, .folded = false},
        {.fromTop = 101, .folded = false},
        {.fromTop = 101.4, .folded = false},
        {.fromTop = 101.8, .folded = false},
        {.fromTop = 102.2, .folded = false},
        {.fromTop = 129, .folded = true}}},
      {"at 24 from the top it opens, folded or not; a pulled-down offset too",
       {{.fromTop = 100, .folded = false},
        {.fromTop = 140, .folded = true},
        {.fromTop = 24, .folded = false},
        {.fromTop = 100, .folded = true},
        {.fromTop = -30, .folded = false},
        {.fromTop = 20, .folded = false}}},
      {"content that scrolls 92 points never folds; 92.5 can",
       {{.fromTop = 30, .range = 92, .folded = false},
        {.fromTop = 90, .range = 92, .folded = false},
        {.fromTop = 30, .range = 92.5, .folded = false},
        {.fromTop = 90, .range = 92.5, .folded = true}}},
      {"too short opens a folded chrome and forgets the run",
       {{.fromTop = 100, .folded = false},
        {.fromTop = 140, .folded = true},
        {.fromTop = 140, .range = 50, .folded = false},
        {.fromTop = 170, .folded = false}}},
      {"samples the reader does not drive never fold and drop the run",
       {{.fromTop = 100, .folded = false},
        {.fromTop = 140, .driven = false, .folded = false},
        {.fromTop = 200, .driven = false, .folded = false},
        {.fromTop = 220, .folded = false},
        {.fromTop = 250, .folded = true},
        {.fromTop = 100, .driven = false, .folded = true}}},
      {"a range that is not a number is too short; an offset that is not a number is no move",
       {{.fromTop = 100, .folded = false},
        {.fromTop = 140, .folded = true},
        {.fromTop = kFoldNaN, .folded = true},
        {.fromTop = 150, .folded = true},
        {.fromTop = 150, .range = kFoldNaN, .folded = false}}},
      {"bounce past the end is no move: the position is held within the range",
       {{.fromTop = 300, .range = 300, .folded = false},
        {.fromTop = 340, .range = 300, .folded = false},
        {.fromTop = 250, .range = 300, .folded = false}}},
  };
  for (const FoldCase& c : cases) {
    // A fresh logic for each case, since the run and the fold carry over from sample to sample.
    MVChromeFoldLogic logic;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const FoldStep& s = c.steps[i];
      // The returned decision and the stored one must agree. The step in the message counts from
      // 0.
      EXPECT_EQ(logic.take({s.fromTop, s.range}, s.driven), s.folded) << c.name << ", step " << i;
      EXPECT_EQ(logic.folded, s.folded) << c.name << ", step " << i;
    }
  }
}

// Unfolding by hand drops the run but keeps the last position, so the next run is measured from
// there. From 140, a sample at 160 is only 20 on and stays open, while 168 is exactly 28 on and
// folds.
TEST(ChromeFoldLogic, UnfoldKeepsWhereTheContentStoodAndResetForgetsIt) {
  MVChromeFoldLogic logic;
  logic.take({100, 400}, true);
  logic.take({140, 400}, true);
  ASSERT_TRUE(logic.folded);
  logic.unfold();
  EXPECT_EQ(logic.last, 140);
  EXPECT_FALSE(logic.runStart);
  // Measured from where the bar was tapped: 28 on down folds again.
  EXPECT_FALSE(logic.take({160, 400}, true));
  EXPECT_TRUE(logic.take({168, 400}, true));
  logic.reset();
  // Compares the whole state, so a field that reset leaves behind fails here.
  EXPECT_EQ(logic, MVChromeFoldLogic{});
}

// Counts what the fold publishes.
struct FoldWatch {
  // The callback holds `this`, so a watch must stay where it was built. `heard` is declared before
  // `sub` and is therefore already 0 when the subscription starts.
  explicit FoldWatch(MVChromeFold& fold) : sub(fold.subscribe([this] { ++heard; })) {}
  int heard = 0;
  ui::Observable::Subscription sub;
};

// Listeners hear changes of the folded state, not samples. Calls that leave an open fold open are
// silent, and so is the sample at 220, which finds it already folded.
TEST(ChromeFold, PublishesOnlyAFlipAndTakesTheScrollPhaseAsDriving) {
  MVChromeFold fold;
  FoldWatch watch(fold);
  fold.setFolded(false);
  fold.unfold();
  fold.reset();
  EXPECT_EQ(watch.heard, 0);
  // The page's own glide drives nothing; the reader's wheel and its fling do.
  fold.setPhase(ui::ScrollPhase::animating);
  fold.take({100, 400});
  // A move of 40 to beyond 64 would fold if the reader drove it; in the animating phase it does
  // not.
  fold.take({140, 400});
  EXPECT_FALSE(fold.folded());
  fold.setPhase(ui::ScrollPhase::tracking);
  // The run starts from the last undriven sample: 140 to 180 is 40, enough to fold.
  fold.take({180, 400});
  EXPECT_TRUE(fold.folded());
  fold.setPhase(ui::ScrollPhase::decelerating);
  fold.take({220, 400});
  EXPECT_EQ(watch.heard, 1);
  fold.unfold();
  EXPECT_FALSE(fold.folded());
  EXPECT_EQ(watch.heard, 2);
  // Unfolding leaves the position of the last sample in place here too.
  EXPECT_EQ(fold.logic().last, 220);
}

// Thirty cards of 40 points make 1200 points of content, so in the 400-point windows below there
// is far more to scroll than the 92 points that rule out folding.
ui::View foldFeed(const std::shared_ptr<MVChromeFold>& fold, bool enabled) {
  std::vector<ui::View> cards;
  for (int i = 0; i < 30; ++i)
    cards.push_back(ui::View(ui::Color::white()).frame(std::nullopt, 40));
  return mvChromeFold(ui::ScrollView(ui::VStack({.spacing = 0}, std::move(cards))), fold, enabled);
}

// Sends real wheel input through a scroll view instead of calling the fold. Four steps of 40 ask
// for 160 points, well past both thresholds.
TEST(ChromeFold, TheWheelFoldsAFeedAndTurningTheFeedOffOpensIt) {
  ui::testkit::ViewFixture f;
  auto fold = std::make_shared<MVChromeFold>();
  ui::Harness h = f.show(foldFeed(fold, true), {.size = {300, 400}});
  for (int i = 0; i < 4; ++i) {
    h.input().scroll({150, 200}, 0, 40, 0.1 * i);
    h.update();
  }
  EXPECT_TRUE(fold->folded());
  // The new root shares the same fold object, so what is seen afterwards is the modifier opening
  // it, not a fresh fold that was never closed.
  h.host().setRoot(f.placed(foldFeed(fold, false)));
  h.update();
  EXPECT_FALSE(fold->folded());
  // Off, the wheel folds nothing.
  h.input().scroll({150, 200}, 0, 120, 1);
  h.update();
  EXPECT_FALSE(fold->folded());
}

// Repeats the wheel steps that fold the feed in the test above, with the screen reader as the one
// difference.
TEST(ChromeFold, AScreenReaderKeepsTheChromeOpen) {
  ui::testkit::ViewFixture f;
  auto fold = std::make_shared<MVChromeFold>();
  ui::EnvironmentValues env;
  env.screenReaderRunning = true;
  ui::Harness h = f.show(foldFeed(fold, true), {.size = {300, 400}, .environment = env});
  for (int i = 0; i < 4; ++i) {
    h.input().scroll({150, 200}, 0, 40, 0.1 * i);
    h.update();
  }
  EXPECT_FALSE(fold->folded());
  // Without a fold the modifier is the scroll view alone.
  ui::Harness bare = f.show(foldFeed(nullptr, true), {.size = {300, 400}});
  // With a null fold there is no state to look at; the scroll and the update only have to run
  // through.
  bare.input().scroll({150, 200}, 0, 120, 0);
  bare.update();
}

}  // namespace
}  // namespace MarvaneCommunity
