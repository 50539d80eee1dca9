// The night card under the room's cards, the reason card and the reason chip: heights with
// empty words, widths with short ones, wrapping, and the chip's two looks.

#include <gtest/gtest.h>

#include <string>

#include "agent/screens/urge/reason_card.hpp"
#include "agent/screens/urge/reason_chip.hpp"
#include "agent/screens/urge/tests/urge_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneUrge {
namespace {

using ui::Query;
using urge_testing::fillHex;
using urge_testing::fills;
using urge_testing::symbolHex;

// Long enough to wrap past three lines on the card at the larger text size and to overrun the
// chip's two, so the same words test growth in one and the limit in the other.
constexpr const char* kLongReason =
    "Because the person I want to be keeps his promises, even the small quiet ones at night";

ui::View card(std::string title) {
  return ui::View(MVReasonCard{.systemImage = "heart.fill", .title = std::move(title)})
      .accessibilityIdentifier("card");
}

TEST(ReasonCardTest, TheCardTakesTheWholeWidthKeepsItsHeightAndGrowsWithItsWords) {
  ui::testkit::ViewFixture f;
  // Neither an empty title nor a short one may change the size: the card fills the 358 offered and
  // does not drop below 88 tall.
  for (const char* title : {"", "Mia"}) {
    ui::Harness h = f.show(card(title), {.size = {358, 400}});
    EXPECT_EQ(h.get(Query::testId("card")).frame(), ui::Rect(0, 0, 358, 88)) << title;
  }
  ui::Harness h = f.show(card("Mia"), {.size = {358, 400}});
  // The tile leads, 18 in; the words follow 16 after it.
  EXPECT_EQ(h.get(Query::testId("reason.tile")).frame().x, 18);
  // The tile starts at 18 and is 52 wide, and a gap of 16 follows, so the words begin at 86.
  EXPECT_EQ(h.get(Query::text("Mia")).frame().x, 18 + 52 + 16);
  EXPECT_EQ(fillHex(h, "reason.tile"), "#33297A");
  EXPECT_EQ(symbolHex(h, "heart.fill"), "#FFD76A");
  EXPECT_EQ(fillHex(h, "card.face"), "#251D57");
  EXPECT_EQ(fillHex(h, "card.lip"), "#33297A");
  // The frame ends at 88 but the lip is drawn down to 92, so it lies outside the layout and
  // whatever comes below must leave room for it. The chip differs: its frame includes the lip.
  EXPECT_NEAR(fills(h, "card.lip")[0].bounds.maxY(), 92, 1e-9);  // a 4-point lip below
  EXPECT_EQ(h.get(Query::text("Mia")).font()->face, "Fredoka-SemiBold");
  ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
  EXPECT_EQ(h.accessibilityTree().children[0].label, "Mia");

  ui::Harness tall = f.show(card(kLongReason), {.size = {358, 600}, .textScale = 1.5});
  // This count, taken with plenty of room, is the measure for the squeezed page below.
  const std::size_t lines = tall.get(Query::text(kLongReason)).linesShown().size();
  EXPECT_GT(lines, 3u);
  EXPECT_GT(tall.get(Query::testId("card")).frame().height, 88);
  // On a page short of room the words still all show, none cut behind an ellipsis.
  ui::Harness squeezed = f.show(ui::VStack({card(kLongReason), ui::View(ui::Color::clear())}),
                                {.size = {358, 120}, .textScale = 1.5});
  EXPECT_EQ(squeezed.get(Query::text(kLongReason)).linesShown().size(), lines);
}

struct ReasonChipTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  int pressed = 0;
  ui::Harness show(bool on, std::string title = "Sleep better") {
    return f.show(ui::View(MVReasonChip{.systemImage = "moon.stars",
                                        .title = std::move(title),
                                        .on = on,
                                        .action = [this] { ++pressed; }})
                      .accessibilityIdentifier("chip"),
                  {.size = {170, 300}});
  }
};

TEST_F(ReasonChipTest, OnAndOffDifferInFaceSymbolBorderAndTheSelectedTrait) {
  // Each row holds one full look. The border belongs to the off state only, and the selected trait
  // has to follow the flag, so that the state is not told by colour alone.
  struct Case {
    bool on;
    const char *face, *lip, *symbol;
    std::size_t borders;
  } cases[] = {{true, "#8250E6", "#5429AE", "#FFFFFF", 0},
               {false, "#251D57", "#33297A", "#FFD76A", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.on);
    ui::Harness h = show(c.on);
    EXPECT_EQ(fillHex(h, "tile.face"), c.face);
    EXPECT_EQ(fillHex(h, "tile.lip"), c.lip);
    EXPECT_EQ(symbolHex(h, "moon.stars"), c.symbol);
    EXPECT_EQ(h.count(Query::testId("tile.border")), c.borders);
    EXPECT_EQ(ui::has(h.get(Query::label("Sleep better")).element().traits,
                      ui::AccessibilityTrait::selected),
              c.on);
    // The chip stretches to the width offered, 56 tall on a 4-point lip.
    EXPECT_EQ(h.get(Query::testId("chip")).frame(), ui::Rect(0, 0, 170, 60));
    // The words start at 44 in both looks, so switching the chip does not shift them sideways.
    EXPECT_EQ(h.get(Query::text("Sleep better")).frame().x, 12 + 22 + 10);
    h.tap(Query::label("Sleep better"));
  }
  // One tap in each look makes two: a chip that is already on still reports its press and leaves
  // the decision to the caller.
  EXPECT_EQ(pressed, 2);
}

TEST_F(ReasonChipTest, AnEmptyTitleKeepsTheHeightAndALongOneStopsAtTwoLines) {
  // The height stays at 60, the 56 of the face plus the 4 of the lip, even with no words to hold
  // it open.
  EXPECT_EQ(show(false, "").get(Query::testId("chip")).frame().height, 60);
  ui::Harness h = show(false, kLongReason);
  EXPECT_EQ(h.get(Query::text(kLongReason)).linesShown().size(), 2u);
  // Squeezed by a short page, it still shows both lines.
  ui::Harness squeezed =
      f.show(ui::VStack({ui::View(MVReasonChip{.systemImage = "heart", .title = kLongReason}),
                         ui::View(ui::Color::clear())}),
             {.size = {170, 40}, .textScale = 1.5});
  // The page is 40 tall, less than the chip's usual 60, and a clear view competes for that space;
  // the title must still not shrink to one line.
  EXPECT_EQ(squeezed.get(Query::text(kLongReason)).linesShown().size(), 2u);
}

}  // namespace
}  // namespace MarvaneUrge
