// Swipe to delete: the threshold, one tick per crossing, the fly-off and its report, reduce
// motion, drags to either side and in a right-to-left language, the spring back after a
// delete the owner did not carry out, and the accessibility delete that reports once.

#include "agent/screens/inbox/swipe_to_delete.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneInbox {
namespace {

using ui::Query;

constexpr double kRowWidth = 200;
constexpr double kRowMiddle = 30;

struct SwipeToDeleteTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  int deleted = 0;
  double t = 0;

  ui::Harness show(ui::testkit::ShowOptions shown = {.size = {kRowWidth, 200}}) {
    const ui::View row =
        ui::HStack({.spacing = 0},
                   {ui::Text("Maya replied").accessibilityIdentifier("words"), ui::Spacer()})
            .frame(std::nullopt, 60)
            .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
            .accessibilityLabel("Maya replied")
            .accessibilityIdentifier("row");
    return f.show(mvSwipeToDelete(row, "Delete", [this] { ++deleted; }), std::move(shown));
  }
  // Presses at x, moves by each distance in turn (from the press), lets go when asked.
  void drag(ui::Harness& h, double from, std::vector<double> moves, bool release = true) {
    ui::InputRouter& input = h.input();
    input.pointerDown({from, kRowMiddle}, t);
    for (double dx : moves) input.pointerMove({from + dx, kRowMiddle}, t += 0.02);
    if (release) input.pointerUp({from + moves.back(), kRowMiddle}, t += 0.02);
    h.update();
  }
  static double shownOffset(ui::Harness& h) {
    return h.get(Query::testId("row")).drawTransform().tx;
  }
  void settle(ui::Harness& h, double seconds) {
    f.clock.advance(seconds);
    h.update();
  }
  std::size_t ticks() const { return f.haptics.played.size(); }
};

TEST(SwipeReach, ADragReachesTheDeleteAtFortyFivePercentOfAMeasuredRow) {
  struct Case {
    double travel, width;
    bool reaches;
  } cases[] = {{-90, 200, true}, {90, 200, true}, {-89.8, 200, false}, {-250, 200, true},
               {0, 200, false},  {-90, 0, false}, {300, 0, false},     {-45, 100, true}};
  for (const Case& c : cases)
    EXPECT_EQ(MVSwipeToDelete::reaches(c.travel, c.width), c.reaches) << c.travel << " " << c.width;
}

TEST_F(SwipeToDeleteTest, ADragFollowsThePointerAndUncoversThePanelAtTheRightEdge) {
  ui::Harness h = show();
  EXPECT_EQ(h.count(Query::testId("delete-panel")), 0u);
  drag(h, 150, {-20, -60}, /*release=*/false);
  EXPECT_DOUBLE_EQ(shownOffset(h), -60);
  const ui::Rect panel = h.get(Query::testId("delete-panel")).frame();
  EXPECT_EQ(panel, (ui::Rect{0, 0, kRowWidth, 60}));  // the row's unshifted frame
  EXPECT_EQ(h.get(Query::testId("delete-panel")).fillColor()->hex(), "#D93A42");
  const ui::Rect glyph = h.get(Query::testId("delete-glyph")).frame();
  EXPECT_EQ(glyph.width, 64);
  EXPECT_EQ(glyph.maxX(), kRowWidth);
  EXPECT_EQ(ticks(), 0u);
}

TEST_F(SwipeToDeleteTest, EachCrossingOfTheThresholdTicksOnceBothWays) {
  ui::Harness h = show();
  drag(h, 190, {-30, -95, -120, -60, -20, -100}, /*release=*/false);
  // In at -95, out at -60, in again at -100.
  EXPECT_EQ(ticks(), 3u);
  EXPECT_DOUBLE_EQ(h.get(Query::testId("delete-glyph")).drawTransform().a, 1.15);
}

TEST_F(SwipeToDeleteTest, LettingGoShortSpringsBackAndPastFliesOffThenReports) {
  ui::Harness h = show();
  drag(h, 190, {-89});  // 44.5 %
  EXPECT_EQ(deleted, 0);
  EXPECT_DOUBLE_EQ(shownOffset(h), 0);
  settle(h, 1);

  drag(h, 190, {-90});
  EXPECT_DOUBLE_EQ(shownOffset(h), -(kRowWidth + 24));  // where the fly-off goes
  EXPECT_EQ(deleted, 0);  // not before the fly-off has logically ended
  settle(h, 1);
  EXPECT_EQ(deleted, 1);
}

TEST_F(SwipeToDeleteTest, ADragToTheRightDeletesTooWithTheGlyphAtTheLeftEdge) {
  ui::Harness h = show();
  drag(h, 10, {40, 100}, /*release=*/false);
  EXPECT_EQ(h.get(Query::testId("delete-glyph")).frame().x, 0);
  h.input().pointerUp({110, kRowMiddle}, t += 0.02);
  h.update();
  EXPECT_DOUBLE_EQ(shownOffset(h), kRowWidth + 24);
  settle(h, 1);
  EXPECT_EQ(deleted, 1);
}

TEST_F(SwipeToDeleteTest, WithReduceMotionTheDeleteIsReportedAtOnceAndTheRowStays) {
  ui::Harness h = show({.size = {kRowWidth, 200}, .reduceMotion = true});
  drag(h, 190, {-120});
  EXPECT_EQ(deleted, 1);
  EXPECT_DOUBLE_EQ(shownOffset(h), -120);
}

TEST_F(SwipeToDeleteTest, DragsWhileLeavingAreIgnoredAndAnUndeletedRowComesBackAfterTheWait) {
  ui::Harness h = show();
  drag(h, 190, {-150});
  settle(h, 0.6);
  ASSERT_EQ(deleted, 1);
  const std::size_t armedTicks = ticks();
  drag(h, 100, {-30, 80});  // leaving: neither followed nor reported
  EXPECT_DOUBLE_EQ(shownOffset(h), -(kRowWidth + 24));
  EXPECT_EQ(deleted, 1);

  settle(h, 0.6);  // 1.2 s after the delete: back, un-armed, with one more tick
  EXPECT_DOUBLE_EQ(shownOffset(h), 0);
  EXPECT_EQ(ticks(), armedTicks + 1);
  settle(h, 1);
  drag(h, 190, {-150});
  settle(h, 1);
  EXPECT_EQ(deleted, 2);  // it can be swiped again
}

TEST_F(SwipeToDeleteTest, TheAccessibilityDeleteReportsOnceUntilTheRowComesBack) {
  ui::Harness h = show();
  h.activate(Query::testId("row"), "Delete");
  EXPECT_EQ(deleted, 1);
  EXPECT_DOUBLE_EQ(shownOffset(h), 0);  // nothing moves
  // A second activation before the owner removes the row would remove the next one.
  h.activate(Query::testId("row"), "Delete");
  drag(h, 190, {-150});
  settle(h, 0.5);
  EXPECT_EQ(deleted, 1);
  settle(h, 0.8);
  h.activate(Query::testId("row"), "Delete");
  EXPECT_EQ(deleted, 2);
}

TEST_F(SwipeToDeleteTest, AMoveUnderSixPointsIsNoDrag) {
  ui::Harness h = show();
  drag(h, 100, {-5}, /*release=*/false);
  EXPECT_DOUBLE_EQ(shownOffset(h), 0);
  EXPECT_EQ(h.count(Query::testId("delete-panel")), 0u);
}

TEST_F(SwipeToDeleteTest, RightToLeftTheRowKeepsItsDirectionButTheDragRunsLeftToRight) {
  ui::Harness h = show({.size = {kRowWidth, 200}, .direction = ui::LayoutDirection::rightToLeft});
  // The row's own stack still leads from the right.
  EXPECT_EQ(h.get(Query::testId("words")).frame().maxX(), kRowWidth);
  drag(h, 190, {-60}, /*release=*/false);
  EXPECT_DOUBLE_EQ(shownOffset(h), -60);
  EXPECT_EQ(h.get(Query::testId("delete-glyph")).frame().maxX(), kRowWidth);
}

TEST_F(SwipeToDeleteTest, AStillPictureShowsItsFixedOffset) {
  ui::Harness h = f.show(
      MVSwipeToDelete{
          .content =
              ui::View(ui::Color::clear()).frame(std::nullopt, 60).accessibilityIdentifier("row"),
          .label = "Delete",
          .onDelete = [] {},
          .shown = -80},
      {.size = {kRowWidth, 200}});
  EXPECT_DOUBLE_EQ(shownOffset(h), -80);
  EXPECT_EQ(h.get(Query::testId("delete-glyph")).frame().maxX(), kRowWidth);
}

}  // namespace
}  // namespace MarvaneInbox
