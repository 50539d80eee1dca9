// The action overlay: the card where the placement puts it, springing in; a click on the scrim,
// the hole over the bubble included, asks to close and never reaches the bubble; the scrim's own
// element and escape; and the wait for a keyboard that leaves the card no room.

#include "agent/screens/chat/chat_action_overlay.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "agent/ui/default_actions.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using ui::Query;

struct OverlayShown {
  ui::testkit::ViewFixture f;
  int dismissed = 0;
  int keyboard = 0;
  int bubbleTaps = 0;
  int replies = 0;

  MVChatActionOverlay overlay(ui::Rect bubble, double bottomInset = 0) {
    return {.bubble = bubble,
            .outgoing = false,
            .topChrome = 52,
            .bottomChrome = 0,
            .card = MVChatActionCard{.quick = {"👍"},
                                     .rows = {{.id = "reply",
                                               .systemImage = "arrowshape.turn.up.left",
                                               .label = "Reply",
                                               .action = [this] { ++replies; }}}},
            .bottomInset = bottomInset,
            .closeLabel = "Close message actions",
            .onDismiss = [this] { ++dismissed; },
            .onDismissKeyboard = [this] { ++keyboard; }};
  }
  // The room under the overlay: a bubble where the overlay's `bubble` says.
  ui::Harness show(const MVChatActionOverlay& o) {
    const ui::Rect b = o.bubble;
    const ui::View room = ui::ZStack(
        ui::Alignment::topLeading(),
        {ui::Button(ui::fill(ui::Rectangle(), ui::Color::white()).frame(b.width, b.height),
                    [this] { ++bubbleTaps; })
             .offset(b.x, b.y)
             .accessibilityIdentifier("bubble"),
         ui::View(o).accessibilityIdentifier("overlay")});
    return f.show(room, {.size = {800, 700}});
  }
  void settle(ui::Harness& h, double seconds) {
    h.update();
    f.clock.advance(seconds);
    h.update();
  }
};

TEST(ChatActionOverlayTest, TheCardSpringsInBelowTheBubble) {
  OverlayShown s;
  const auto o = s.overlay({40, 100, 300, 80});
  ui::Harness h = s.show(o);
  s.settle(h, 1);
  // The card block starts at the bubble's foot, 40 from the left: caret, quick row, the
  // list's padding, then the row, which takes the press where it shows.
  const ui::Rect reply = h.get(Query::text("Reply")).frame();
  EXPECT_GT(reply.y, 180 + 9 + 51 + 4);
  EXPECT_LT(reply.maxY(), 180 + 9 + 51 + 4 + 46);
  EXPECT_EQ(reply.x, 40 + 16 + 20 + 12);
  h.input().pointerDown({300, reply.midY()}, 10);
  h.input().tick(10.05);
  h.input().pointerUp({300, reply.midY()}, 10.1);
  h.update();
  EXPECT_EQ(s.replies, 1);
  EXPECT_EQ(s.dismissed, 0);
  EXPECT_NEAR(h.get(Query::text("Reply")).opacity(), 1, 1e-6);
}

TEST(ChatActionOverlayTest, AClickInTheHoleClosesAndNeverReachesTheBubble) {
  OverlayShown s;
  ui::Harness h = s.show(s.overlay({40, 100, 300, 80}));
  s.settle(h, 1);
  h.input().pointerDown({190, 140}, 20);
  h.input().tick(20.05);
  h.input().pointerUp({190, 140}, 20.1);
  h.update();
  EXPECT_EQ(s.dismissed, 1);
  EXPECT_EQ(s.bubbleTaps, 0);
  h.activate(Query::label("Close message actions"));
  EXPECT_EQ(s.dismissed, 2);
  h.activate(Query::testId("overlay"), ui::kEscapeAction);
  EXPECT_EQ(s.dismissed, 3);
  EXPECT_TRUE(h.get(Query::testId("overlay")).element().hasTrait(ui::AccessibilityTrait::isModal));
}

TEST(ChatActionOverlayTest, ACardWithNoRoomWaitsForTheKeyboardToGo) {
  OverlayShown s;
  // A tall bubble with the keyboard up: the card fits neither side.
  ui::Harness h = s.show(s.overlay({40, 80, 300, 500}, 300));
  s.settle(h, 0.3);
  EXPECT_EQ(s.keyboard, 1);
  EXPECT_NEAR(h.get(Query::text("Reply")).opacity(), 0, 1e-6);
  s.settle(h, 0.4);  // 0.6 seconds after the request, whether the keyboard went or not
  s.settle(h, 1);
  EXPECT_NEAR(h.get(Query::text("Reply")).opacity(), 1, 1e-6);
  EXPECT_EQ(s.keyboard, 1);
}

}  // namespace
}  // namespace MarvaneChat
