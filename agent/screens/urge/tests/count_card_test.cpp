// The count card: which blocks show, the divider and the widths between them, the badge's
// pop after 0.6 seconds on the motion clock, and a card that goes before it pops.

#include "agent/screens/urge/count_card.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "agent/screens/urge/tests/urge_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneUrge {
namespace {

using ui::Query;

// `growing` and `dayCalls` live in the fixture so that a test can change the text before building
// a card and count how often the day label is asked for.
struct CountCardTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  int dayCalls = 0;
  std::string growing = "Duvaz is growing";

  ui::View card(std::optional<int> beaten, std::optional<int> day) {
    return ui::View(MVCountCard{.beaten = beaten,
                                .day = day,
                                .beatenLabel = "URGES BEATEN",
                                .dayLabel =
                                    [this](int d) {
                                      ++dayCalls;
                                      return "Day " + std::to_string(d);
                                    },
                                .growing = growing})
        .accessibilityIdentifier("card");
  }
  ui::Harness show(std::optional<int> beaten, std::optional<int> day) {
    return f.show(card(beaten, day), {.size = {358, 400}});
  }
  double badgeOpacity(ui::Harness& h) { return h.get(Query::testId("count.badge")).opacity(); }
};

// An empty `nextUpdateTime` shows that no badge wait was started, and `dayCalls` at 0 that no
// label is made for an absent day.
TEST_F(CountCardTest, WithNeitherCountTheCardTakesNoSpaceAndRunsNothing) {
  ui::Harness h = show(std::nullopt, std::nullopt);
  EXPECT_EQ(h.count(Query::testId("card.face")), 0u);
  EXPECT_EQ(h.get(Query::testId("card")).frame().height, 0);
  EXPECT_FALSE(h.host().nextUpdateTime().has_value());
  EXPECT_EQ(dayCalls, 0);
}

TEST_F(CountCardTest, TheBlocksTakeTheWidthAsTheyShare) {
  struct Case {
    const char* name;
    std::optional<int> beaten, day;
    std::size_t dividers;
  } cases[] = {
      {"beaten only", 12, std::nullopt, 0}, {"day only", std::nullopt, 9, 0}, {"both", 12, 9, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Harness h = show(c.beaten, c.day);
    EXPECT_EQ(h.count(Query::testId("count.divider")), c.dividers);
    if (c.beaten && !c.day) {
      // The card keeps 18 points clear at each side, so a block alone gets 358 − 36 = 322.
      EXPECT_EQ(h.get(Query::testId("count.beaten")).frame().width, 358 - 36);
    }
    if (c.day && !c.beaten) {
      EXPECT_EQ(h.get(Query::testId("count.day")).frame().width, 358 - 36);
    }
    if (c.beaten && c.day) {
      const ui::Rect day = h.get(Query::testId("count.day")).frame();
      const ui::Rect beaten = h.get(Query::testId("count.beaten")).frame();
      EXPECT_GE(day.width, 112);
      EXPECT_EQ(day.maxX(), 358 - 18);
      // When shared, the 322 points lose 16 + 2 + 16 to the divider and its gaps, leaving 288. A
      // day block at the least width allowed, 112, would give the beaten block 176.
      EXPECT_EQ(beaten.width, 358 - 36 - 16 - 2 - 16 - day.width);
      const ui::Rect divider = h.get(Query::testId("count.divider")).frame();
      // The divider stretches to the taller block, whichever that is.
      EXPECT_EQ(divider.height, std::max(day.height, beaten.height));
    }
    EXPECT_EQ(dayCalls, c.day ? 1 : 0);
    dayCalls = 0;
  }
}

// A count of 0 still shows its block, unlike an absent one. The clock is stepped to 0.59 and then
// 0.61 seconds, either side of the 0.6-second wait, so the check does not hang on how the exact
// moment rounds.
TEST_F(CountCardTest, TheBadgePopsSixTenthsOfASecondAfterTheCardAppearsAndStays) {
  ui::Harness h = show(0, std::nullopt);
  EXPECT_TRUE(h.find(Query::text("0")));
  EXPECT_EQ(badgeOpacity(h), 0);
  f.clock.advance(0.59);
  h.update();
  EXPECT_EQ(badgeOpacity(h), 0);
  f.clock.advance(0.02);
  h.update();
  EXPECT_EQ(badgeOpacity(h), 1);
  EXPECT_TRUE(h.host().isAnimating(f.clock.now()));  // with the pop spring
  // A new count does not hide it again.
  h.host().setRoot(f.placed(card(1, std::nullopt)));
  // Two seconds would outlast a second wait, had the new count begun one.
  f.clock.advance(2);
  h.update();
  EXPECT_EQ(badgeOpacity(h), 1);
}

// The tally sits beside the card in the same stack, so a state write after the card has gone would
// show up as an extra build.
TEST_F(CountCardTest, ACardGoneBeforeItsPopWritesNothingThenOrLater) {
  int builds = 0;
  auto page = [&](bool withCard) {
    std::vector<ui::View> children{ui::View(urge_testing::BuildTally{&builds})};
    if (withCard) children.push_back(card(3, 4));
    return f.placed(ui::VStack(std::move(children)));
  };
  ui::Harness h(page(true), f.options({358, 400}));
  h.update();
  // Cleared so that only builds caused by the removal are counted.
  builds = 0;
  // Taking the card away cuts its wait short; its state goes with it, untouched, so the
  // window is built once, not again for a write no one can see.
  h.host().setRoot(page(false));
  h.update();
  EXPECT_EQ(builds, 1);
  f.clock.advance(1);
  // One second is past the 0.6-second wait, so a wait still running would have asked for an update
  // here.
  EXPECT_FALSE(h.needsUpdate());
  // Shown again, it is a new card: its badge waits its own 0.6 seconds.
  h.host().setRoot(page(true));
  h.update();
  EXPECT_EQ(badgeOpacity(h), 0);
  f.clock.advance(0.61);
  h.update();
  EXPECT_EQ(badgeOpacity(h), 1);
}

TEST_F(CountCardTest, AssistiveTechnologiesReadEachBlockAsOneWithoutTheBadge) {
  // Set before `show`, because `card` reads `growing` as it builds the view. The text is long
  // enough to wrap, while "Day 9" must keep to one line.
  growing = "Duvaz is growing with every night you hold on, and it shows in the morning light";
  ui::Harness h = show(12, 9);
  const auto& tree = h.accessibilityTree();
  ASSERT_EQ(tree.children.size(), 2u);
  // Matching the whole label also proves that nothing of the badge is spoken with it.
  EXPECT_EQ(tree.children[0].label, "URGES BEATEN, 12");
  EXPECT_EQ(tree.children[1].label, "Day 9, " + growing);
  EXPECT_GT(h.get(Query::text(growing)).linesShown().size(), 1u);
  EXPECT_EQ(h.get(Query::text("Day 9")).linesShown().size(), 1u);
  EXPECT_EQ(h.get(Query::text("Day 9")).textColor()->hex(), "#C4F28C");
  EXPECT_EQ(h.get(Query::text("URGES BEATEN")).textColor()->hex(), "#A99BEA");
}

}  // namespace
}  // namespace MarvaneUrge
