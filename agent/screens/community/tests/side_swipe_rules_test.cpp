// The side-swipe rules: the gates every swipe passes (fingers, holding, distance, dominance,
// what it began on), replies against switches, the side rule in both directions and the
// right-to-left edge, and the arithmetic that finishes a switch.

#include "agent/screens/community/side_swipe_rules.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace MarvaneCommunity {
namespace {

namespace R = MVSideSwipeRules;
// Every ordered comparison with this value is false, so a gate has to be phrased so that a failed
// comparison refuses the swipe. The two rows of the table that use it, one as the hold time and
// one as the travel, both expect "none".
constexpr double kSwipeNaN = std::numeric_limits<double>::quiet_NaN();

// Flattens the outcome to one word so a table row can hold it as plain text. Anything that is
// neither a switch nor a reply reads as "none", and a switch names the side it goes to, not the
// side it leaves.
std::string said(const R::Outcome& o) {
  if (const auto* to = std::get_if<R::ToSide>(&o))
    return to->side == R::Side::leading ? "to leading" : "to trailing";
  return std::holds_alternative<R::Reply>(o) ? "reply" : "none";
}

TEST(SideSwipeRules, DecidesEverySwipe) {
  // The default context lets a page swipe switch: leading side, left to right, at home, with the
  // switch shown. Each context below changes one field of it, so a row that fails points at a
  // single condition.
  const R::Context leading{};
  const R::Context trailing{.side = R::Side::trailing};
  const R::Context rtl{.rightToLeft = true};
  const R::Context covered{.covered = true};
  const R::Context typing{.keyboardUp = true};
  const R::Context pushed{.atHome = false};
  const R::Context noSwitch{.switchShown = false};
  // Rows name just the fields they test and leave the rest at their defaults. Several come in
  // pairs around a limit: 10 across is refused and 10.5 passes; with 10 down, 15 across is refused
  // and 15.1 passes, so the travel must exceed one and a half times the drop.
  struct Case {
    const char* name;
    R::Start start;
    R::Motion motion;
    R::Context context;
    const char* outcome;
  } cases[] = {
      {"two fingers", R::Page{}, {.dx = -40, .fingers = 2}, leading, "none"},
      {"held half a second", R::Page{}, {.dx = -40, .held = 0.5}, leading, "none"},
      {"held for a time that is not a number",
       R::Page{},
       {.dx = -40, .held = kSwipeNaN},
       leading,
       "none"},
      {"exactly 10 across", R::Page{}, {.dx = -10}, leading, "none"},
      {"10.5 across", R::Page{}, {.dx = -10.5}, leading, "to trailing"},
      {"15 across and 10 down is not across enough",
       R::Page{},
       {.dx = -15, .dy = 10},
       leading,
       "none"},
      {"15.1 across and 10 down", R::Page{}, {.dx = -15.1, .dy = 10}, leading, "to trailing"},
      {"a travel that is not a number", R::Page{}, {.dx = kSwipeNaN}, leading, "none"},
      {"a scroller", R::Scroller{}, {.dx = -40}, leading, "none"},
      {"a control", R::Control{}, {.dx = -40}, leading, "none"},
      {"the composer", R::Composer{}, {.dx = -40}, leading, "none"},
      // The side rule: the other side shows as the current one is dragged off toward it.
      {"leading, finger right", R::Page{}, {.dx = 40}, leading, "none"},
      {"leading, finger left", R::Page{}, {.dx = -40}, leading, "to trailing"},
      {"trailing, finger right", R::Page{}, {.dx = 40}, trailing, "to leading"},
      {"trailing, finger left", R::Page{}, {.dx = -40}, trailing, "none"},
      {"right to left, leading, right from 24",
       R::Page{},
       {.dx = 40, .startX = 24},
       rtl,
       "to trailing"},
      {"right to left, leading, right from 23", R::Page{}, {.dx = 40, .startX = 23}, rtl, "none"},
      {"right to left, leading, left", R::Page{}, {.dx = -40, .startX = 100}, rtl, "none"},
      {"right to left, trailing, left",
       R::Page{},
       {.dx = -40},
       {.side = R::Side::trailing, .rightToLeft = true},
       "to leading"},
      {"right to left, trailing, right",
       R::Page{},
       {.dx = 40},
       {.side = R::Side::trailing, .rightToLeft = true},
       "none"},
      // A page start needs the switch allowed.
      {"covered", R::Page{}, {.dx = -40}, covered, "none"},
      {"covered, the other way", R::Page{}, {.dx = 40}, covered, "none"},
      {"keyboard up", R::Page{}, {.dx = -40}, typing, "none"},
      {"pushed", R::Page{}, {.dx = -40}, pushed, "none"},
      {"switch hidden", R::Page{}, {.dx = -40}, noSwitch, "none"},
      // A reply swipe works whatever covers the page; the other way is then a switch or none.
      {"reply toward trailing", R::Replyable{true}, {.dx = 40}, leading, "reply"},
      {"reply while covered", R::Replyable{true}, {.dx = 40}, covered, "reply"},
      {"reply with the keyboard up", R::Replyable{true}, {.dx = 40}, typing, "reply"},
      {"reply with the switch hidden", R::Replyable{true}, {.dx = 40}, noSwitch, "reply"},
      {"the other way while covered", R::Replyable{true}, {.dx = -40}, covered, "none"},
      {"the other way, allowed", R::Replyable{true}, {.dx = -40}, leading, "to trailing"},
      {"reply toward leading in right to left",
       R::Replyable{false},
       {.dx = 40, .startX = 100},
       rtl,
       "reply"},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the name in the
  // message tells which row it was.
  for (const Case& c : cases)
    EXPECT_EQ(said(R::decide(c.start, c.motion, c.context)), c.outcome) << c.name;
}

// The start and the context are separate conditions and both must hold. A Replyable start counts
// even with false, because that flag tells which way its reply goes, not whether the row can
// switch.
TEST(SideSwipeRules, SwitchesOnlyFromARowOrThePageWhenAllowed) {
  EXPECT_TRUE(R::canSwitch(R::Page{}, {}));
  EXPECT_TRUE(R::canSwitch(R::Replyable{false}, {}));
  EXPECT_FALSE(R::canSwitch(R::Scroller{}, {}));
  EXPECT_FALSE(R::canSwitch(R::Control{}, {}));
  EXPECT_FALSE(R::canSwitch(R::Composer{}, {}));
  EXPECT_FALSE(R::canSwitch(R::Page{}, {.covered = true}));
  EXPECT_FALSE(R::canSwitch(R::Page{}, {.keyboardUp = true}));
  EXPECT_FALSE(R::canSwitch(R::Page{}, {.atHome = false}));
  EXPECT_FALSE(R::canSwitch(R::Page{}, {.switchShown = false}));
}

TEST(SideSwipeRules, FinishesASwitch) {
  // The sign turns once for the trailing side and once for right to left, so the two together
  // cancel: 5 becomes -5 with either one and stays 5 with both.
  EXPECT_EQ(R::oriented(5, R::Side::leading, false), 5);
  EXPECT_EQ(R::oriented(5, R::Side::trailing, false), -5);
  EXPECT_EQ(R::oriented(5, R::Side::leading, true), -5);
  EXPECT_EQ(R::oriented(5, R::Side::trailing, true), 5);

  // The share stays between 0 and 1: 300 of 200 gives 1 and -20 gives 0. Narrow widths must not
  // blow up the division, so 3 of 0.5 is still 1 and -3 of 0 is 0. A distance that is not a number
  // gives 0.
  struct Share {
    double distance, width, fraction;
  } shares[] = {{50, 200, 0.25}, {300, 200, 1}, {-20, 200, 0},       {0.5, 1, 0.5},
                {3, 0.5, 1},     {-3, 0, 0},    {kSwipeNaN, 200, 0}, {40, kSwipeNaN, 1}};
  for (const Share& s : shares)
    EXPECT_EQ(R::fraction(s.distance, s.width), s.fraction) << s.distance << " of " << s.width;

  // Position 1 is the leading side at rest and 0 the trailing one, so a quarter of the way lands
  // at 0.75 from leading and 0.25 from trailing.
  EXPECT_EQ(R::position(R::Side::leading, 0.25), 0.75);
  EXPECT_EQ(R::position(R::Side::trailing, 0.25), 0.25);

  // Speed is judged before distance. At 400 forward even no travel commits, and at 400 backward a
  // full width does not. In between, 35 of 100 is enough and 34.9 is not; the last two lines sit
  // just either side of the backward limit, at -400.1 and -399.
  EXPECT_TRUE(R::commits(0, 400, 100));
  EXPECT_FALSE(R::commits(100, -400, 100));
  EXPECT_TRUE(R::commits(35, 0, 100));
  EXPECT_FALSE(R::commits(34.9, 0, 100));
  EXPECT_FALSE(R::commits(90, -399.9 - 0.2, 100));
  EXPECT_TRUE(R::commits(35, -399, 100));
}

}  // namespace
}  // namespace MarvaneCommunity
