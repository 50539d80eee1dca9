/*
 * Tests the permission decisions as plain functions, without queues, files or processes. A probe's
 * exit status becomes an answer, the answers and the agent's own readings go into `finishCheck`,
 * and out come the states, the restart decision and the restart times that still count. Prompt
 * spacing and the merging of overlapping checks are covered separately. The current time is always
 * an argument, so the limits can be tested exactly.
 */
#include "agent/services/shell/permission_rules.hpp"

#include <gtest/gtest.h>

namespace MarvaneShell {
namespace {

using MacHealth::PermissionState;
using platform::Date;

const Date kCheckNow(1'800'000'000);

TEST(PermissionRulesTest, ProbeStatuses) {
  // Status 0 means granted and 1 means denied. Other endings give no answer, which must stay
  // distinct from a denial because the agent's own reading is then used instead.
  EXPECT_EQ(probeAnswer(0), true);
  EXPECT_EQ(probeAnswer(1), false);
  EXPECT_EQ(probeAnswer(2), std::nullopt);
  EXPECT_EQ(probeAnswer(std::nullopt), std::nullopt);  // a signal, a time-out, no start
}

TEST(PermissionRulesTest, AccessibilityStateTable) {
  struct Case {
    std::optional<bool> answer;
    bool own;
    bool guardRefused;
    PermissionState state;
  };
  // The child's answer wins when there is one: a denial gives `off` even if this process reads
  // trusted. `notWorking` needs a child that says granted, together with either a missing trust
  // here or a refused guard.
  const Case cases[] = {
      {std::nullopt, true, false, PermissionState::on},
      {std::nullopt, false, false, PermissionState::off},
      {true, true, false, PermissionState::on},
      {true, false, false, PermissionState::notWorking},
      {false, true, false, PermissionState::off},
      {false, false, false, PermissionState::off},
      // The guard was refused while the child and this process read trusted.
      {true, true, true, PermissionState::notWorking},
      // Without the child's word the refusal changes nothing.
      {std::nullopt, true, true, PermissionState::on},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.answer.has_value() << c.answer.value_or(false) << c.own << c.guardRefused);
    const auto out = finishCheck({.accessibilityAnswer = c.answer,
                                  .ownTrust = c.own,
                                  .guardRefused = c.guardRefused,
                                  .now = kCheckNow});
    EXPECT_EQ(out.accessibility, c.state);
  }
}

TEST(PermissionRulesTest, ScreenRecordingIsNeverNotWorking) {
  // For screen recording the child's answer is taken as it is, and a differing reading here is
  // ignored. Only when the child gives none, as in the last case, does `ownScreen` decide.
  EXPECT_EQ(
      finishCheck({.screenAnswer = true, .ownScreen = false, .now = kCheckNow}).screenRecording,
      PermissionState::on);
  EXPECT_EQ(
      finishCheck({.screenAnswer = false, .ownScreen = true, .now = kCheckNow}).screenRecording,
      PermissionState::off);
  EXPECT_EQ(finishCheck({.ownScreen = true, .now = kCheckNow}).screenRecording,
            PermissionState::on);
}

TEST(PermissionRulesTest, ANotWorkingGrantRenewsWithinItsBudget) {
  const CheckFacts notWorking{.accessibilityAnswer = true, .ownTrust = false, .now = kCheckNow};
  EXPECT_TRUE(finishCheck(notWorking).restart);

  CheckFacts threeRecent = notWorking;
  // Restarts 500, 300 and 100 seconds ago all fall within ten minutes, so a fourth is refused.
  threeRecent.restarts = {kCheckNow.adding(-500), kCheckNow.adding(-300), kCheckNow.adding(-100)};
  EXPECT_FALSE(finishCheck(threeRecent).restart);

  CheckFacts oldOnes = notWorking;
  // Of the ages 3000, 700 and 100 seconds only the last is under 600, so one restart counts and
  // another is allowed. `recentRestarts` drops the two old entries, which keeps the stored list
  // from growing.
  oldOnes.restarts = {kCheckNow.adding(-3000), kCheckNow.adding(-700), kCheckNow.adding(-100)};
  const auto out = finishCheck(oldOnes);
  EXPECT_TRUE(out.restart);
  EXPECT_EQ(out.recentRestarts, std::vector<Date>{kCheckNow.adding(-100)});
  // The new restart is appended to the trimmed list, giving the two dates that the next check will
  // count.
  EXPECT_EQ(restartsAfterRenewal(out.recentRestarts, kCheckNow),
            (std::vector<Date>{kCheckNow.adding(-100), kCheckNow}));
}

TEST(PermissionRulesTest, PromptsOnlyWhenOffAndSpaced) {
  // A distant past date stands for never having prompted, so spacing can't be what refuses the
  // next three cases.
  EXPECT_TRUE(shouldPrompt(true, PermissionState::off, Date::distantPast(), kCheckNow));
  EXPECT_FALSE(shouldPrompt(false, PermissionState::off, Date::distantPast(), kCheckNow));
  EXPECT_FALSE(shouldPrompt(true, PermissionState::on, Date::distantPast(), kCheckNow));
  EXPECT_FALSE(shouldPrompt(true, PermissionState::notWorking, Date::distantPast(), kCheckNow));
  EXPECT_FALSE(shouldPrompt(true, PermissionState::off, kCheckNow.adding(-5), kCheckNow));
  // Exactly ten seconds is already enough; the limit includes its edge.
  EXPECT_TRUE(shouldPrompt(true, PermissionState::off, kCheckNow.adding(-10), kCheckNow));
}

TEST(PermissionRulesTest, TenAsksDuringACheckMakeOneMore) {
  CheckFlight flight;
  // A true result tells the caller to start a check. The following asks return false but are
  // remembered as one.
  EXPECT_TRUE(flight.ask());
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(flight.ask());
  // True here means that one more check has to run, so the flight is still `checking()` and a new
  // ask can't start a parallel one. The second `finished()` finds nothing waiting and ends the
  // flight.
  EXPECT_TRUE(flight.finished());
  EXPECT_TRUE(flight.checking());
  EXPECT_FALSE(flight.finished());
  EXPECT_FALSE(flight.checking());
}

// The status must be non-zero so that the exit counts as a failure, and it must also differ from
// 1, or a probe ending with it would be read as a denial.
TEST(PermissionRulesTest, TheRestartStatusIsAFailureButNoProbeAnswer) {
  EXPECT_NE(kRestartExitStatus, 0);
  EXPECT_EQ(probeAnswer(kRestartExitStatus), std::nullopt);
}

}  // namespace
}  // namespace MarvaneShell
