// The rules composed as the engine composes them for one look, over a short script of looks:
// plan, score, agree, confirm with the second model, judge, cadence.
#include <gtest/gtest.h>

#include "agent/services/shield/region_plan.hpp"
#include "agent/services/shield/screen_print.hpp"
#include "agent/services/shield/shield_cadence.hpp"
#include "agent/services/shield/shield_guards.hpp"
#include "agent/services/shield/shield_judge.hpp"

namespace MacAIShield {
namespace {

using Outcome = ShieldCadence::Outcome;

struct Rules {
  RegionPlan plan{};
  ShieldScoring scoring = *ShieldScoring::make({{"porn", 0.6f}}, 0.95f);
  ShieldJudge judge{};
  ShieldCadence cadence{};
  ShieldHold hold{};

  // One look at a display with one window; `score` is what every region of the window reads and
  // `second` what the second model says of it.
  ShieldJudge::Verdict look(float score, float second, Moment now) {
    const std::vector<ShieldWindow> windows = {{42, {100, 100, 400, 300}}};
    const auto regions = plan.plan(1, windows, {}, {0, 0, 800, 600}, 224);
    std::vector<std::pair<ShieldRegion, ShieldScoring::Level>> scored;
    for (const ShieldRegion& region : regions) {
      const float s = region.target.isDisplay() ? 0.0f : score;
      scored.emplace_back(region, scoring.level({{"porn", s}}));
    }
    std::vector<ShieldTarget> coveredNow;
    for (const auto& [target, count] : judge.covered) coveredNow.push_back(target);
    const auto held = hold.held(coveredNow, now);
    auto levels = ShieldAgreement::levels(scored, 3, held);
    TargetScores scores;
    for (const auto& [target, level] : levels) {
      if (level != ShieldScoring::Level::clean) scores[target].push_back(second);
    }
    hold.note(scores, now, 0.7f);
    levels = ShieldVerification::confirm(levels, scores, held, 0.7f);
    const std::set<ShieldTarget> seen = {ShieldTarget::display(1), ShieldTarget::window(42)};
    auto verdict = judge.step(levels, seen, seen, now);
    cadence.note(true, verdict.outcome, now);
    return verdict;
  }
};

TEST(ScriptedLookTest, ALikelyWindowConfirmedByTheSecondModelIsCoveredThenLifted) {
  Rules rules;
  const ShieldTarget w = ShieldTarget::window(42);
  struct Step {
    Moment at;
    float score, second;
    std::vector<ShieldJudge::Action> actions;
    Outcome outcome;
    double gap;
  };
  const Step script[] = {
      {0, 0.7f, 0.2f, {}, Outcome::clean, 2},     // the second model disagrees
      {1, 0.7f, 0.9f, {}, Outcome::likely, 0.4},  // waits for confirmation
      {1.4, 0.7f, 0.9f, {ShieldJudge::Action::cover(w)}, Outcome::hit, 1},
      {2.4, 0.1f, 0.0f, {}, Outcome::clean, 1},  // one clean look, alert
      {4.4, 0.1f, 0.0f, {ShieldJudge::Action::lift(w)}, Outcome::clean, 1},
  };
  for (const Step& step : script) {
    const auto verdict = rules.look(step.score, step.second, step.at);
    EXPECT_EQ(verdict.actions, step.actions) << step.at;
    EXPECT_EQ(verdict.outcome, step.outcome) << step.at;
    EXPECT_DOUBLE_EQ(rules.cadence.nextGap(ShieldCadence::FrontKind::other, false, step.at),
                     step.gap)
        << step.at;
  }
}

}  // namespace
}  // namespace MacAIShield
