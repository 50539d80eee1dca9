// The pieces around joining: the lipped press, the paste key, the ticket, the toast, the door,
// the problem notice and the new-challenge key.

#include <gtest/gtest.h>

#include "agent/screens/challenge_cards/challenge_door.hpp"
#include "agent/screens/challenge_cards/challenge_lip_press.hpp"
#include "agent/screens/challenge_cards/challenge_new_button.hpp"
#include "agent/screens/challenge_cards/challenge_problem.hpp"
#include "agent/screens/challenge_cards/challenge_ticket.hpp"
#include "agent/screens/challenge_cards/challenge_toast.hpp"
#include "agent/screens/challenge_cards/paste_key.hpp"
#include "agent/screens/challenge_cards/tests/drawn_items.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using ui::Query;

// Draws each small piece in a fresh fixture and reads back what reached the screen: fills,
// strokes, text and symbols from the display list, frames from queries, and what is spoken from
// the accessibility tree. Fills are checked by position, so the order of drawing is part of what
// is tested, with the lower layer first. Presses and taps go through the harness; after the clock
// is advanced, an update is needed before the new picture is read. Actions only raise local
// counters, which must outlive the harness that holds them.
TEST(ChallengeLipPressTest, TheLabelAndItsBorderSinkOntoTheLipWhichStays) {
  for (const bool bordered : {true, false}) {
    ui::testkit::ViewFixture f;
    MVChallengeLipPress style{.lip = ui::Color::hex(0xDBD8E6), .radius = 14, .depth = 3};
    // Left unset, the border draws no stroke at all, which the second round relies on.
    if (bordered) style.border = ui::Color::hex(0x5640C2);
    ui::Harness h = f.show(ui::Button(ui::View(ui::Color::white()).frame(120, 44), [] {})
                               .buttonStyle(style)
                               .accessibilityIdentifier("key"),
                           {.size = {200, 100}});
    const auto rest = testing::drawnFills(h);
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0].hex, "#DBD8E6");
    EXPECT_EQ(rest[0].bounds.y, rest[1].bounds.y + 3);
    const auto strokesAtRest = testing::drawnStrokes(h);
    EXPECT_EQ(strokesAtRest.size(), bordered ? 1u : 0u);
    h.press(Query::testId("key"));
    // Gives the press time to reach its full depth; reading earlier could catch the label part way
    // down.
    f.clock.advance(0.2);
    h.update();
    const auto down = testing::drawnFills(h);
    // The lip's whole rectangle must be unchanged, while the label moves down by the depth of 3
    // and so comes level with it.
    EXPECT_EQ(down[0].bounds, rest[0].bounds);
    EXPECT_EQ(down[1].bounds.y, rest[1].bounds.y + 3);
    if (bordered) {
      EXPECT_EQ(testing::drawnStrokes(h)[0].bounds.y, strokesAtRest[0].bounds.y + 3);
    }
    // Comparing the whole list means exactly one haptic, played on the press, as the key has not
    // been released yet.
    EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
    h.release(Query::testId("key"));
  }
}

TEST(ChallengeTicketTest, ItsHeightAndCodeFollowItsWidth) {
  struct Case {
    double width;
    double height;
    double points;
  };
  // Both heights fit five sevenths of the width, rounded to a whole point: 100 × 5 / 7 is 71.43,
  // so 71. The code's size is a quarter of the width.
  for (const Case c : {Case{56, 40, 14}, Case{100, 71, 25}}) {
    ui::testkit::ViewFixture f;
    // At a text scale of 1.5 a 14-point code would become 21 and no longer suit a ticket whose
    // size is fixed by its width.
    ui::Harness h = f.show(ui::View(MVChallengeTicket{.code = "K7Q2MX", .width = c.width})
                               .accessibilityIdentifier("ticket"),
                           {.size = {200, 200}, .textScale = 1.5});
    EXPECT_EQ(h.get(Query::testId("ticket")).frame().height, c.height);
    // The static height must match the laid-out one, so callers can reserve room without building
    // the view.
    EXPECT_EQ(MVChallengeTicket::height(c.width), c.height);
    // Without this flag the loop would pass when no text is drawn, since its checks run only on
    // text items.
    bool drawn = false;
    for (const auto& item : h.displayList())
      if (const auto* t = std::get_if<ui::TextItem>(&item.content)) {
        EXPECT_NEAR(t->font.size, c.points, 1e-9);  // the text size leaves it alone
        EXPECT_EQ(t->color.hex(), "#FFFFFF");
        drawn = true;
      }
    EXPECT_TRUE(drawn);
    const auto fills = testing::drawnFills(h);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].hex, "#2CA6F4");
    EXPECT_EQ(fills[1].hex, "#1A88D080");
    // The ticket adds nothing to the accessibility tree, so whoever shows it has to speak the code
    // by other means.
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
}

TEST(ChallengeToastTest, ADoneToastTicksInLeafAndAFailedOneWarnsInTheAlert) {
  struct Case {
    MVChallengeToast::Kind kind;
    const char* symbol;
    const char* ink;
  };
  for (const Case c :
       {Case{MVChallengeToast::Kind::done, "checkmark.circle.fill", "#3F6B0E"},
        Case{MVChallengeToast::Kind::failed, "exclamationmark.triangle.fill", "#B42A31"}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(MVChallengeToast{.kind = c.kind, .text = "Code copied"}, {.size = {300, 100}});
    EXPECT_EQ(h.get(Query::text("Code copied")).textColor()->hex(), c.ink);
    bool symbol = false;
    for (const auto& item : h.displayList())
      if (const auto* s = std::get_if<ui::SymbolItem>(&item.content)) {
        EXPECT_EQ(s->name, c.symbol);
        EXPECT_EQ(s->color.hex(), c.ink);
        symbol = true;
      }
    EXPECT_TRUE(symbol);
    // The toast is found by its words and carries the static text trait, so it is announced as
    // text and not as a control.
    EXPECT_TRUE(
        h.get(Query::label("Code copied")).element().hasTrait(ui::AccessibilityTrait::staticText));
  }
}

TEST(ChallengeDoorTest, ALongLineGrowsTheDoorAndItsArtStaysCentredReadAsItsWords) {
  ui::testkit::ViewFixture f;
  int opened = 0;
  // One unbroken run of 120 letters can't fit across a 360-point door, so the line has to wrap and
  // push the height up.
  const std::string line(120, 'l');
  ui::Harness h = f.show(
      ui::View(MVChallengeDoor{.title = "Join with a code",
                               .line = line,
                               .artBackground = ui::Color::hex(0xDBF0FF),
                               .art = ui::View(ui::Color::clear()).accessibilityIdentifier("art"),
                               .action = [&] { ++opened; }})
          .accessibilityIdentifier("door"),
      {.size = {360, 400}});
  const ui::Rect door = h.get(Query::testId("door")).frame();
  const ui::Rect art = h.get(Query::testId("art")).frame();
  EXPECT_EQ(art.width, 72);
  EXPECT_EQ(art.height, 72);
  // Above 106 points the height comes from the wrapped line and no longer from the 72-point art,
  // which makes the centring check below meaningful.
  EXPECT_GT(door.height, 72 + 24 + 10);
  EXPECT_NEAR(art.midY(), door.y + (door.height) / 2, 2.5);  // the lip is outside the row
  const auto& tree = h.accessibilityTree();
  // Title, line and art are merged into a single element, so the door is one stop and not several.
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_NE(tree.children[0].label.find("Join with a code"), std::string::npos);
  h.tap(Query::testId("door"));
  EXPECT_EQ(opened, 1);
}

TEST(ChallengeProblemTest, TheTitleIsInTheAlertOnItsTint) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVChallengeProblem{.title = "That code has ended",
                                            .line = "Ask for a new one.",
                                            .face = ui::View(ui::Color::clear())},
                         {.size = {360, 200}, .appearance = ui::ColorScheme::dark});
  // The fixture is in dark appearance, so these are the dark values of the alert ink and its tint;
  // the tint is the first fill because everything else lies on it.
  EXPECT_EQ(h.get(Query::text("That code has ended")).textColor()->hex(), "#FFA3A6");
  EXPECT_EQ(testing::drawnFills(h)[0].hex, "#3D1F2C");
  EXPECT_EQ(h.accessibilityTree().children.size(), 1u);
}

TEST(ChallengeKeysTest, TheNewKeyAndThePasteKeyRunTheirActions) {
  ui::testkit::ViewFixture f;
  int created = 0, pasted = 0;
  ui::Harness h = f.show(ui::VStack({ui::View(MVChallengeNewButton{.title = "New",
                                                                   .label = "New challenge",
                                                                   .action = [&] { ++created; }})
                                         .accessibilityIdentifier("new"),
                                     MVPasteKey{.title = "Paste", .action = [&] { ++pasted; }}}),
                         {.size = {300, 200}});
  // The new key shows the short "New" but is found here by its longer spoken label; the paste key
  // is found by its visible title.
  h.tap(Query::label("New challenge"));
  h.tap(Query::text("Paste"));
  EXPECT_EQ(created, 1);
  EXPECT_EQ(pasted, 1);
  EXPECT_EQ(h.get(Query::testId("new")).frame().height, 44);  // a 40-point key in 44 of room
  EXPECT_EQ(h.get(Query::text("New")).textColor()->hex(), "#1B1433");
  // The count covers the fills of both keys, so it also fails if the paste key starts to use this
  // colour.
  EXPECT_EQ(testing::countHex(testing::drawnFills(h), "#5640C2"), 1u);  // the new key's lip
}

}  // namespace
}  // namespace MarvaneChallengeCards
