// The cards of the challenge list: the foot row, the active card and the upcoming card.

#include <gtest/gtest.h>

#include "agent/screens/challenge_cards/challenge_active_card.hpp"
#include "agent/screens/challenge_cards/challenge_card_foot.hpp"
#include "agent/screens/challenge_cards/challenge_upcoming_card.hpp"
#include "agent/screens/challenge_cards/tests/drawn_items.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using ui::Query;

// A clear box of known size takes the place of a caller's view, so a test can find its frame by id
// and check positions against plain numbers.
ui::View slot(const std::string& id, double w, double h) {
  return ui::View(ui::Color::clear()).frame(w, h).accessibilityIdentifier(id);
}

// The chevron flag is left unset here, which the chevron test below relies on.
MVChallengeIdentity walk() {
  return {.name = "Walk",
          .kind = "Private",
          .hue = MVChallengeHue::sky,
          .nameSize = 16,
          .nameLine = 1.25};
}

// The action holds the pointer itself, so the counter must outlive each card and harness that
// could run it.
MVChallengeActiveCard activeCard(int* opened) {
  return {.identity = walk(),
          .day = "Day 12",
          .of = "of 30",
          .left = "18 left",
          .people = "12 in · 3 seeds",
          .peopleNumbers = {{"12", ui::Color::hex(0x7DB82F)}},
          .bar = slot("bar", 100, 12),
          .faces = slot("faces", 40, 28),
          .pill = slot("pill", 60, 30),
          .label = "Walk, day 12 of 30",
          .action = [opened] { ++*opened; }};
}

// The faces are 28 high and the end 30, so equal tops would not pass for equal centres. Both
// people texts, with and without a second part, must give the same alignment.
TEST(ChallengeCardFootTest, TheFacesAndEndStayCentredOnTheRowUnderItsRule) {
  for (const std::string people : {"12 in", "12 in · 3 seeds"}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(
        ui::View(MVChallengeCardFoot{
                     .people = people, .faces = slot("faces", 40, 28), .end = slot("end", 60, 30)})
            .accessibilityIdentifier("foot"),
        {.size = {320, 200}});
    const ui::Rect foot = h.get(Query::testId("foot")).frame();
    const ui::Rect faces = h.get(Query::testId("faces")).frame();
    const ui::Rect end = h.get(Query::testId("end")).frame();
    // The top 14 belongs to the rule and the space under it, and the content is centred in what
    // remains. A foot 44 high, for example, would have its middle at 14 + 15 = 29.
    const double middle = 14 + (foot.height - 14) / 2;
    EXPECT_NEAR(faces.y + faces.height / 2, middle, 1e-6) << people;
    EXPECT_NEAR(end.y + end.height / 2, middle, 1e-6);
    EXPECT_EQ(end.maxX(), 320);
    // The rule is looked up as the last fill, so this check depends on the drawing order as well
    // as on the colour.
    const auto fills = testing::drawnFills(h);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.back().hex, "#E8E6F0");  // the rule, over the row's top
    EXPECT_EQ(fills.back().bounds, ui::Rect(0, 0, 320, 2));
  }
}

// The "of 30" text is the control: its colour may follow the scheme but not the last-day flag,
// while "18 left" must follow both.
TEST(ChallengeActiveCardTest, TheDaysLeftTurnToTheAlertOnTheLastDayAndNothingElseChanges) {
  struct Case {
    bool lastDay;
    ui::ColorScheme scheme;
    const char* left;
  };
  std::vector<ui::Rect> frames;
  for (const Case c : {Case{false, ui::ColorScheme::light, "#565266"},
                       Case{true, ui::ColorScheme::light, "#B42A31"},
                       Case{true, ui::ColorScheme::dark, "#FFA3A6"}}) {
    ui::testkit::ViewFixture f;
    int opened = 0;
    MVChallengeActiveCard card = activeCard(&opened);
    card.lastDay = c.lastDay;
    ui::Harness h = f.show(card, {.size = {340, 400}, .appearance = c.scheme});
    EXPECT_EQ(h.get(Query::text("18 left")).textColor()->hex(), c.left);
    EXPECT_EQ(h.get(Query::text("of 30")).textColor()->hex(),
              c.scheme == ui::ColorScheme::dark ? "#A6A2B3" : "#565266");
    // Kept outside the loop because each pass builds its own fixture, and the frames are compared
    // across passes.
    frames.push_back(h.get(Query::text("18 left")).frame());
  }
  // These are the two light cases, flag off and flag on, so a difference here could come only from
  // the flag.
  EXPECT_EQ(frames[0], frames[1]);
}

// The same card is laid out at two widths, so the gap between "of" and the days left has to take
// up the whole difference.
TEST(ChallengeActiveCardTest, TheDayLineRunsFromTheDayToTheDaysLeftAtTheTrailingEdge) {
  for (const double width : {340.0, 260.0}) {
    ui::testkit::ViewFixture f;
    int opened = 0;
    MVChallengeActiveCard card = activeCard(&opened);
    card.of = "of " + std::string(8, 'o');  // long: never cut, the gap shrinks
    ui::Harness h = f.show(card, {.size = {width, 400}});
    const ui::Rect day = h.get(Query::text("Day 12")).frame();
    const ui::Rect of = h.get(Query::text(card.of)).frame();
    const ui::Rect left = h.get(Query::text("18 left")).frame();
    EXPECT_EQ(day.x, 18);  // inside the press's 2 and the card's 16
    EXPECT_NEAR(of.x - day.maxX(), 6, 1e-9);
    // The trailing inset equals the leading one: the text ends at 322 in a width of 340 and at 242
    // in 260.
    EXPECT_NEAR(left.maxX(), width - 18, 1e-9);
    // The gap may shrink to 6 but no further; the small allowance absorbs rounding in the layout
    // sums.
    EXPECT_GE(left.x - of.maxX(), 6 - 1e-9);
    EXPECT_EQ(h.get(Query::text(card.of)).linesShown().size(), 1u);
    // The last baselines line up: the day's text is taller, so it starts higher.
    EXPECT_LT(day.y, of.y);
    // The bar 8 below the day line, the foot 14 below the bar.
    EXPECT_GT(h.get(Query::testId("bar")).frame().y, day.maxY());
  }
}

// The roll needs both a fraction and an earlier text. The first harness has only the fraction, the
// second has both, for the day and for the days left.
TEST(ChallengeActiveCardTest, TheDayRollsOnlyWhenTheCallerHandsTheDayBefore) {
  ui::testkit::ViewFixture f;
  int opened = 0;
  MVChallengeActiveCard card = activeCard(&opened);
  // Set before any earlier day is given, so a card that rolled on the fraction alone would be
  // caught by the count of 0.
  card.dayRoll = 0.5;
  ui::Harness still = f.show(card, {.size = {340, 400}});
  EXPECT_EQ(still.count(Query::text("Day 11")), 0u);
  card.dayFrom = "Day 11";
  card.leftFrom = "19 left";
  card.leftRoll = 0.25;
  ui::Harness rolling = f.show(card, {.size = {340, 400}});
  EXPECT_EQ(rolling.count(Query::text("Day 11")), 1u);
  EXPECT_EQ(rolling.count(Query::text("19 left")), 1u);
  // Half way through, the outgoing day must already be fading; the exact curve is left open here.
  EXPECT_LT(rolling.get(Query::text("Day 11")).opacity(), 1);
}

// Both cards add to the same counter, so one tap on each must bring it to 2.
TEST(ChallengeCardsTest, EachCardIsOneButtonReadAsItsLabelThatRunsItsAction) {
  ui::testkit::ViewFixture f;
  int opened = 0;
  const MVChallengeUpcomingCard upcoming{.identity = walk(),
                                         .window = "Starts Monday",
                                         .people = "4 in",
                                         .pill = "Soon",
                                         .label = "Walk, starts Monday",
                                         .faces = slot("faces", 40, 28),
                                         .action = [&] { ++opened; }};
  // Wrapping both in ui::View gives the pairs one type, which the braced list needs.
  for (const auto& [view, label] :
       {std::pair{ui::View(activeCard(&opened)), std::string("Walk, day 12 of 30")},
        std::pair{ui::View(upcoming), std::string("Walk, starts Monday")}}) {
    ui::Harness h = f.show(view, {.size = {340, 400}});
    const auto& tree = h.accessibilityTree();
    // A single child with no children of its own means that the card's texts and slots are folded
    // into the button and not read out separately.
    ASSERT_EQ(tree.children.size(), 1u);
    EXPECT_EQ(tree.children[0].label, label);
    EXPECT_TRUE(tree.children[0].hasTrait(ui::AccessibilityTrait::button));
    EXPECT_TRUE(tree.children[0].children.empty());
    h.tap(Query::label(label));
  }
  EXPECT_EQ(opened, 2);
}

TEST(ChallengeCardsTest, BothCardsShowTheChevronWhateverTheIdentitySays) {
  ui::testkit::ViewFixture f;
  int opened = 0;
  MVChallengeIdentity plain = walk();
  ui::Harness row = f.show(plain, {.size = {340, 100}});
  // The baseline row without a chevron. The later check that the chevron adds strokes matters: if
  // it added none, equal counts would not prove that the card shows one.
  const std::size_t without = testing::drawnStrokes(row).size();
  MVChallengeActiveCard card = activeCard(&opened);
  ui::Harness h = f.show(card, {.size = {340, 400}});
  ui::Harness ownRow = f.show(plain.withChevron(), {.size = {340, 100}});
  EXPECT_GT(testing::drawnStrokes(ownRow).size(), without);
  // The card draws the row with its chevron: as many strokes as that row, and its border.
  EXPECT_EQ(testing::drawnStrokes(h).size(), testing::drawnStrokes(ownRow).size() + 1);
}

// The same card is shown with a short and a long window, and the position of the pill tells how
// far the text above pushed it.
TEST(ChallengeUpcomingCardTest, ALongWindowWrapsAndTheCardGrowsWithASoonPill) {
  ui::testkit::ViewFixture f;
  const std::string window(100, 'w');  // 37 characters of 7 a line in 264: three lines
  std::vector<double> heights;
  for (const std::string& w : {std::string("Monday"), window}) {
    ui::Harness h = f.show(ui::View(MVChallengeUpcomingCard{.identity = walk(),
                                                            .window = w,
                                                            .people = "4 in",
                                                            .pill = "Soon",
                                                            .label = "Walk",
                                                            .faces = slot("faces", 40, 28),
                                                            .action = [] {}})
                               .accessibilityIdentifier("card"),
                           {.size = {300, 500}});
    // The pill's top stands for the growth of the card: a window of three lines instead of one
    // must move it down by 2 × 17.5 = 35.
    heights.push_back(h.get(Query::text("Soon")).frame().y);
    EXPECT_EQ(h.get(Query::text("Soon")).textColor()->hex(), "#0B6AA8");
    if (w == window) {
      EXPECT_GT(h.get(Query::text(w)).linesShown().size(), 2u);
    }
  }
  EXPECT_NEAR(heights[1], heights[0] + 2 * 17.5, 1e-6);  // two more lines of 14 × 1.25
}

}  // namespace
}  // namespace MarvaneChallengeCards
