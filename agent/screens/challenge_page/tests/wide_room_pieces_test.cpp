// The urge room's chips, dots, doors and reasons.

#include <gtest/gtest.h>

#include <climits>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/screens/challenge_page/wide_line_dots.hpp"
#include "agent/screens/challenge_page/wide_reason_chip.hpp"
#include "agent/screens/challenge_page/wide_reason_row.hpp"
#include "agent/screens/challenge_page/wide_room_chip.hpp"
#include "agent/screens/challenge_page/wide_room_door.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

// Covers an index past the end, a negative index and negative counts, down to the smallest int,
// where arithmetic such as negating or subtracting could overflow.
TEST(WideLineDotsTest, TheCurrentDotIsLongAndBrandAndOthersRoundGreyWithoutNegativeCounts) {
  struct Case {
    int count;
    int on;
    double width;
    std::size_t brand;
  };
  // The widths fit round dots of 6, gaps of 6 and a current dot of 16. Five dots with one current
  // give 16 + 4 × 6 + 4 × 6 = 64; with the index out of range they give 5 × 6 + 4 × 6 = 54 and no
  // brand dot. Zero or negative counts draw nothing, so the width is 0.
  for (const Case& c : {Case{0, 0, 0, 0}, Case{5, 2, 64, 1}, Case{5, 7, 54, 0}, Case{5, -1, 54, 0},
                        Case{-3, 0, 0, 0}, Case{INT_MIN, INT_MIN, 0, 0}, Case{1, 0, 16, 1}})
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      SCOPED_TRACE(c.count);
      ui::testkit::ViewFixture f;
      ui::Harness h = f.show(
          ui::View(MVWideLineDots{.count = c.count, .on = c.on}).accessibilityIdentifier("dots"),
          {.size = {300, 50}, .appearance = scheme});
      EXPECT_EQ(h.get(Query::testId("dots")).frame().width, c.width);
      // Every fill has to be either the brand or the line colour; a third colour fails in the else
      // branch instead of being passed over.
      std::size_t brand = 0;
      for (const std::string& hex : probe::fills(h))
        if (hex == MVColor::brand.resolve(scheme).hex())
          ++brand;
        else
          EXPECT_EQ(hex, MVColor::line.resolve(scheme).hex());
      EXPECT_EQ(brand, c.brand);
      // The dots are decoration: they add nothing to the accessibility tree.
      EXPECT_TRUE(h.accessibilityTree().children.empty());
    }
}

TEST(WideRoomChipTest, ClockOrPadlockAndOneLineAtLeastThirtyHigh) {
  for (const bool locked : {false, true}) {
    ui::testkit::ViewFixture f;
    // Eighty unbroken letters can't fit in 300, so the text is under pressure to wrap and the
    // single line has to come from the chip's own limit.
    const std::string text(80, 't');
    ui::Harness h = f.show(
        ui::View(MVWideRoomChip{.text = text, .locked = locked}).accessibilityIdentifier("chip"),
        {.size = {300, 100}});
    // Comparing the whole list also proves that clock and padlock never appear together.
    EXPECT_EQ(probe::symbols(h), std::vector<std::string>{locked ? "lock.fill" : "clock"});
    EXPECT_EQ(h.get(Query::text(text)).linesShown().size(), 1u);
    // A lower bound, not an exact height, so the chip may grow with its text.
    EXPECT_GE(h.get(Query::testId("chip")).frame().height, 30);
  }
}

TEST(WideRoomDoorTest, TheDoorFillsItsWidthAndRunsItsAction) {
  ui::testkit::ViewFixture f;
  int opened = 0;
  // The door is shown without a frame of its own, so its width comes from the 240 it is offered.
  ui::Harness h =
      f.show(MVWideRoomDoor{.systemImage = "moon", .label = "Rest", .action = [&] { ++opened; }},
             {.size = {240, 200}});
  const ui::Rect door = h.get(Query::label("Rest")).frame();
  EXPECT_EQ(door.width, 240);
  // 76 is the least height; the offered 200 leaves room for more.
  EXPECT_GE(door.height, 76);
  h.tap(Query::label("Rest"));
  EXPECT_EQ(opened, 1);
}

TEST(WideReasonChipTest, OnTintsOutlinesAndChecksAndAClickAnywhereRunsTheAction) {
  for (const bool on : {false, true})
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      ui::testkit::ViewFixture f;
      int clicks = 0;
      ui::Harness h = f.show(
          MVWideReasonChip{
              .systemImage = "moon", .title = "Bored", .on = on, .action = [&] { ++clicks; }},
          {.size = {400, 100}, .appearance = scheme});
      // The segment's own symbol is there in both states, and the check is the second one when on.
      EXPECT_EQ(probe::symbols(h).size(), on ? 2u : 1u);
      EXPECT_TRUE(
          probe::filled(h, (on ? MVColor::brandTint : MVColor::surface).resolve(scheme).hex()));
      // The border is read as the last stroke drawn, so a stroke added on top of it would be
      // measured here in its place.
      const auto& border = std::get<ui::StrokeItem>(probe::strokes(h).back()->content);
      EXPECT_EQ(border.style.lineWidth, on ? 1.5 : 1);
      EXPECT_EQ(*ui::solidColor(border.paint),
                (on ? MVColor::brand : MVColor::lineSoft).resolve(scheme));
      // The empty space before the check takes the click too.
      h.input().pointerDown({300, 20}, 0);
      // Down and up at the same point make the click. x 300 of 400 lies well past the short title,
      // so this passes because the whole chip is the target and not just its words.
      h.input().pointerUp({300, 20}, 0);
      h.update();
      EXPECT_EQ(clicks, 1);
      // The state is also spoken: the selected trait follows the flag, not just the colours.
      EXPECT_EQ(h.get(Query::label("Bored")).element().hasTrait(ui::AccessibilityTrait::selected),
                on);
    }
}

TEST(WideReasonRowTest, ATileTheWordsInTheDisplayFaceAndOneElement) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVWideReasonRow{.systemImage = "moon", .title = "Tired at night"},
                         {.size = {400, 100}});
  // An inset of 16, a tile of 36 and a gap of 14 put the words at x 66.
  EXPECT_EQ(h.get(Query::text("Tired at night")).frame().x, 16 + 36 + 14);
  EXPECT_EQ(h.get(Query::text("Tired at night")).font()->face, "Fredoka-SemiBold");
  // Tile and words are merged, so a screen reader stops once per row.
  ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
}

}  // namespace
}  // namespace MarvaneChallengePage
