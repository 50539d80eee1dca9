// The board segments, skeleton row and pinned row, and the roster's row and retry.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_page/board_pinned.hpp"
#include "agent/screens/challenge_page/board_segment.hpp"
#include "agent/screens/challenge_page/board_skeleton_row.hpp"
#include "agent/screens/challenge_page/roster_list_row.hpp"
#include "agent/screens/challenge_page/roster_retry.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using probe::box;
using ui::Query;

// Gives the bounds in window coordinates and in paint order, so back() is the topmost fill. Fully
// transparent fills are left out, as they would upset the layer counts below. A paint that is not
// one solid colour yields no colour and is kept, since it may well be visible.
std::vector<ui::Rect> fillRects(ui::Harness& h) {
  std::vector<ui::Rect> out;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (const auto c = ui::solidColor(fill->paint); !c || c->alpha > 0)
        out.push_back(fill->path.transformed(item.transform).bounds());
  return out;
}

TEST(BoardSegmentTest, TheFirstAndLastSlicesCarryTheCardsEndsAndTheMiddleOnlyItsSides) {
  struct Case {
    MVBoardSegment segment;
    double height;       // the row's frame: 40 of content, end paddings and the lip's room
    std::size_t layers;  // lip, edge, face
    ui::Rect face;
  };
  // A first slice adds 4 above its content, and a last one adds 4 below plus 4 for the lip. The
  // face is inset by 2 at the sides, 300 - 4 = 296, and by 2 at an end of the card. For the lone
  // slice that leaves 52 - 4 - 2 - 2 = 44. Where slices meet there is no inset, so a middle face
  // fills its full 40 and no seam shows between rows.
  const Case cases[] = {{{.first = true, .last = true}, 4 + 40 + 4 + 4, 3, {2, 2, 296, 44}},
                        {{.first = false, .last = false}, 40, 2, {2, 0, 296, 40}},
                        {{.first = true, .last = false}, 44, 2, {2, 2, 296, 42}},
                        {{.first = false, .last = true}, 48, 3, {2, 0, 296, 42}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.segment.first) + std::to_string(c.segment.last));
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(mvBoardSegment(box("row", 100, 40), c.segment).accessibilityIdentifier("slice"),
               {.size = {300, 200}});
    EXPECT_EQ(h.get(Query::testId("slice")).frame().height, c.height);
    // The content starts 16 in from the slice's side in all four forms, so rows line up down the
    // card.
    EXPECT_EQ(h.get(Query::testId("row")).frame().x, 16);
    const std::vector<ui::Rect> rects = fillRects(h);
    ASSERT_EQ(rects.size(), c.layers);
    // The face is painted last, over the edge and, in a last slice, the lip. That order is what
    // lets back() find it, both here and in the colour check.
    EXPECT_EQ(rects.back(), c.face);
    const std::vector<std::string> colours = probe::fills(h);
    EXPECT_EQ(colours.back(), MVColor::surface.resolve(ui::ColorScheme::light).hex());
  }
}

TEST(BoardSkeletonRowTest, RankedRowsAddThePlatesAndTheBarsFollowTheirWidth) {
  for (const bool ranked : {false, true}) {
    ui::testkit::ViewFixture f;
    // The bars' room: 300 less the circle, the plates and the gaps.
    const double room = ranked ? 300 - 28 - 36 - 40 - 3 * 11 : 300 - 40 - 11;
    ui::Harness h =
        f.show(MVBoardSkeletonRow{.divider = true, .ranked = ranked}, {.size = {300, 100}});
    const std::vector<ui::Rect> rects = fillRects(h);
    bool wideBar = false;
    bool shortBar = false;
    for (const ui::Rect& r : rects) {
      // A bar is recognised by its height, 12 or 10, together with its share of the room. The
      // widths are fractions, so they are compared with a small tolerance.
      wideBar = wideBar || (r.height == 12 && std::abs(r.width - 0.55 * room) < 1e-6);
      shortBar = shortBar || (r.height == 10 && std::abs(r.width - 0.3 * room) < 1e-6);
    }
    EXPECT_TRUE(wideBar);
    EXPECT_TRUE(shortBar);
    EXPECT_EQ(rects.size(), ranked ? 6u : 4u);  // plates, circle, bars and the rule
    // The placeholder has no elements of its own to be spoken.
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
}

TEST(BoardPinnedTest, ThePinnedRowIsOneButtonReadByItsLabel) {
  ui::testkit::ViewFixture f;
  int pressed = 0;
  // The content's text "12 Maya" must not turn up as a second element: the row is spoken by its
  // label alone, and the tap finds it by that same label.
  ui::Harness h = f.show(
      MVBoardPinned{
          .label = "You, rank 12", .action = [&] { ++pressed; }, .content = ui::Text("12 Maya")},
      {.size = {300, 100}});
  ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
  EXPECT_EQ(h.accessibilityTree().children[0].label, "You, rank 12");
  EXPECT_TRUE(h.accessibilityTree().children[0].hasTrait(ui::AccessibilityTrait::button));
  h.tap(Query::label("You, rank 12"));
  EXPECT_EQ(pressed, 1);
}

TEST(RosterListRowTest, ALongSecondLineWrapsTheTitleStaysOnOneAndTheRuleLiesBelow) {
  // Both strings are far too long for a row 300 wide that also holds a 36-point face. They have no
  // spaces, so the second line has to break inside the word, while the title is held to one line.
  ui::testkit::ViewFixture f;
  const std::string sub(120, 's');
  ui::Harness h = f.show(ui::View(MVRosterListRow{.title = std::string(80, 't'),
                                                  .sub = sub,
                                                  .divider = true,
                                                  .face = box("face", 36, 36)})
                             .accessibilityIdentifier("row"),
                         {.size = {300, 300}});
  EXPECT_EQ(h.get(Query::text(std::string(80, 't'))).linesShown().size(), 1u);
  EXPECT_GT(h.get(Query::text(sub)).linesShown().size(), 1u);
  const ui::Rect row = h.get(Query::testId("row")).frame();
  // The rule is 2 high and ends exactly at the row's bottom edge, so it lies within the row's
  // frame and adds nothing beneath it.
  bool ruleBelow = false;
  for (const ui::Rect& r : fillRects(h))
    ruleBelow = ruleBelow || (r.height == 2 && r.maxY() == row.maxY());
  EXPECT_TRUE(ruleBelow);
  // Face, title and second line are merged into one spoken element.
  ASSERT_EQ(h.accessibilityTree().children.size(), 1u);

  int retried = 0;
  ui::Harness retry = f.show(
      MVRosterRetry{
          .text = "Couldn't load the members.", .retry = "Try again", .action = [&] { ++retried; }},
      {.size = {300, 200}});
  retry.tap(Query::label("Try again"));
  EXPECT_EQ(retried, 1);
  // The message is centred in the 300 offered, so its middle is at 150 whatever its own width.
  EXPECT_NEAR(retry.get(Query::text("Couldn't load the members.")).frame().midX(), 150, 1e-9);
}

}  // namespace
}  // namespace MarvaneChallengePage
