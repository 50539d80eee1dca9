// The slips on the timeline: the rail beside the card, the blocks, the phone look's icons, the
// wide look's picking, hover, menu and named actions, and the gap row between entries.

#include "agent/screens/urge/slip_entry.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/screens/urge/slip_gap.hpp"
#include "agent/screens/urge/tests/urge_fixture.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneUrge {
namespace {

using Look = MVSlipEntry::Look;
using ui::Query;

// Drives a timeline entry in its phone and wide looks, and the gap row between entries, and checks
// layout, pointer input, menus and named actions. All three callbacks write a word to one log, so
// a test can prove which ran, in what order, and that no other ran beside it. Hover and secondary
// presses go through an InputRouter on the harness's host, and the view has to be updated after a
// pointer move before its new state can be read. The icons, the menu and the named actions are
// separate ways to the same edit and delete callbacks.
struct SlipEntryTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<std::string> log;

  // The rail flag sets the segments above and below together. The identifier goes on the whole
  // entry, rail included, so that it can be measured against the card inside it.
  ui::View entry(Look look, bool blocks = true, bool rail = true) {
    MVSlipEntry e{.date = "Tue 3 March",
                  .time = "23:40",
                  .above = rail,
                  .below = rail,
                  .editLabel = "Edit",
                  .deleteLabel = "Delete",
                  .look = look,
                  .onPick = [this] { log.push_back("pick"); },
                  .onEdit = [this] { log.push_back("edit"); },
                  .onDelete = [this] { log.push_back("delete"); }};
    // Trigger and notes are optional; left unset, they make an entry that has only its header.
    if (blocks) {
      e.trigger = MVSlipEntry::Block{"trigger", "Tired after a long shift"};
      e.notes = MVSlipEntry::Block{"notes", "Went to bed with the phone"};
    }
    return ui::View(e).accessibilityIdentifier("entry");
  }
  ui::Harness show(Look look, bool blocks = true, bool rail = true) {
    return f.show(entry(look, blocks, rail), {.size = {390, 500}});
  }
};

TEST_F(SlipEntryTest, TheRailIsAsTallAsTheCardAndItsDotStaysPutWithoutSegments) {
  for (const bool rail : {true, false}) {
    SCOPED_TRACE(rail);
    ui::Harness h = show(Look::phone(), true, rail);
    const ui::Rect whole = h.get(Query::testId("entry")).frame();
    const ui::Rect card = h.get(Query::testId("slip.card")).frame();
    EXPECT_EQ(card.y, 6);
    // The card stands 6 points below the top and 6 above the bottom of the entry. The rail runs
    // through this space too, so entries placed one after another join into one line.
    EXPECT_EQ(whole.height, card.height + 12);
    EXPECT_EQ(card.x, 14 + 14);
    // The dot is centred at 28 with or without the segments, so the first and last entries of a
    // timeline line up with those between.
    EXPECT_EQ(h.get(Query::testId("slip.dot")).frame().midY(), 28);
  }
}

TEST_F(SlipEntryTest, BlocksShowUnderTheHeaderWithTheirHeadingsInCapitals) {
  ui::Harness h = show(Look::phone());
  // The text is found by the words the caller gave, while the drawn line is in capitals, so the
  // change of case belongs to the drawing alone.
  EXPECT_EQ(h.get(Query::text("trigger")).linesShown(), std::vector<std::string>{"TRIGGER"});
  EXPECT_EQ(h.get(Query::text("notes")).linesShown(), std::vector<std::string>{"NOTES"});
  EXPECT_EQ(h.get(Query::text("trigger")).textColor()->hex(),
            MarvaneDesign::MVColor::sunInk.resolve(ui::ColorScheme::light).hex());
  EXPECT_GT(h.get(Query::text("Went to bed with the phone")).frame().y,
            h.get(Query::text("Tired after a long shift")).frame().y);
  ui::Harness bare = show(Look::phone(), false);
  EXPECT_FALSE(bare.find(Query::text("trigger")));
  // Missing blocks leave no empty space behind: the card without them is shorter.
  EXPECT_LT(bare.get(Query::testId("slip.card")).frame().height,
            h.get(Query::testId("slip.card")).frame().height);
}

TEST_F(SlipEntryTest, ThePhoneLookShowsItsIconsAlwaysAndHasNoMenuBorderOrPick) {
  ui::Harness h = show(Look::phone());
  EXPECT_TRUE(h.tap(Query::label("Edit")));
  EXPECT_TRUE(h.tap(Query::label("Delete")));
  EXPECT_EQ(log, (std::vector<std::string>{"edit", "delete"}));
  EXPECT_EQ(h.count(Query::testId("slip.border")), 0u);
  ui::InputRouter input(h.host());
  // A secondary press in the card would open the menu in the wide look; here nothing may be
  // waiting in the router afterwards.
  input.pointerDown({200, 40}, 0, ui::PointerButton::secondary);
  EXPECT_TRUE(input.takeMenus().empty());
  EXPECT_TRUE(h.get(Query::testId("entry")).element().actions.empty());
}

TEST_F(SlipEntryTest, TheWideLookShowsItsIconsUnderThePointerAndOffersMenuAndActionsAlways) {
  ui::Harness h = show(Look::wide(false));
  // Hidden icons are still in the view at opacity 0, so they can be looked up by identifier
  // although their labels are not found.
  EXPECT_EQ(h.get(Query::testId("slip.actions")).opacity(), 0);
  EXPECT_FALSE(h.find(Query::label("Edit")));  // not announced while hidden
  ui::InputRouter input(h.host());
  const ui::Rect card = h.get(Query::testId("slip.card")).frame();
  input.pointerDown({card.midX(), card.midY()}, 0, ui::PointerButton::secondary);
  auto menus = input.takeMenus();
  // Both sizes are asserted before the items are indexed, so a missing menu ends the test and does
  // not read past the end.
  ASSERT_EQ(menus.size(), 1u);
  ASSERT_EQ(menus[0].items.size(), 2u);
  EXPECT_TRUE(menus[0].items[1].startsGroup);
  ui::InputRouter::choose(menus[0].items[1]);
  EXPECT_EQ(log, std::vector<std::string>{"delete"});
  // The named action works while the icons are hidden, so assistive technologies do not need the
  // pointer to reach Edit.
  h.activate(Query::testId("slip.card"), "Edit");

  input.pointerMove({card.midX(), card.midY()}, 1);
  h.update();
  // The first update takes in the hover and starts the fade, the second reads it after a second
  // has passed; without the clock step the opacity could still be in between.
  f.clock.advance(1);
  h.update();
  EXPECT_EQ(h.get(Query::testId("slip.actions")).opacity(), 1);
  const ui::Rect edit = h.get(Query::label("Edit")).frame();
  input.pointerMove({edit.midX(), edit.midY()}, 2);
  h.update();
  // The last two digits are the opacity, 0x0F or 15 of 255, close to the 0.06 asked for.
  EXPECT_EQ(urge_testing::fillHex(h, "slip.action.wash"), "#19171F0F");  // 0.06 of the ink
  input.pointerDown({edit.midX(), edit.midY()}, 3);
  input.pointerUp({edit.midX(), edit.midY()}, 3.1);
  h.update();
  // The lower left corner of the card is away from the icons, so this press belongs to the card
  // itself.
  input.pointerDown({card.x + 20, card.maxY() - 10}, 4);
  input.pointerUp({card.x + 20, card.maxY() - 10}, 4.1);
  // In order: the menu, the named action, the press on the icon and the press on the card. The
  // icon's press adds "edit" with no "pick" beside it, so it does not also reach the card
  // underneath.
  EXPECT_EQ(log, (std::vector<std::string>{"delete", "edit", "edit", "pick"}));
}

TEST_F(SlipEntryTest, APickedWideEntryKeepsItsIconsAndWearsTheBrandBorderAndTheSelectedTrait) {
  ui::Harness h = show(Look::wide(true));
  // No pointer has moved here, so it is the pick alone that keeps the icons visible and their
  // labels announced.
  EXPECT_EQ(h.get(Query::testId("slip.actions")).opacity(), 1);
  EXPECT_EQ(h.get(Query::testId("slip.border")).stroke()->style.lineWidth, 2);
  EXPECT_EQ(ui::solidColor(h.get(Query::testId("slip.border")).stroke()->paint)->hex(), "#A08CF3");
  EXPECT_TRUE(h.find(Query::label("Edit")));
  ui::Harness plain = show(Look::wide(false));
  EXPECT_EQ(plain.get(Query::testId("slip.border")).stroke()->style.lineWidth, 1);
  // Looks compare by value, with the picked flag as part of it, so a change of pick makes two wide
  // looks differ.
  EXPECT_NE(Look::wide(true), Look::wide(false));
  EXPECT_EQ(Look::phone(), Look::phone());
}

TEST(SlipGapTest, TheGapCarriesTheRailAndItsLineInCapitals) {
  ui::testkit::ViewFixture f;
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness h =
        f.show(ui::View(MVSlipGap{.text = "12 days clean"}).accessibilityIdentifier("gap"),
               {.size = {390, 100}, .appearance = scheme});
    EXPECT_EQ(h.get(Query::testId("gap")).frame().height, 44);
    // The rail fills the full 44 points of the row from its top, so it leaves no break between the
    // entries above and below.
    EXPECT_EQ(h.get(Query::testId("gap.rail")).frame(), ui::Rect(6, 0, 2, 44));
    EXPECT_EQ(h.get(Query::text("12 days clean")).linesShown(),
              std::vector<std::string>{"12 DAYS CLEAN"});
    // The colour is resolved for each scheme in turn, so the line has to follow light and dark and
    // not keep one fixed green.
    EXPECT_EQ(h.get(Query::text("12 days clean")).textColor()->hex(),
              MarvaneDesign::MVColor::leafInk.resolve(scheme).hex());
  }
}

}  // namespace
}  // namespace MarvaneUrge
