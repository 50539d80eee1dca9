// The guest pane and the loading row: their frames, the press with its haptic, and what is
// read out.

#include "agent/screens/chat/chat_guest_pane.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/screens/chat/chat_loading_older.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using MarvaneDesign::MVHaptic;
using ui::Query;

// Collects what a press causes, the haptics in felt and the actions in pressed. The closures
// capture this, so the harness must not outlive the fixture.
struct ChatGuestPaneTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<MVHaptic> felt;
  int pressed = 0;

  ui::Harness show(const std::string& line, double width) {
    auto haptics = std::make_shared<MarvaneDesign::MVChatHaptics>();
    haptics->recorder = [this](MVHaptic kind) { felt.push_back(kind); };
    // The 300 points of height are far more than the pane needs, so a measured 40 is the pane's
    // own height and not the room it was given.
    ui::testkit::ShowOptions shown{.size = {width, 300}};
    shown.environment.set<MarvaneDesign::mvChatHaptics>(haptics);
    return f.show(ui::View(MVChatGuestPane{.line = line, .action = [this] { ++pressed; }})
                      .accessibilityIdentifier("guest"),
                  shown);
  }
};

TEST_F(ChatGuestPaneTest, IsFortyHighWithAShortLineAndGrowsWithALongOne) {
  // Both widths must give the same height, and the label keeps 8 points free on each side: at 360
  // it is 344 wide, at 240 it is 224.
  for (const double width : {360.0, 240.0}) {
    SCOPED_TRACE(width);
    ui::Harness h = show("Join to write", width);
    EXPECT_EQ(h.get(Query::testId("guest")).frame(), (ui::Rect{0, 0, width, 40}));
    EXPECT_EQ(h.get(Query::label("Join to write")).frame(), (ui::Rect{8, 0, width - 16, 40}));
  }
  const std::string longLine =
      "Only members of the community can write here; join it from the room's page to answer";
  ui::Harness h = show(longLine, 240);
  // No exact height is fixed for a wrapped line, only that the pane passes 40 and shows more than
  // one line. A truncated line would fail the second check.
  EXPECT_GT(h.get(Query::testId("guest")).frame().height, 40);
  EXPECT_GT(h.get(Query::text(longLine)).linesShown().size(), 1u);
}

TEST_F(ChatGuestPaneTest, APressAnywhereTellsTheHapticThenActsOnce) {
  ui::Harness h = show("Join to write", 360);
  const auto& element = h.get(Query::label("Join to write")).element();
  EXPECT_TRUE(element.hasTrait(ui::AccessibilityTrait::button));
  EXPECT_EQ(element.label, "Join to write");
  // Away from the words, near the pane's far end.
  const ui::Rect pane = h.get(Query::testId("guest")).frame();
  // Pressing 30 points from the right edge, at x 330, shows that the whole pane is the button and
  // not just its text. The press and its release share one point and lie 0.05 apart, so they count
  // as a tap.
  h.input().pointerDown({pane.maxX() - 30, pane.midY()}, 1);
  h.input().pointerUp({pane.maxX() - 30, pane.midY()}, 1.05);
  h.update();
  // Comparing the whole list also rules out a second haptic for the same press.
  EXPECT_EQ(felt, std::vector<MVHaptic>{MVHaptic::controlTap});
  EXPECT_EQ(pressed, 1);
}

TEST(ChatLoadingOlderTest, IsAFortyFourPointRowReadOutByItsLabel) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::View(MVChatLoadingOlder{.label = "Loading earlier messages"})
                             .accessibilityIdentifier("row"),
                         {.size = {320, 200}});
  // The row takes the full width offered, 320, but only 44 of the 200 points of height.
  EXPECT_EQ(h.get(Query::testId("row")).frame(), (ui::Rect{0, 0, 320, 44}));
  EXPECT_TRUE(h.find(Query::label("Loading earlier messages")));
}

}  // namespace
}  // namespace MarvaneChat
