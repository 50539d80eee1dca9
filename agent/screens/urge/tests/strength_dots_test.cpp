// The strength scale: five dots whatever the names, the ring round the chosen one, presses
// reported also on the chosen dot, one feedback per new choice, and the ends' words.

#include "agent/screens/urge/strength_dots.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "agent/screens/urge/tests/urge_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneUrge {
namespace {

using ui::HapticFeedback;
using ui::Query;
using urge_testing::fills;

// The tests find dots by these names, so they must stay distinct. Their order gives the index that
// onPick reports: Mild is 1, Intense is 3.
const std::vector<std::string> kNames{"Faint", "Mild", "Strong", "Intense", "Overwhelming"};

// The card under test holds no choice of its own: each test passes the picked index in, and
// presses only append to picks. To see a press take effect, a test has to build the card again
// with the new index.
struct StrengthDotsTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<int> picks;
  ui::View dots(std::optional<int> picked, std::vector<std::string> names = kNames) {
    return ui::View(MVStrengthDots{.title = "How strong is it?",
                                   .optional = "optional",
                                   .names = std::move(names),
                                   .picked = picked,
                                   .onPick = [this](int i) { picks.push_back(i); }})
        .accessibilityIdentifier("card");
  }
  ui::Harness show(std::optional<int> picked, std::vector<std::string> names = kNames,
                   double width = 358) {
    return f.show(dots(picked, std::move(names)), {.size = {width, 400}});
  }
};

TEST_F(StrengthDotsTest, FiveDotsSpreadAcrossTheCardEachWithAFiftyTwoPointTarget) {
  for (const double width : {358.0, 292.0}) {
    SCOPED_TRACE(width);
    ui::Harness h = show(std::nullopt, kNames, width);
    const ui::Rect first = h.get(Query::label("Faint")).frame();
    const ui::Rect last = h.get(Query::label("Overwhelming")).frame();
    EXPECT_EQ(first.size(), (ui::Size{52, 52}));
    EXPECT_EQ(first.x, 16);
    EXPECT_EQ(last.maxX(), width - 16);
    // The margins take 32 and the five targets 260. At 358 wide that leaves gaps of 16.5 and puts
    // Mild at 84.5. At 292 the gap is exactly 0, so the targets touch without overlapping.
    const double gap = (width - 32 - 5 * 52) / 4;
    EXPECT_NEAR(h.get(Query::label("Mild")).frame().x, 16 + 52 + gap, 1e-9);
    for (std::size_t i = 0; i < 5; ++i)
      EXPECT_EQ(fills(h, "strength.dot", i)[0].bounds.width, MVStrengthDots::kDiameters[i]);
  }
}

TEST_F(StrengthDotsTest, TheChosenDotWearsARingAndOutOfRangePicksChooseNone) {
  ui::Harness h = show(2);
  EXPECT_EQ(h.count(Query::testId("strength.ring")), 1u);
  // The expected 35 is written out, not read from kDiameters, so resizing the third dot means
  // changing this number too.
  EXPECT_EQ(fills(h, "strength.ring")[0].bounds.width, 23 + 12);
  EXPECT_EQ(fills(h, "strength.dot", 2)[0].hex, "#BBA2FA");
  EXPECT_EQ(fills(h, "strength.dot", 1)[0].hex, "#33297A");
  EXPECT_TRUE(
      ui::has(h.get(Query::label("Strong")).element().traits, ui::AccessibilityTrait::selected));
  // -1 and 5 lie just outside the valid indices 0 to 4, and 1000 lies far beyond them.
  for (const int out : {-1, 5, 1000}) {
    ui::Harness none = show(out);
    EXPECT_EQ(none.count(Query::testId("strength.ring")), 0u) << out;
  }
  // Four cards have been shown by now, each with a different pick, so this also proves that a
  // first appearance plays nothing.
  EXPECT_TRUE(f.haptics.played.empty());
}

TEST_F(StrengthDotsTest, EveryPressReportsAndOnlyANewChoicePlaysFeedback) {
  ui::Harness h = show(1);
  // Mild is already chosen, yet its press must still reach onPick.
  h.tap(Query::label("Mild"));
  h.tap(Query::label("Intense"));
  EXPECT_EQ(picks, (std::vector<int>{1, 3}));
  // Feedback follows the picked value, not the press. That value is still 1 here, because nobody
  // has handed the card a new one.
  EXPECT_TRUE(f.haptics.played.empty());
  // This plays the owner's part, accepting the reported pick by placing the card again with 3.
  h.host().setRoot(f.placed(dots(3)));
  h.update();
  EXPECT_EQ(f.haptics.played, std::vector<HapticFeedback>{HapticFeedback::selection});
  // Clearing the choice is a change too, but a silent one: the count stays at 1.
  h.host().setRoot(f.placed(dots(std::nullopt)));
  h.update();
  EXPECT_EQ(f.haptics.played.size(), 1u);
}

TEST_F(StrengthDotsTest, FewerOrMoreNamesLeaveTheFiveDotsAndTheEndsShowTheFirstAndLast) {
  struct Case {
    std::vector<std::string> names;
    // An empty string means there is no end word to look for, and the checks at the bottom of the
    // loop then pass without a search.
    const char *first, *last;
  } cases[] = {{{"Faint", "Mild"}, "Faint", "Mild"},
               {{}, "", ""},
               {{"a", "b", "c", "d", "e", "f", "Beyond"}, "a", "Beyond"}};
  for (const Case& c : cases) {
    ui::Harness h = show(std::nullopt, c.names);
    EXPECT_EQ(h.count(Query::testId("strength.dot")), 5u);
    const auto& tree = h.accessibilityTree();
    // The header's two texts, then the five dots; the ends' row is silent.
    ASSERT_EQ(tree.children.size(), 7u);
    // Children 2 to 6 are dots 0 to 4, and a dot without a name has an empty label. With seven
    // names the last dot is called "e", while the word at that end is "Beyond".
    EXPECT_EQ(tree.children[2].label, c.names.empty() ? "" : c.names[0]);
    EXPECT_EQ(tree.children[6].label, c.names.size() > 4 ? c.names[4] : "");
    EXPECT_TRUE(!*c.first || h.find(Query::text(c.first)).has_value());
    EXPECT_TRUE(!*c.last || h.find(Query::text(c.last)).has_value());
  }
}

}  // namespace
}  // namespace MarvaneUrge
