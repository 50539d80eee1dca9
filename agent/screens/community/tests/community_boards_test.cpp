// The chrome boards' own state: the slider that stands in for a swipe, the linked switches of
// the feed's chrome board, and the working page where the bar folds with the feed and the
// sides switch.

#include <gtest/gtest.h>

#include "agent/screens/community/community_top_board_live.hpp"
#include "agent/screens/community/community_top_board_side_swipe.hpp"
#include "agent/screens/community/threads_board_chrome.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneCommunity {
namespace {

using ui::Query;

// Whether the `n`th side button named `side` (headings of that name apart) is the chosen one.
bool chosen(ui::Harness& h, const std::string& side, std::size_t n) {
  std::size_t buttons = 0;
  for (std::size_t i = 0; const auto found = h.find(Query::label(side, i)); ++i) {
    const ui::AccessibilityElement& e = found->element();
    if (!e.hasTrait(ui::AccessibilityTrait::button)) continue;
    if (buttons++ == n) return e.hasTrait(ui::AccessibilityTrait::selected);
  }
  ADD_FAILURE() << "no side button " << side << " " << n;
  return false;
}

TEST(SideSwipeBoard, TheBarFollowsTheSliderAndASideChosenMovesIt) {
  EXPECT_EQ(MVCommunityTopBoardSideSwipe::sideOf(0.5), 1);
  EXPECT_EQ(MVCommunityTopBoardSideSwipe::sideOf(0.49), 0);
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVCommunityTopBoardSideSwipe{}, {.size = {390, 560}});
  EXPECT_EQ(h.get(Query::label("Side")).element().value, "35%");
  EXPECT_EQ(h.count(Query::label("Community chat")), 1u);  // the heading below half way
  h.tap(Query::label("Threads"));
  EXPECT_EQ(h.get(Query::label("Side")).element().value, "100%");
  EXPECT_TRUE(chosen(h, "Threads", 0));
  h.tap(Query::label("Room"));
  EXPECT_EQ(h.get(Query::label("Side")).element().value, "0%");
  EXPECT_TRUE(chosen(h, "Room", 0));
}

TEST(ChromeBoard, TheTwoLinkedSwitchesShareOneSide) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVThreadsBoardChrome{}, {.size = {390, 720}});
  // Three bars come first, each with its switch; the linked pair follows.
  EXPECT_TRUE(chosen(h, "Threads", 3));
  EXPECT_TRUE(chosen(h, "Threads", 4));
  h.tap(Query::label("Room", 4));  // the fifth: no bar heading is named so
  EXPECT_TRUE(chosen(h, "Room", 3));
  EXPECT_TRUE(chosen(h, "Room", 4));
  h.tap(Query::label("Room", 3));
  EXPECT_TRUE(chosen(h, "Room", 4));
  // The bars above never change.
  EXPECT_TRUE(chosen(h, "Threads", 0));
}

TEST(LiveBoard, FoldsWithTheFeedAndOpensOnTheOtherSide) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVCommunityTopBoardLive{}, {.size = {390, 560}});
  EXPECT_EQ(h.count(Query::text("New thread")), 1u);
  EXPECT_EQ(h.count(Query::label("Communities")), 1u);
  for (int i = 0; i < 5; ++i) {
    h.input().scroll({200, 250}, 0, 40, 0.1 * i);
    h.update();
  }
  // Folded: the header buttons and the new-thread title are gone.
  EXPECT_EQ(h.count(Query::label("Communities")), 0u);
  EXPECT_EQ(h.count(Query::text("New thread")), 0u);
  // The chat side: no chips, no new-thread button, the pinned line; nothing folds there.
  h.tap(Query::label("Room"));
  EXPECT_EQ(h.count(Query::label("Sort and language")), 0u);
  EXPECT_EQ(h.count(Query::label("New thread")), 0u);
  EXPECT_EQ(h.count(Query::label("Pinned message, Welcome. Read the chat rules before you post.")),
            1u);
  for (int i = 0; i < 5; ++i) {
    h.input().scroll({200, 250}, 0, 40, 1 + 0.1 * i);
    h.update();
  }
  EXPECT_EQ(h.count(Query::label("Community chat, 128 online")), 1u);
  // Back on the threads side the bar is open again.
  h.tap(Query::label("Threads"));
  EXPECT_EQ(h.count(Query::label("Communities")), 1u);
  EXPECT_EQ(h.count(Query::text("New thread")), 1u);
}

// After a wheel step has moved the feed, its lower part still takes hits: the new-thread
// button over its foot is found where it is drawn, and the next wheel steps there move the
// cards on.
TEST(LiveBoard, TheFeedsLowerPartTakesTheWheelAfterAStep) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVCommunityTopBoardLive{}, {.size = {390, 560}});
  const double before = h.get(Query::text("Card 2")).frame().y;
  h.input().scroll({200, 250}, 0, 40, 0);
  h.update();
  const double afterOne = h.get(Query::text("Card 2")).frame().y;
  EXPECT_LT(afterOne, before);
  // The new-thread button over the feed's foot is still found where it is drawn.
  const ui::Rect button = h.get(Query::label("New thread")).frame();
  const ui::AccessibilityElement* under =
      h.host().accessibilityElementAt({button.midX(), button.midY()});
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(under->label, "New thread");
  EXPECT_NE(h.host().hitTest({60, button.midY()}), nullptr);  // a card beside it
  for (const double y : {400.0, 470.0, 530.0}) {
    const double was = h.get(Query::text("Card 3")).frame().y;
    h.input().scroll({200, y}, 0, 40, y / 100);
    h.update();
    EXPECT_LT(h.get(Query::text("Card 3")).frame().y, was) << y;
  }
}

}  // namespace
}  // namespace MarvaneCommunity
