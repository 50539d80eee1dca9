// The message action card: its fixed height, its presses handed to the caller, the grid's
// toggle and the page of who reacted with their feedback, escape, the side the pages slide to
// in either direction, and its colours in both appearances.

#include "agent/screens/chat/chat_action_card.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/screens/chat/chat_words.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using MarvaneDesign::MVHaptic;
using ui::Query;

// The card's words in English: the string table's keys.
MVChatCardWords cardTestWords() { return ChatWords::cardWords(MarvaneCore::StringTable{}); }

// Shows the card and records what it hands back. The callbacks capture this, so a CardShown must
// stay where it was made and outlive the cards and harnesses it gives out.
struct CardShown {
  ui::testkit::ViewFixture f;
  std::vector<std::string> reacted;
  std::vector<std::string> acted;
  std::vector<MVHaptic> felt;
  int closed = 0;

  // The fullest card: a plain, a dimmed and a destructive row, the last with a trailing button of
  // its own, plus reactions and a sender. The group counts add up to 5 + 2 = 7, the number the
  // summary shows, though only three different people are listed; Ada is in both groups on
  // purpose.
  MVChatActionCard card() {
    MVChatActionCard c{
        .quick = {"👍", "❤️", "😂"},
        .picker = {"😀", "😃", "😄", "😁", "😆", "😅", "🤣", "🥲", "☺️"},
        .rows = {{.id = "reply",
                  .systemImage = "arrowshape.turn.up.left",
                  .label = "Reply",
                  .action = [this] { acted.push_back("reply"); }},
                 {.id = "copy",
                  .systemImage = "doc.on.doc",
                  .label = "Copy",
                  .dimmed = true,
                  .action = [this] { acted.push_back("copy"); }},
                 {.id = "delete",
                  .systemImage = "trash",
                  .label = "Delete",
                  .danger = true,
                  .trailing = MVChatActionRow::Trailing{"Undo", "Undo delete",
                                                        [this] { acted.push_back("undo"); }},
                  .action = [this] { acted.push_back("delete"); }}},
        .reactions =
            std::vector<MVChatReactionGroup>{
                {"👍", 5, {{"ada", "Ada", "A", 1}, {"bo", "Bo", "B", 2}}},
                {"❤️", 2, {{"ada", "Ada", "A", 1}, {"cy", "Cy", "C"}}}},
        .header = MVChatCardHeader{.name = "Ada", .initials = "A", .hue = 1},
        .words = cardTestWords(),
        .onReact = [this](std::string e) { reacted.push_back(std::move(e)); }};
    c.onClose = [this] { ++closed; };
    return c;
  }
  // The recorder goes into the environment before the card is shown, so every haptic the card
  // plays through it lands in felt.
  ui::Harness show(const MVChatActionCard& card, ui::testkit::ShowOptions shown = {}) {
    auto haptics = std::make_shared<MarvaneDesign::MVChatHaptics>();
    haptics->recorder = [this](MVHaptic k) { felt.push_back(k); };
    shown.environment.set<MarvaneDesign::mvChatHaptics>(haptics);
    // A size of 320 × 480 is taken as not chosen and widened; a test cannot ask for exactly that
    // size through here.
    if (shown.size == ui::Size{320, 480}) shown.size = {400, 500};
    return f.show(ui::View(card).accessibilityIdentifier("card"), std::move(shown));
  }
  // The first update lets the change just made start its animation at the present time; only then
  // does the clock move a second, and the second update shows the end state. Moving the clock
  // first would leave the animation at its beginning.
  void settle(ui::Harness& h) {
    h.update();
    f.clock.advance(1);
    h.update();
  }
};

// Each height is checked twice, as height() computes it and as the layout draws it. The cases give
// the parts: 59 for the bare card, 47 more for reactions (106), 46 for each row, and 45 that comes
// with the sender and the list around the rows. So 59 + 47 + 3 × 46 + 45 = 289, and 59 + 46 + 45 =
// 150.
TEST(ChatActionCardTest, ItsHeightComesFromItsDataAlone) {
  struct Case {
    const char* name;
    std::size_t rows;
    bool reactions;
    bool header;
    double height;
  };
  const Case cases[] = {{"bare", 0, false, false, 59},
                        {"three rows, reactions, sender", 3, true, true, 289},
                        {"reactions only", 0, true, false, 106},
                        {"one row and the sender", 1, false, true, 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CardShown s;
    MVChatActionCard card = s.card();
    // Cutting the list keeps the first rows, so the one-row case holds Reply.
    card.rows.resize(c.rows);
    if (!c.reactions) card.reactions.reset();
    if (!c.header) card.header.reset();
    EXPECT_DOUBLE_EQ(card.height(), c.height);
    ui::Harness h = s.show(card);
    EXPECT_EQ(h.get(Query::testId("card")).frame(), ui::Rect(0, 0, 268, c.height));
  }
}

TEST(ChatActionCardTest, PressesGoToTheCallerAsTheyAre) {
  CardShown s;
  ui::Harness h = s.show(s.card());
  h.tap(Query::label("❤️"));
  h.tap(Query::label("Reply"));
  h.tap(Query::label("Copy"));  // dimmed, still acts
  // Found by its spoken label, not by the shown word Undo. The press must run the trailing action
  // alone: a "delete" in acted would mean that the row beneath took it too.
  h.tap(Query::label("Undo delete"));
  EXPECT_EQ(s.reacted, std::vector<std::string>{"❤️"});
  EXPECT_EQ(s.acted, (std::vector<std::string>{"reply", "copy", "undo"}));
  // The card plays no haptic for these presses.
  EXPECT_TRUE(s.felt.empty());
  // A destructive row in the danger colour, its trailing words at full strength, a dimmed row
  // at 0.38.
  const auto scheme = ui::ColorScheme::light;
  EXPECT_EQ(*h.get(Query::text("Delete")).textColor(),
            MarvaneDesign::MVChatColor::danger.resolve(scheme));
  EXPECT_EQ(*h.get(Query::text("Undo")).textColor(),
            MarvaneDesign::MVChatColor::danger.resolve(scheme));
  EXPECT_NEAR(h.get(Query::text("Copy")).textColor()->alpha, 0.38, 1e-9);
}

// The card must keep its 289 points while the grid replaces the rows, and the rows must take
// presses again once the grid closes.
TEST(ChatActionCardTest, TheToggleSwapsTheListForTheGridAndBackWithoutMovingTheCard) {
  CardShown s;
  ui::Harness h = s.show(s.card());
  // The grid is neither read out nor pressed while closed.
  EXPECT_FALSE(h.find(Query::label("😀")).has_value());
  h.tap(Query::label("More reactions"));
  s.settle(h);
  EXPECT_EQ(s.felt, std::vector<MVHaptic>{MVHaptic::toggle});
  EXPECT_TRUE(h.find(Query::label("Fewer reactions")).has_value());
  h.tap(Query::label("😀"));
  EXPECT_EQ(s.reacted, std::vector<std::string>{"😀"});
  // While the grid is open the rows are out of reach, just as the grid is while closed.
  EXPECT_FALSE(h.find(Query::label("Reply")).has_value());
  EXPECT_EQ(h.get(Query::testId("card")).frame().height, 289);
  h.tap(Query::label("Fewer reactions"));
  // Settled before the press, so that Reply is looked for on a list that has finished coming back.
  s.settle(h);
  h.tap(Query::label("Reply"));
  EXPECT_EQ(s.acted, std::vector<std::string>{"reply"});
}

// Escape has two steps: on the page of who reacted it only goes back, with a haptic and no close;
// on the main page it calls onClose.
TEST(ChatActionCardTest, TheSummaryOpensWhoReactedAndEscapeComesBack) {
  CardShown s;
  ui::Harness h = s.show(s.card());
  h.tap(Query::label("7 reactions. Show who reacted"));
  s.settle(h);
  EXPECT_EQ(s.felt, std::vector<MVHaptic>{MVHaptic::menuOpen});
  // Each person once, with the emoji of the group that ranks first: Ada, in both groups, is
  // drawn in the sender line and in one row.
  EXPECT_EQ(h.count(Query::text("Ada")), 2u);
  EXPECT_EQ(h.count(Query::text("👍")), 4u);  // the quick row, the summary's chip, Ada and Bo
  // Cy is only in the second group, so this shows that the page gathers people from every group
  // and not just the first.
  EXPECT_TRUE(h.find(Query::text("Cy")).has_value());
  EXPECT_EQ(h.get(Query::label("Back to message actions")).element().value, "7 reactions");
  EXPECT_FALSE(h.find(Query::label("Reply")).has_value());
  h.activate(Query::testId("card"), ui::kEscapeAction);
  s.settle(h);
  EXPECT_EQ(s.closed, 0);
  EXPECT_EQ(s.felt.back(), MVHaptic::controlTap);
  // Reply answering again proves that the main page is back, which closed staying at 0 would not
  // show by itself.
  h.tap(Query::label("Reply"));
  EXPECT_EQ(s.acted, std::vector<std::string>{"reply"});
  h.activate(Query::testId("card"), ui::kEscapeAction);
  EXPECT_EQ(s.closed, 1);
}

// The wish to start on the reactors holds only when there is a reactions list; without one the
// card opens on its main page. Nothing is settled first, so the right page must be there from the
// start.
TEST(ChatActionCardTest, StartingOnWhoReactedNeedsReactions) {
  for (const bool withReactions : {true, false}) {
    SCOPED_TRACE(withReactions);
    CardShown s;
    MVChatActionCard card = s.card();
    card.startsOnReactors = true;
    if (!withReactions) card.reactions.reset();
    ui::Harness h = s.show(card);
    EXPECT_EQ(h.find(Query::label("Reply")).has_value(), !withReactions);
    EXPECT_EQ(h.find(Query::label("Back to message actions")).has_value(), withReactions);
  }
  // An empty list still gives the summary of none and its page.
  CardShown s;
  MVChatActionCard card = s.card();
  // An empty list is not the same as no list: reset() takes the summary away, while this keeps it
  // with a count of 0.
  card.reactions = std::vector<MVChatReactionGroup>{};
  ui::Harness h = s.show(card);
  EXPECT_TRUE(h.find(Query::text("No reactions")).has_value());
  EXPECT_TRUE(h.find(Query::label("0 reactions. Show who reacted")).has_value());
}

// Leading is the left edge in left to right and the right edge in right to left, so the same slide
// lowers tx in one and raises it in the other.
TEST(ChatActionCardTest, TheMainPageLeavesTowardsTheLeadingEdge) {
  for (const auto direction :
       {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    SCOPED_TRACE(direction == ui::LayoutDirection::rightToLeft ? "right to left" : "left to right");
    CardShown s;
    ui::Harness h = s.show(s.card(), {.direction = direction});
    const double before = h.get(Query::text("Reply")).drawTransform().tx;
    h.tap(Query::label("7 reactions. Show who reacted"));
    // settle() would run the slide to its end. Here the clock stops 0.1 seconds in, while the
    // leaving page is still drawn; only the direction is compared, so the test does not depend on
    // the curve or the distance.
    h.update();
    s.f.clock.advance(0.1);
    h.update();
    const double during = h.get(Query::text("Reply")).drawTransform().tx;
    if (direction == ui::LayoutDirection::leftToRight) {
      EXPECT_LT(during, before);
    } else {
      EXPECT_GT(during, before);
    }
  }
}

TEST(ChatActionCardTest, TheRaisedCardCastsAShadowOnlyInTheLightAppearance) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    CardShown s;
    ui::Harness h = s.show(s.card(), {.appearance = scheme});
    // One group with a visible shadow is enough. A shadow with alpha 0 counts as none, so the dark
    // card may still carry a fully clear one.
    bool shadowed = false;
    for (const auto& item : h.displayList())
      if (const auto* g = std::get_if<ui::BeginGroup>(&item.content))
        shadowed = shadowed || (g->shadow && g->shadow->color.alpha > 0);
    EXPECT_EQ(shadowed, scheme == ui::ColorScheme::light);
  }
}

}  // namespace
}  // namespace MarvaneChat
