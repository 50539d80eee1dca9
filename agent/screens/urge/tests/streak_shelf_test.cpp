// The streak shelf: four columns at most, in order and by place, a fresh streak taller under
// its label with its shelf on the same line, the stage from the days, and one sentence read.

#include "agent/screens/urge/streak_shelf.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/screens/urge/tests/urge_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneUrge {
namespace {

using ui::Query;

struct StreakShelfTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<int> asked;
  ui::Harness show(std::vector<MVShelfStreak> streaks, double textScale = 1) {
    return f.show(
        ui::View(
            MVStreakShelf{.title = "Your streaks",
                          .streaks = std::move(streaks),
                          .newLabel = "NEW",
                          .dayLabel =
                              [this](int d) {
                                asked.push_back(d);
                                return std::to_string(d) + "d";
                              },
                          .description = "Your streaks: 23 days, 4 days now.",
                          .avatar = ui::View(ui::Color::hex(0xA08CF3)).frame(std::nullopt, 90)})
            .accessibilityIdentifier("shelf")
            // As in the slip flow's scrolling column: no height is offered.
            .fixedSize({.horizontal = false, .vertical = true}),
        {.size = {358, 400}, .textScale = textScale});
  }
};

TEST_F(StreakShelfTest, OnlyTheFirstFourStandInTheirOrderAndAreAskedForCaptions) {
  ui::Harness h = show({{23, false}, {4, false}, {4, false}, {90, false}, {400, false}});
  EXPECT_EQ(asked, (std::vector<int>{23, 4, 4, 90}));
  EXPECT_EQ(h.count(Query::testId("shelf.flame")), 4u);
  EXPECT_EQ(h.count(Query::text("4d")), 2u);  // two of one length, side by side
  EXPECT_FALSE(h.find(Query::text("400d")));
  EXPECT_LT(h.get(Query::text("23d")).frame().x, h.get(Query::text("90d")).frame().x);
  // The row keeps clear of the picture in the corner.
  EXPECT_LE(h.get(Query::text("90d")).frame().maxX(), 358 - 14 - 112);
}

TEST_F(StreakShelfTest, WithoutStreaksTheCardKeepsItsHeightHeadingAndPicture) {
  ui::Harness h = show({});
  EXPECT_EQ(h.get(Query::testId("shelf")).frame(), ui::Rect(0, 0, 358, 190));
  EXPECT_EQ(h.get(Query::text("Your streaks")).linesShown(),
            std::vector<std::string>{"YOUR STREAKS"});
  const ui::Rect picture = h.get(Query::testId("shelf.avatar")).frame();
  EXPECT_EQ(picture.maxX(), 358);
  EXPECT_EQ(picture.maxY(), 190);
  EXPECT_EQ(picture.width, 104 + 10);
}

TEST_F(StreakShelfTest, AFreshStreakStandsTallerUnderItsLabelAndTheShelvesShareALine) {
  ui::Harness h = show({{23, false}, {4, true}});
  EXPECT_TRUE(h.find(Query::text("NEW")));
  const auto plain = urge_testing::fills(h, "shelf.plank", 0);
  const auto fresh = urge_testing::fills(h, "shelf.plank", 1);
  ASSERT_FALSE(plain.empty());
  ASSERT_FALSE(fresh.empty());
  EXPECT_NEAR(plain[0].bounds.maxY(), fresh[0].bounds.maxY(), 1e-6);
  EXPECT_EQ(h.get(Query::testId("shelf.flame", 0)).frame().width, 42);
  EXPECT_EQ(h.get(Query::testId("shelf.flame", 1)).frame().width, 50);
  EXPECT_EQ(h.get(Query::testId("shelf.flame", 1)).frame().maxY(),
            h.get(Query::testId("shelf.flame", 0)).frame().maxY());
}

TEST_F(StreakShelfTest, AssistiveTechnologiesHearOnlyTheDescription) {
  ui::Harness h = show({{0, false}, {365, true}}, 1.5);
  const auto& tree = h.accessibilityTree();
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_EQ(tree.children[0].label, "Your streaks: 23 days, 4 days now.");
  EXPECT_TRUE(tree.children[0].children.empty());
}

}  // namespace
}  // namespace MarvaneUrge
