// The room's pieces right to left, with reduced motion and at a larger text size: what
// leads moves to the right edge, the hold still starts without its animations, and the cards
// grow with the words.

#include <gtest/gtest.h>

#include <string>

#include "agent/screens/urge/count_card.hpp"
#include "agent/screens/urge/hold_to_start.hpp"
#include "agent/screens/urge/reason_card.hpp"
#include "agent/screens/urge/timer_chip.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneUrge {
namespace {

using ui::Query;

// Checks how the count card, the reason card, the hold control and the timer chip respond to their
// surroundings: direction, reduced motion and text scale are passed as show options, and the
// resulting frames and texts are compared. The hold is driven by hand through an InputRouter, with
// the fixture's clock moved first, then the router ticked, then the view updated. This helper
// supplies the same count card to the direction and text size tests.
ui::View countCard() {
  return MVCountCard{.beaten = 12,
                     .day = 9,
                     .beatenLabel = "URGES BEATEN",
                     .dayLabel = [](int d) { return "Day " + std::to_string(d); },
                     .growing = "Duvaz is growing"};
}

TEST(RoomDirectionsTest, RightToLeftTheLeadingPiecesStandAtTheRightEdge) {
  ui::testkit::ViewFixture f;
  const auto rtl = ui::LayoutDirection::rightToLeft;
  ui::Harness count = f.show(countCard(), {.size = {358, 300}, .direction = rtl});
  // With 18 points of padding in a 358-point card, the leading figure ends at 340 and the trailing
  // day starts at 18, the mirror of left to right.
  EXPECT_EQ(count.get(Query::testId("count.beaten")).frame().maxX(), 358 - 18);
  EXPECT_EQ(count.get(Query::testId("count.day")).frame().x, 18);
  ui::Harness reason = f.show(MVReasonCard{.systemImage = "heart.fill", .title = "Mia"},
                              {.size = {358, 300}, .direction = rtl});
  EXPECT_EQ(reason.get(Query::testId("reason.tile")).frame().maxX(), 358 - 18);
  // The title has to end left of 288, well inside the tile's right edge at 340, so the tile leads
  // and the words follow.
  EXPECT_LT(reason.get(Query::text("Mia")).frame().maxX(), 358 - 18 - 52);
}

TEST(RoomDirectionsTest, WithReducedMotionTheHoldStillStartsAfterItsTime) {
  ui::testkit::ViewFixture f;
  int done = 0;
  ui::Harness h = f.show(MVHoldToStart{.size = 220,
                                       .label = "Hold to start",
                                       .holdingLabel = "Keep holding",
                                       .startingLabel = "Starting",
                                       .actionLabel = "Start the timer",
                                       .onDone = [&] { ++done; }},
                         {.size = {300, 300}, .reduceMotion = true});
  ui::InputRouter input(h.host());
  // No release follows, so the pointer stays down for the rest of the test and only the clock
  // decides when the hold is complete.
  input.pointerDown({110, 110}, f.clock.now());
  h.update();
  // The ring does not sweep: it stands full from the press on, while the hold keeps its time.
  EXPECT_EQ(h.get(Query::testId("moon.arc")).opacity(), 1);
  // At 1.4 seconds the hold is still short and nothing has been reported; the further 0.1 brings
  // it to 1.5, where the callback runs once. Reduced motion must not shorten this wait.
  f.clock.advance(1.4);
  input.tick(f.clock.now());
  h.update();
  EXPECT_EQ(done, 0);
  f.clock.advance(0.1);
  input.tick(f.clock.now());
  h.update();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(h.find(Query::text("Starting")));
}

TEST(RoomDirectionsTest, AtALargerTextSizeTheCardsGrowAndTheChipKeepsOneLine) {
  ui::testkit::ViewFixture f;
  const char* time = "12:34 left of 20:00";
  for (const double scale : {1.0, 1.5}) {
    SCOPED_TRACE(scale);
    ui::Harness count = f.show(ui::View(countCard()).accessibilityIdentifier("card"),
                               {.size = {358, 400}, .textScale = scale});
    ui::Harness chip = f.show(MVTimerChip{.text = time, .fraction = 0.4, .doneText = "Done"},
                              {.size = {200, 100}, .textScale = scale});
    EXPECT_EQ(chip.get(Query::text(time)).linesShown().size(), 1u);
    // The font follows the scale, 18 points at 1.0 and 27 at 1.5, so the single line is not bought
    // by ignoring the reader's text size.
    EXPECT_DOUBLE_EQ(chip.get(Query::text(time)).font()->size, 18 * scale);
    // At scale 1 both cards would have the same height, so the comparison with an unscaled card
    // makes sense only for the larger size.
    if (scale > 1) {
      ui::Harness plain =
          f.show(ui::View(countCard()).accessibilityIdentifier("card"), {.size = {358, 400}});
      EXPECT_GT(count.get(Query::testId("card")).frame().height,
                plain.get(Query::testId("card")).frame().height);
    }
  }
}

}  // namespace
}  // namespace MarvaneUrge
