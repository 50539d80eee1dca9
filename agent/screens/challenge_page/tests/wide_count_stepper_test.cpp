// The desktop count stepper.

#include "agent/screens/challenge_page/wide_count_stepper.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

// Tests the stepper at two levels: the plain arithmetic of fewer(), more() and shown() on a bare
// value, then the drawn view in a ViewFixture with presses and accessibility actions. The view
// tests gather what onChange reports in a vector and never show the view again with the reported
// number, so every step is measured from the value first given. The arithmetic tests need no
// window, while the view tests read the display list and the accessibility tree.
TEST(WideCountStepperTest, StepsStopAtTheBoundsWithoutOverflowAndAnInvertedRangeIsItsLower) {
  struct Case {
    int value;
    MVWideCountStepper::Range range;
    bool plusAtMax;
    int fewer;
    int more;
    const char* shown;
  };
  // The two directions clamp separately: fewer is the larger of value − 1 and the lower bound,
  // more the smaller of value + 1 and the upper. So 12 in 1…10 gives 11 and 10, not two clamped
  // numbers, and −5 gives 1 and −4. The INT_MIN and INT_MAX rows fail if the step is taken before
  // the bound is checked. The plus sign needs plusAtMax and a value at or over the upper bound,
  // and then the bound is shown in place of the value.
  const Case cases[] = {
      {1, {1, 10}, false, 1, 2, "1"},
      {10, {1, 10}, true, 9, 10, "10+"},
      {10, {1, 10}, false, 9, 10, "10"},
      {12, {1, 10}, true, 11, 10, "10+"},
      {12, {1, 10}, false, 11, 10, "12"},
      {-5, {1, 10}, false, 1, -4, "-5"},
      {INT_MAX, {0, INT_MAX}, false, INT_MAX - 1, INT_MAX, "2147483647"},
      {INT_MIN, {INT_MIN, 0}, false, INT_MIN, INT_MIN + 1, "-2147483648"},
      {INT_MIN, {INT_MIN, INT_MAX}, true, INT_MIN, INT_MIN + 1, "-2147483648"},
      {5, {7, 3}, false, 7, 6, "5"},  // read as 7…7
      {9, {7, 3}, true, 8, 7, "7+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const MVWideCountStepper s{.value = c.value, .range = c.range, .plusAtMax = c.plusAtMax};
    EXPECT_EQ(s.fewer(), c.fewer);
    EXPECT_EQ(s.more(), c.more);
    EXPECT_EQ(s.shown(), c.shown);
  }
}

TEST(WideCountStepperTest, KeysAreFaintAndDeafAtTheirBoundAndReportTheStep) {
  struct Case {
    int value;
    bool minusActive;
    bool plusActive;
  };
  for (const Case& c : {Case{1, false, true}, Case{5, true, true}, Case{10, true, false}})
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      ui::testkit::ViewFixture f;
      // Declared before the harness, so it outlives the view whose onChange holds it by reference.
      std::vector<int> reported;
      ui::Harness h = f.show(MVWideCountStepper{.value = c.value,
                                                .range = {1, 10},
                                                .fewerLabel = "Fewer",
                                                .moreLabel = "More",
                                                .onChange = [&](int n) { reported.push_back(n); }},
                             {.size = {300, 100}, .appearance = scheme});
      // Symbols are collected in drawing order, which puts the minus at index 0 and the plus at
      // index 1.
      std::vector<ui::RGBA> inks;
      for (const auto& item : h.displayList())
        if (const auto* s = std::get_if<ui::SymbolItem>(&item.content)) inks.push_back(s->color);
      ASSERT_EQ(inks.size(), 2u);
      EXPECT_EQ(inks[0], (c.minusActive ? MVColor::text : MVColor::textFaint).resolve(scheme));
      EXPECT_EQ(inks[1], (c.plusActive ? MVColor::text : MVColor::textFaint).resolve(scheme));
      // The keys are read only through the stepper's one element, so they are pressed where
      // they stand: 34 wide, 4 apart from a number at least 46 wide.
      for (const double x : {17.0, 34 + 4 + 46 + 4 + 17.0}) {
        // The two centres come to x = 17 and x = 105. Both keys are pressed in each case, also the
        // faint one, to show that it reports nothing.
        h.input().pointerDown({x, 17}, 0);
        h.input().pointerUp({x, 17}, 0);
        h.update();
      }
      // Order counts in this comparison, and the minus is pressed first: 5 gives 4 then 6, 1 gives
      // 2 alone and 10 gives 9 alone.
      std::vector<int> wanted;
      if (c.minusActive) wanted.push_back(c.value - 1);
      if (c.plusActive) wanted.push_back(c.value + 1);
      EXPECT_EQ(reported, wanted);
      // The caller did not write the number back, so it stays.
      EXPECT_EQ(h.count(Query::text(std::to_string(c.value))), 1u);
    }
}

TEST(WideCountStepperTest, ItIsOneAdjustableElementWhoseActionsClampAtTheBounds) {
  ui::testkit::ViewFixture f;
  std::vector<int> reported;
  ui::Harness h = f.show(MVWideCountStepper{.value = 10,
                                            .range = {1, 10},
                                            .plusAtMax = true,
                                            .fewerLabel = "Fewer",
                                            .moreLabel = "More",
                                            .onChange = [&](int n) { reported.push_back(n); }},
                         {.size = {300, 100}});
  const auto& tree = h.accessibilityTree();
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_EQ(tree.children[0].value, "10+");
  EXPECT_TRUE(tree.children[0].hasTrait(ui::AccessibilityTrait::adjustable));
  // At its bound the increment action still reports the clamped 10, unlike a pressed plus key,
  // which stays quiet there. The decrement then gives 9, counted from the unchanged 10.
  h.activate(Query::text("10+"), "increment");
  h.activate(Query::text("10+"), "decrement");
  EXPECT_EQ(reported, (std::vector<int>{10, 9}));
  EXPECT_GE(h.get(Query::text("10+")).frame().width, 26);
}

}  // namespace
}  // namespace MarvaneChallengePage
