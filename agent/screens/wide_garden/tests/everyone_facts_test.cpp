/*
 * Checks the row of fact cards: how the width is shared, that all cards take the tallest one's
 * height, when the odds show, and how the cards are spoken. Cards are found through the
 * accessibility tree, where each is one element, so the layout tests also depend on that grouping.
 * Bars are found by their fill colour in the display list.
 */
#include "agent/screens/wide_garden/everyone_facts.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideGarden {
namespace {

using MarvaneDesign::MVPlantStage;
using Facts = MVWideEveryoneFacts;

// With `here` the row has three cards, without it two. The rest stays the same, so a difference
// between tests comes from `here` or from what a test changes itself.
Facts factsForTest(std::optional<Facts::Here> here) {
  return {.here = std::move(here),
          .goal = {.eyebrow = "This week",
                   .title = "Ten thousand blooms",
                   .progress = 0.64,
                   .left = "6,400 so far",
                   .right = "3 days left"},
          .seeds = "214 seeds today",
          .foot = "Every day counts"};
}

Facts::Here hereForTest() {
  return {.stage = MVPlantStage::bloom,
          .title = "Your bloom",
          .ahead = "Ahead of 62%",
          .odds = "Likely to fruit",
          .oddsShare = 0.4};
}

// The cards, as the accessibility tree reads them: one element each.
std::vector<ui::Rect> cardFrames(ui::Harness& h) {
  // The order is that of the tree: your plant first if there is one, then the goal, then the
  // seeds. The tests index by it, so the goal is card 1 with your plant and card 0 without.
  std::vector<ui::Rect> frames;
  for (const auto& e : h.accessibilityTree().children) frames.push_back(e.frame);
  return frames;
}

// Relies on this leaf colour filling nothing else on the cards. Any other fill in the same colour
// would raise the count.
int barsOfLeaf(ui::Harness& h) {
  int n = 0;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (auto c = ui::solidColor(fill->paint); c && c->hex() == "#7DB82F") ++n;
  return n;
}

TEST(EveryoneFacts, BarsShowASliverAtLeastAndNeverOverflow) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The share is held between 0.02 and 1: 0.021 passes unchanged, -1 becomes 0.02 and 1.5 becomes
  // 1. NaN needs its own case because it fails every comparison, so a plain clamp could let it
  // through.
  const std::pair<double, double> cases[] = {{0, 0.02},  {-1, 0.02},     {nan, 0.02}, {0.02, 0.02},
                                             {0.5, 0.5}, {0.021, 0.021}, {1, 1},      {1.5, 1}};
  for (const auto& [in, out] : cases) EXPECT_EQ(everyoneFactsBarShare(in), out) << in;
}

TEST(EveryoneFacts, TheCardsShareTheRowAndTheTallestHeight) {
  ui::testkit::ViewFixture f;
  auto h = f.show(ui::View(factsForTest(hereForTest())), {.size = {900, 400}});
  auto cards = cardFrames(h);
  ASSERT_EQ(cards.size(), 3U);
  EXPECT_DOUBLE_EQ(cards[2].width, 250);
  EXPECT_DOUBLE_EQ(cards[0].width, cards[1].width);
  // The seeds card keeps 250, and two gaps of 16 make the 32. The other two cards share what is
  // left: (900 - 250 - 32) / 2 = 309 each.
  EXPECT_DOUBLE_EQ(cards[0].width + cards[1].width + 250 + 32, 900);
  for (const auto& c : cards) {
    EXPECT_DOUBLE_EQ(c.height, 158);  // short words: the least height
    EXPECT_DOUBLE_EQ(c.y, 0);
  }

  auto tall = factsForTest(hereForTest());
  // Three words of 40 letters are too long for one line in a 309 wide card, so the goal card has
  // to grow past its least height and the other two must grow with it.
  tall.goal.title = std::string(40, 'w') + " " + std::string(40, 'w') + " " + std::string(40, 'w');
  ui::testkit::ViewFixture g;
  auto t = g.show(ui::View(tall), {.size = {900, 400}});
  cards = cardFrames(t);
  ASSERT_EQ(cards.size(), 3U);
  EXPECT_GT(cards[1].height, 158);
  for (const auto& c : cards) EXPECT_DOUBLE_EQ(c.height, cards[1].height);
}

TEST(EveryoneFacts, WithoutYourPlantTheGoalTakesTheRest) {
  ui::testkit::ViewFixture f;
  auto h = f.show(ui::View(factsForTest(std::nullopt)), {.size = {900, 400}});
  const auto cards = cardFrames(h);
  ASSERT_EQ(cards.size(), 2U);
  // With two cards there is one gap, so the goal gets 634.
  EXPECT_DOUBLE_EQ(cards[0].width, 900 - 16 - 250);
}

TEST(EveryoneFacts, TheOddsLineAndItsBarShowOnlyWhenGiven) {
  struct Case {
    const char* name;
    std::optional<std::string> odds;
    std::optional<double> share;
    bool line;
    int bars;  // the goal's bar is always there
  };
  // The bar hangs on the line: a share without odds text draws nothing, while odds without a share
  // still show their words.
  const Case cases[] = {
      {"both", "Likely to fruit", 0.4, true, 2},
      {"no share", "Likely to fruit", std::nullopt, true, 1},
      {"no odds", std::nullopt, 0.4, false, 1},
  };
  for (const Case& c : cases) {
    auto here = hereForTest();
    here.odds = c.odds;
    here.oddsShare = c.share;
    ui::testkit::ViewFixture f;
    auto h = f.show(ui::View(factsForTest(here)), {.size = {900, 400}});
    EXPECT_EQ(h.find(ui::Query::text("Likely to fruit")).has_value(), c.line) << c.name;
    EXPECT_EQ(barsOfLeaf(h), c.bars) << c.name;
  }
}

TEST(EveryoneFacts, EachCardSpeaksAsOneElement) {
  ui::testkit::ViewFixture f;
  auto h = f.show(ui::View(factsForTest(hereForTest())), {.size = {900, 400}});
  const auto& cards = h.accessibilityTree().children;
  ASSERT_EQ(cards.size(), 3U);
  EXPECT_NE(cards[0].label.find("Your bloom"), std::string::npos);
  EXPECT_NE(cards[1].label.find("Ten thousand blooms"), std::string::npos);
  EXPECT_NE(cards[2].label.find("214 seeds today"), std::string::npos);
  // No children means the texts inside were merged into the card's label, which is why the checks
  // above search within the label and do not compare it whole.
  for (const auto& c : cards) EXPECT_TRUE(c.children.empty());
}

}  // namespace
}  // namespace MarvaneWideGarden
