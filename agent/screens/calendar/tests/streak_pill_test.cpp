// The streak pill: its flame, dots for the first seven days, the trailing inset with and
// without reset, the border by hover and eve in both appearances, the two buttons read, and a
// long time view that widens the pill.

#include "agent/screens/calendar/streak_pill.hpp"

#include <gtest/gtest.h>

#include "agent/screens/calendar/tests/calendar_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneCalendar {
namespace {

using Day = MarvaneDesign::MVWeekStrip::Day;
using calendar_testing::fillsOf;
using calendar_testing::strokesOf;

struct StreakPillTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  int opened = 0, resets = 0;
  // The default week holds one day of each of four kinds, so a colour count of one singles out one
  // dot. Both closures count into the fixture, and reset stays empty unless asked for, which is
  // the state without the second button.
  MVWideStreakPill pill(bool withReset,
                        std::vector<Day> week = {Day::clean, Day::slip, Day::today, Day::future}) {
    MVWideStreakPill p{.week = std::move(week),
                       .label = "Streak, 12 days",
                       .onOpen = [this] { ++opened; },
                       .time = ui::Text("12 days")};
    if (withReset) p.reset = MVWideStreakPill::Reset{"Start over", [this] { ++resets; }};
    return p;
  }
};

TEST_F(StreakPillTest, DotsForTheFirstSevenDaysAndTheInsetsWithAndWithoutReset) {
  // Two days more than the pill shows: nine clean days must still give seven filled dots.
  std::vector<Day> nine(9, Day::clean);
  auto h = f.show(ui::View(pill(true, nine)), {.size = {500, 100}});
  EXPECT_EQ(fillsOf(h, "#7DB82F").size(), 7u);
  const ui::Rect key = h.get(ui::Query::label("Start over")).frame();
  const ui::Rect whole = h.get(ui::Query::label("Streak, 12 days")).frame();
  EXPECT_EQ(key.width, 30);
  // The gap runs from the right edge of the opening button to the left edge of the reset button,
  // so the two hit areas do not touch.
  EXPECT_EQ(key.x - (whole.x + whole.width), 8);
  auto plain = f.show(ui::View(pill(false)).accessibilityIdentifier("pill"), {.size = {500, 100}});
  const ui::Rect body = plain.get(ui::Query::label("Streak, 12 days")).frame();
  // Without reset the pill is its opening button plus fixed insets of 13 and 14, that is 27 points
  // wider than the button whatever the text measures.
  EXPECT_DOUBLE_EQ(plain.get(ui::Query::testId("pill")).frame().width, body.width + 13 + 14);
  EXPECT_EQ(plain.get(ui::Query::testId("pill")).frame().height, 40);
  EXPECT_EQ(fillsOf(plain, "#C8955E").size(), 1u);
  EXPECT_EQ(strokesOf(plain, "#7DB82F").size(), 1u);  // today's ring
  EXPECT_EQ(plain.count(ui::Query::label("Start over")), 0u);
  // An empty week is valid input and draws no dots, which leaves the divider as the one fill of
  // its colour.
  auto empty = f.show(ui::View(pill(false, {})), {.size = {500, 100}});
  EXPECT_EQ(fillsOf(empty, "#DBD8E6").size(), 1u);  // only the divider
}

TEST_F(StreakPillTest, TheButtonsOpenAndResetAndAreReadAsTwoElements) {
  auto h = f.show(ui::View(pill(true)), {.size = {500, 100}});
  // Each tap must raise its own counter only; a reset button nested in the opening one could raise
  // both.
  h.tap(ui::Query::label("Streak, 12 days"));
  h.tap(ui::Query::label("Start over"));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(resets, 1);
  const auto& tree = h.accessibilityTree();
  ASSERT_EQ(tree.children.size(), 2u);
  EXPECT_TRUE(tree.children[0].hasTrait(ui::AccessibilityTrait::button));
  EXPECT_EQ(tree.children[1].label, "Start over");
}

TEST_F(StreakPillTest, HoverWinsOverTheEvesGoldBorder) {
  for (const auto& [scheme, resting] : {std::pair{ui::ColorScheme::light, "#E8E6F0"},
                                        std::pair{ui::ColorScheme::dark, "#2E2D32"}}) {
    MVWideStreakPill p = pill(false);
    // The resting border depends on the appearance, and it is checked before eve is set on the
    // same pill. The gold and hover borders below are the same in light and dark.
    auto calm = f.show(ui::View(p), {.size = {500, 100}, .appearance = scheme});
    EXPECT_EQ(strokesOf(calm, resting).size(), 1u);
    p.eve = true;
    auto h = f.show(ui::View(p), {.size = {500, 100}, .appearance = scheme});
    // The alpha digits tell the strengths apart: 0x8C is about 55 % for the gold and 0x59 about 35
    // % for the hover border.
    EXPECT_EQ(strokesOf(h, "#FFC53D8C").size(), 1u);
    h.input().pointerMove({40, 20}, 0);
    // One update takes in the pointer, the advanced clock lets the change finish, and the second
    // update draws its end state.
    h.update();
    f.clock.advance(1);
    h.update();
    EXPECT_EQ(strokesOf(h, "#A08CF359").size(), 1u);
    // This point is near the far corner of the 500 by 100 view, outside the 40-point-high pill, so
    // hover ends and the gold must come back, not the resting border.
    h.input().pointerMove({480, 90}, 0.5);
    h.update();
    f.clock.advance(1);
    h.update();
    EXPECT_EQ(strokesOf(h, "#FFC53D8C").size(), 1u);
  }
}

TEST_F(StreakPillTest, ALongTimeViewWidensThePillOnOneLine) {
  MVWideStreakPill p = pill(false);
  p.time = ui::Text("One hundred and twenty-three days");
  // The view is only 200 points wide and the text is enlarged by half, so a pill that obeyed the
  // offered width would have to wrap or cut the text. One line together with a button wider than
  // 200 shows that it overflows instead.
  auto h = f.show(ui::View(p), {.size = {200, 100}, .textScale = 1.5});
  EXPECT_EQ(h.get(ui::Query::text("One hundred and twenty-three days")).linesShown().size(), 1u);
  EXPECT_GT(h.get(ui::Query::label("Streak, 12 days")).frame().width, 200);
}

}  // namespace
}  // namespace MarvaneCalendar
