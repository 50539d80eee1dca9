// The breathing ring, the timer chip and the duration tiles: their measures, colours by hex,
// what a press does, feedback and what assistive technologies read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/screens/urge/breath_ring.hpp"
#include "agent/screens/urge/duration_tiles.hpp"
#include "agent/screens/urge/tests/urge_fixture.hpp"
#include "agent/screens/urge/timer_chip.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneUrge {
namespace {

using ui::HapticFeedback;
using ui::Query;
using urge_testing::fillHex;
using urge_testing::fills;

// Renders the breathing ring, the timer chip and the duration tiles through a ViewFixture and
// reads frames, fills, fonts and the accessibility tree back from the Harness it returns. Presses
// go through the harness and land in a fixture's own record: a counter for the chip, a vector of
// reported values for the tiles. The tiles' pick belongs to the caller, so a test that moves it
// changes the field, builds the row again, sets that as the new root and updates before it looks.
// Feedback is read from the fixture's list of played haptics.
TEST(BreathRingTest, TheDiscsFitTheShorterSideAndScaleAboutTheCentreWhileTheContentKeepsItsSize) {
  ui::testkit::ViewFixture f;
  for (const double scale : {1.0, 0.5}) {
    SCOPED_TRACE(scale);
    ui::Harness h =
        f.show(ui::View(MVBreathRing{.fraction = 0,
                                     .scale = scale,
                                     .content = ui::Text("In").accessibilityIdentifier("middle")})
                   .frame(300, 200),
               {.size = {300, 200}});
    const auto outer = fills(h, "breath.outer");
    const auto inner = fills(h, "breath.inner");
    ASSERT_EQ(outer.size(), 1u);
    ASSERT_EQ(inner.size(), 1u);
    // The diameter comes from the shorter side of the 300 by 200 frame: 200 and 152 at full scale,
    // 100 and 76 at 0.5. The centre stays at 150, 100 for both scales.
    EXPECT_NEAR(outer[0].bounds.width, 200 * scale, 1e-6);
    EXPECT_NEAR(inner[0].bounds.width, 152 * scale, 1e-6);
    EXPECT_NEAR(outer[0].bounds.midX(), 150, 1e-6);
    EXPECT_NEAR(outer[0].bounds.midY(), 100, 1e-6);
    EXPECT_EQ(outer[0].hex, "#1B1540");
    EXPECT_EQ(inner[0].hex, "#251D57");
    EXPECT_EQ(h.get(Query::testId("moon.arc")).opacity(), 0);  // only the track at 0
    // An identity transform shows that the scale reaches the discs alone. If it were put on the
    // whole view, the words in the middle would shrink with each breath.
    EXPECT_EQ(h.get(Query::testId("middle")).drawTransform(), ui::Transform());
  }
}

// The chip's callback captures this fixture, so each harness is a local of its test body, which
// ends before the fixture is destroyed.
struct TimerChipTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  int done = 0;
  // Only the released flag and the text vary between the tests; the ring always gets a quarter.
  // The identifier sits on the outside of the chip, so a lookup of "chip" measures the whole
  // control.
  ui::Harness show(bool released, std::string text = "4:32") {
    return f.show(ui::View(MVTimerChip{.text = std::move(text),
                                       .fraction = 0.25,
                                       .released = released,
                                       .doneText = "I'm okay",
                                       .onDone = [this] { ++done; }})
                      .accessibilityIdentifier("chip"),
                  {.size = {390, 100}});
  }
};

TEST_F(TimerChipTest, RunningItIsTextBesideAQuarterRingAndAPressDoesNothing) {
  ui::Harness h = show(false);
  EXPECT_EQ(h.get(Query::testId("chip")).frame().height, 44);
  EXPECT_EQ(fillHex(h, "timer.face"), "#251D57");
  EXPECT_EQ(h.count(Query::testId("timer.check")), 0u);
  EXPECT_EQ(h.get(Query::text("4:32")).font()->face, "Fredoka-SemiBold");
  // Ring 24, 10 in front of it and 8 after, the text, 16 behind it.
  EXPECT_EQ(h.get(Query::text("4:32")).frame().x, 10 + 24 + 8);
  // The right padding is measured from the end of the text, because the text's own width depends
  // on the font.
  EXPECT_EQ(h.get(Query::testId("chip")).frame().maxX(),
            h.get(Query::text("4:32")).frame().maxX() + 16);
  // The running chip leaves the press unhandled, which tap reports as false. The counter is
  // checked as well, so a callback that ran anyway would show.
  EXPECT_FALSE(h.tap(Query::text("4:32")));
  EXPECT_EQ(done, 0);
  // This stops the test when the tree is empty, since the next lines index the first child.
  ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
  EXPECT_EQ(h.accessibilityTree().children[0].label, "4:32");
  EXPECT_FALSE(ui::has(h.accessibilityTree().children[0].traits, ui::AccessibilityTrait::button));
}

TEST_F(TimerChipTest, ReleasedItClosesTheRingRoundACheckAndBecomesAButton) {
  ui::Harness h = show(true);
  EXPECT_EQ(h.count(Query::testId("timer.check")), 1u);
  // Once released, the time is gone from the view, so the chip has to be found by the label it
  // takes from doneText.
  EXPECT_EQ(h.count(Query::text("4:32")), 0u);
  EXPECT_TRUE(h.tap(Query::label("I'm okay")));
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(ui::has(h.accessibilityTree().children[0].traits, ui::AccessibilityTrait::button));
}

TEST_F(TimerChipTest, ALongTextStaysOnOneLine) {
  ui::Harness h = show(false, "A very long timer text that would wrap anywhere else");
  EXPECT_EQ(h.get(Query::text("A very long timer text that would wrap anywhere else"))
                .linesShown()
                .size(),
            1u);
}

// Holds what the callback reported and, apart from it, what the caller has picked. A press adds to
// selected and never changes picked, so the two can be checked separately.
struct DurationTilesTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<int> selected;
  int picked = 10;
  // Copies picked into the view at the time of the call. A later change of the field does nothing
  // until row is called again and the result becomes the root.
  ui::View row(std::vector<int> options, bool onSheet = false) {
    return ui::View(MVDurationTiles{.options = std::move(options),
                                    .picked = picked,
                                    .onSheet = onSheet,
                                    .unit = "min",
                                    .name = [](int m) { return std::to_string(m) + " minutes"; },
                                    .onSelect = [this](int m) { selected.push_back(m); }})
        .accessibilityIdentifier("row");
  }
};

TEST_F(DurationTilesTest, TheChosenTileIsVioletAndReadAsSelectedAndOnlyAnotherTileReports) {
  ui::Harness h = f.show(row({5, 10, 15}), {.size = {390, 100}});
  // Three tiles share 390 points, 8 apart; each 62 tall on a 4-point lip.
  EXPECT_EQ(h.get(Query::testId("row")).frame(), ui::Rect(0, 0, 390, 66));
  const ui::Rect middle = h.get(Query::label("10 minutes")).frame();
  // Two gaps of 8 leave 374 points for three tiles, about 124.67 each, so the middle one starts at
  // about 132.67.
  EXPECT_NEAR(middle.width, (390 - 16) / 3.0, 1e-9);
  EXPECT_NEAR(middle.x, (390 - 16) / 3.0 + 8, 1e-9);
  EXPECT_TRUE(ui::has(h.get(Query::label("10 minutes")).element().traits,
                      ui::AccessibilityTrait::selected));
  EXPECT_FALSE(
      ui::has(h.get(Query::label("5 minutes")).element().traits, ui::AccessibilityTrait::selected));
  // The index follows the order of the options: 1 is the picked 10 and 0 is the 5 beside it.
  EXPECT_EQ(fillHex(h, "tile.face", 1), "#8250E6");
  EXPECT_EQ(fillHex(h, "tile.lip", 1), "#5429AE");
  EXPECT_EQ(fillHex(h, "tile.face", 0), "#251D57");
  EXPECT_EQ(fillHex(h, "tile.lip", 0), "#33297A");
  EXPECT_EQ(h.get(Query::text("min", 1)).textColor()->hex(), "#FFFFFF");
  EXPECT_EQ(h.get(Query::text("min", 0)).textColor()->hex(), "#A99BEA");
  // The picked tile swallows its press without a report, so the list is still empty here and the
  // later press on 5 is its only entry.
  h.tap(Query::label("10 minutes"));
  EXPECT_TRUE(selected.empty());
  h.tap(Query::label("5 minutes"));
  EXPECT_EQ(selected, std::vector<int>{5});
}

TEST_F(DurationTilesTest, OnASheetTheOtherTilesAreLighter) {
  ui::Harness h = f.show(row({5, 10}, true), {.size = {390, 100}});
  // On a sheet the unpicked face takes the colour that its lip has elsewhere, and the lip goes
  // darker to stay distinct from it.
  EXPECT_EQ(fillHex(h, "tile.face", 0), "#33297A");
  EXPECT_EQ(fillHex(h, "tile.lip", 0), "#120E2E");
  EXPECT_EQ(h.get(Query::text("min", 0)).textColor()->hex(), "#D8C9FF");
}

TEST_F(DurationTilesTest, MovingThePickPlaysOneFeedbackFromTheNewTile) {
  ui::Harness h = f.show(row({5, 10, 15}), {.size = {390, 100}});
  // Showing a row that already has a pick is no change, so it must stay silent.
  EXPECT_TRUE(f.haptics.played.empty());
  picked = 5;
  h.host().setRoot(f.placed(row({5, 10, 15})));
  h.update();
  // Two tiles change here, 10 losing the pick and 5 gaining it, yet the list holds a single entry.
  // Feedback from both would make it two.
  EXPECT_EQ(f.haptics.played, std::vector<HapticFeedback>{HapticFeedback::selection});
}

TEST_F(DurationTilesTest, AValueOfferedTwiceMakesTwoTilesOfWhichTheFirstIsChosen) {
  picked = 5;
  ui::Harness h = f.show(row({5, 5, 10}), {.size = {390, 100}});
  EXPECT_EQ(h.count(Query::label("5 minutes")), 2u);
  // Both first tiles carry the value 5 that is picked, but only the one at index 0 may look
  // chosen.
  EXPECT_EQ(fillHex(h, "tile.face", 0), "#8250E6");
  EXPECT_EQ(fillHex(h, "tile.face", 1), "#251D57");
  // The second of the pair is another tile: a press on it reports its value.
  h.tap(Query::label("5 minutes", 1));
  EXPECT_EQ(selected, std::vector<int>{5});
  picked = 10;
  h.host().setRoot(f.placed(row({5, 5, 10})));
  h.update();
  // The pick leaves a value that has two tiles, and still one feedback is played for the move to
  // 10.
  EXPECT_EQ(f.haptics.played.size(), 1u);
}

TEST_F(DurationTilesTest, NoOptionsMakeAnEmptyRow) {
  ui::Harness h = f.show(row({}), {.size = {390, 100}});
  // With nothing to lay out the row takes no height at all, not even that of a tile.
  EXPECT_EQ(h.get(Query::testId("row")).frame().height, 0);
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

}  // namespace
}  // namespace MarvaneUrge
