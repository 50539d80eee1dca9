/*
 * Drives the judge through made-up levels and times and checks which covers and lifts it asks for.
 * A step takes the levels seen, the targets present, the targets looked at and the time. The judge
 * carries its state from step to step, so each test starts a new one and the order of the looks is
 * part of the case.
 */
#include <gtest/gtest.h>

#include "agent/services/shield/shield_judge.hpp"

namespace MacAIShield {
namespace {

using Level = ShieldScoring::Level;
using Outcome = ShieldCadence::Outcome;
using Action = ShieldJudge::Action;

const ShieldTarget w = ShieldTarget::window(3);

// Window 3 is always present here; with lookedAt false its level must not count, whatever is
// passed.
ShieldJudge::Verdict look(ShieldJudge& judge, Level level, Moment now, bool lookedAt = true) {
  return judge.step({{w, level}}, {w},
                    lookedAt ? std::set<ShieldTarget>{w} : std::set<ShieldTarget>{}, now);
}

TEST(ShieldJudgeTest, ASecondLikelyLookInTimeCovers) {
  struct Row {
    double second;
    std::vector<Action> actions;
    Outcome outcome;
  };
  const Row rows[] = {{2.9, {Action::cover(w)}, Outcome::hit}, {3.1, {}, Outcome::likely}};
  for (const Row& row : rows) {
    ShieldJudge judge{};
    const auto first = look(judge, Level::likely, 100);
    EXPECT_TRUE(first.actions.empty());
    EXPECT_EQ(first.outcome, Outcome::likely);
    // At 3.1 seconds the first look is too old to confirm anything, and the second counts as a new
    // first one.
    const auto second = look(judge, Level::likely, 100 + row.second);
    EXPECT_EQ(second.actions, row.actions) << row.second;
    EXPECT_EQ(second.outcome, row.outcome);
  }
}

TEST(ShieldJudgeTest, StrongCoversAtOnceAndDisplaysNever) {
  ShieldJudge judge{};
  EXPECT_EQ(look(judge, Level::strong, 0).actions, std::vector<Action>{Action::cover(w)});
  const auto again = look(judge, Level::likely, 1);
  EXPECT_TRUE(again.actions.empty());
  EXPECT_EQ(again.outcome, Outcome::hit);
  EXPECT_EQ(judge.covered[w], 0);

  ShieldJudge displays{};
  const ShieldTarget d = ShieldTarget::display(1);
  const auto verdict = displays.step({{d, Level::strong}}, {d}, {d}, 0);
  EXPECT_TRUE(verdict.actions.empty());
  EXPECT_EQ(verdict.outcome, Outcome::clean);
  // The same window twice in a look counts at its highest.
  ShieldJudge twice{};
  EXPECT_EQ(twice.step({{w, Level::likely}, {w, Level::strong}}, {w}, {w}, 0).actions.size(), 1u);
}

TEST(ShieldJudgeTest, LiftingNeedsCleanLooksAndQuiet) {
  struct Row {
    double every;
    double liftedAt;
  };
  for (const Row& row : {Row{1, 3}, Row{5, 10}}) {
    ShieldJudge judge{};
    look(judge, Level::strong, 0);
    double liftedAt = -1;
    // Lifting needs both two clean looks and 3 seconds since the strong one. With a look every
    // second the count is reached at 2 but the quiet only at 3; with one every 5 seconds the quiet
    // is there at 5 but the second look comes at 10.
    for (double t = row.every; t <= 20 && liftedAt < 0; t += row.every) {
      if (!look(judge, Level::clean, t).actions.empty()) liftedAt = t;
    }
    EXPECT_DOUBLE_EQ(liftedAt, row.liftedAt) << row.every;
  }
  ShieldJudge early{};
  look(early, Level::strong, 0);
  look(early, Level::clean, 1);
  EXPECT_TRUE(look(early, Level::clean, 2.9).actions.empty());
  // Not looked at: the count stays.
  look(early, Level::clean, 10, false);
  EXPECT_EQ(early.covered[w], 2);
}

TEST(ShieldJudgeTest, ARelapseDoublesTheHold) {
  ShieldJudge judge{};
  look(judge, Level::strong, 0);
  look(judge, Level::clean, 1.5);
  ASSERT_EQ(look(judge, Level::clean, 3).actions, std::vector<Action>{Action::lift(w)});
  // Covered again 7 seconds after the lift, the window gets a hold of 2, which stretches the quiet
  // needed from 3 to 6 seconds: from 10 to 16.
  look(judge, Level::strong, 10);
  EXPECT_DOUBLE_EQ(judge.hold[w], 2);
  look(judge, Level::clean, 11);
  EXPECT_TRUE(look(judge, Level::clean, 15.9).actions.empty());
  EXPECT_EQ(look(judge, Level::clean, 16).actions, std::vector<Action>{Action::lift(w)});
}

TEST(ShieldJudgeTest, AnAbsentCoveredWindowIsLiftedAfterTheAwayLimit) {
  ShieldJudge judge{};
  look(judge, Level::strong, 0);
  EXPECT_TRUE(judge.step({}, {}, {}, 10).actions.empty());
  // The 600 seconds run from the first step without the window, at 10, and not from the last look
  // at 0; otherwise 609 would already lift it.
  EXPECT_TRUE(judge.step({}, {}, {}, 609).actions.empty());
  EXPECT_EQ(judge.step({}, {}, {}, 610).actions, std::vector<Action>{Action::lift(w)});
  EXPECT_FALSE(judge.lifted.contains(w));
}

TEST(ShieldJudgeTest, AForgottenCoverIsDecidedAnew) {
  ShieldJudge judge{};
  look(judge, Level::strong, 0);
  judge.forget(w);
  // Without forget the window would still count as covered, and no second cover would be asked
  // for.
  EXPECT_EQ(look(judge, Level::strong, 1).actions, std::vector<Action>{Action::cover(w)});
}

TEST(ShieldJudgeTest, LiftAllGoesInTextOrder) {
  ShieldJudge judge{};
  const ShieldTarget w12 = ShieldTarget::window(12);
  judge.step({{w, Level::strong}, {w12, Level::strong}}, {w, w12}, {w, w12}, 0);
  // Compared as text, 12 comes before 3. The call also empties the judge, so a second one has
  // nothing left to lift.
  EXPECT_EQ(judge.liftAll(), (std::vector<Action>{Action::lift(w12), Action::lift(w)}));
  EXPECT_TRUE(judge.liftAll().empty());
  EXPECT_TRUE(judge.hold.empty());
}

}  // namespace
}  // namespace MacAIShield
