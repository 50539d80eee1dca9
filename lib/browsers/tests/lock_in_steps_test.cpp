/*
 * Checks the two setup steps, install and then reopen, and the rule that picks which running
 * browsers have to be reopened. The steps are made from an optional read-back result and a list of
 * browsers needing a restart. That list may name a browser several times, as the restart rule
 * returns one entry for each qualifying instance, and making the steps sorts it and drops repeats.
 * A further check combines the read-back and the steps to tell whether the lock-in can be
 * expected.
 */
#include "lib/browsers/lock_in_steps.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "lib/browsers/lock_in_restart.hpp"

namespace MacBrowsers {
namespace {

using LockInReadBack::Result;
using StepsReadBackState = LockInReadBack::State;
using LockInStepsKind = StepsReadBackState::Kind;
using Step = LockInSteps::Step;

constexpr auto lockInStepsChrome = LockedBrowser::chrome;
constexpr auto lockInStepsEdge = LockedBrowser::edge;
constexpr auto lockInStepsBrave = LockedBrowser::brave;
constexpr auto lockInStepsFirefox = LockedBrowser::firefox;

// Browsers stay empty and the version is a fixed 3 even where the state says 2, so the cases
// differ by their state alone.
Result result(StepsReadBackState state) { return Result{std::move(state), {}, 3}; }

TEST(LockInSteps, FromTheReadBackAndTheBrowsersToReopen) {
  struct Case {
    const char* name;
    std::optional<Result> lockIn;
    std::vector<LockedBrowser> needsRestart;
    LockInSteps steps;
    std::optional<Step> current;
  };
  // Only the installed kind completes the first step; outdated, other choice, partial and no
  // read-back leave install as the current one. The reopen list is kept even then: Firefox and
  // Brave come out as Brave and Firefox while install is still current. Edge, Chrome, Edge becomes
  // Chrome, Edge.
  const std::vector<Case> cases{
      {"not read", std::nullopt, {}, {false, {}}, Step::install},
      {"installed, reopen in the board's order once each",
       result(StepsReadBackState{LockInStepsKind::installed}),
       {lockInStepsEdge, lockInStepsChrome, lockInStepsEdge},
       {true, {lockInStepsChrome, lockInStepsEdge}},
       Step::reopen},
      {"installed, nothing to reopen",
       result(StepsReadBackState{LockInStepsKind::installed}),
       {},
       {true, {}},
       std::nullopt},
      {"outdated is not installed",
       result(StepsReadBackState{.kind = LockInStepsKind::outdated, .installed = 2}),
       {},
       {false, {}},
       Step::install},
      {"the other choice is not installed",
       result(StepsReadBackState{.kind = LockInStepsKind::otherChoice, .privateWindowsOff = false}),
       {lockInStepsFirefox, lockInStepsBrave},
       {false, {lockInStepsBrave, lockInStepsFirefox}},
       Step::install},
      {"partial",
       result(StepsReadBackState{.kind = LockInStepsKind::partial, .missing = {lockInStepsEdge}}),
       {},
       {false, {}},
       Step::install},
  };
  for (const auto& c : cases) {
    const auto steps = LockInSteps::make(c.lockIn, c.needsRestart);
    EXPECT_EQ(steps, c.steps) << c.name;
    EXPECT_EQ(steps.current(), c.current) << c.name;
    // No current step and all done have to mean the same thing, so current() is empty exactly when
    // both steps are done.
    EXPECT_EQ(steps.allDone(), !c.current) << c.name;
    EXPECT_EQ(steps.isDone(Step::install), c.steps.installed) << c.name;
    EXPECT_EQ(steps.isDone(Step::reopen), c.steps.installed && c.steps.toReopen.empty()) << c.name;
  }
}

TEST(LockInSteps, ReopeningIsNeverDoneBeforeTheInstall) {
  // Nothing is waiting to be reopened, yet the step stays undone, because an empty list says
  // nothing until the profile is in place.
  const LockInSteps steps{false, {}};
  EXPECT_FALSE(steps.isDone(Step::reopen));
  EXPECT_FALSE(steps.allDone());
}

TEST(LockInSteps, ReadyToExpectLooksAtPresenceNotAtInstalled) {
  const auto outdated =
      result(StepsReadBackState{.kind = LockInStepsKind::outdated, .installed = 2});
  const auto steps = LockInSteps::make(outdated, {});
  EXPECT_FALSE(steps.installed);
  // An outdated profile is present, which is enough here although the install step is not done.
  // The same input with true as the last argument gives false.
  EXPECT_TRUE(LockInSteps::readyToExpect(outdated, steps, false));
  EXPECT_FALSE(LockInSteps::readyToExpect(outdated, steps, true));
  // A single browser still to be reopened holds it back, even though the profile is present.
  EXPECT_FALSE(
      LockInSteps::readyToExpect(outdated, LockInSteps{false, {lockInStepsChrome}}, false));
  EXPECT_FALSE(LockInSteps::readyToExpect(std::nullopt, LockInSteps{}, false));
  // A partial read-back does not count as present, and neither does the absent one above, so empty
  // steps do not help.
  EXPECT_FALSE(LockInSteps::readyToExpect(
      result(StepsReadBackState{.kind = LockInStepsKind::partial, .missing = {lockInStepsEdge}}),
      LockInSteps{}, false));
  const auto installed = result(StepsReadBackState{LockInStepsKind::installed});
  EXPECT_FALSE(LockInSteps::readyToExpect(installed, LockInSteps::make(installed, {}), true));
}

TEST(LockInSteps, RawValues) {
  // The raw values follow the order of allSteps. A number outside 0 and 1 gives nullopt, so
  // callers have to handle an unknown step.
  EXPECT_EQ(LockInSteps::step(0), Step::install);
  EXPECT_EQ(LockInSteps::step(1), Step::reopen);
  EXPECT_EQ(LockInSteps::step(2), std::nullopt);
  EXPECT_EQ(LockInSteps::step(-1), std::nullopt);
  EXPECT_EQ(LockInSteps::allSteps, (std::array<Step, 2>{Step::install, Step::reopen}));
}

TEST(LockInRestart, BrowsersStartedBeforeTheirPoliciesCameIntoForce) {
  // 36'000 is 10 times 3600, and the policies come into force 300 later, at 36'300.
  const platform::Date tenOClock(36'000);
  const platform::Date applied = tenOClock.adding(300);
  // Edge is left out on purpose of the case below: a browser without an applied time is not asked
  // to restart, however early it was launched.
  const std::map<LockedBrowser, platform::Date> appliedAt{{lockInStepsChrome, applied},
                                                          {lockInStepsFirefox, applied}};
  struct Case {
    const char* name;
    std::vector<LockInRestart::Running> running;
    std::vector<LockedBrowser> expected;
  };
  // A launch has to be strictly before the applied time: 36'000 qualifies, 36'300 and 36'301 do
  // not. An unknown launch time counts as before. In the last case the first three instances
  // qualify and the fourth, launched at 36'300, does not; the result keeps input order and repeats
  // Firefox.
  const std::vector<Case> cases{
      {"launched before", {{lockInStepsChrome, tenOClock}}, {lockInStepsChrome}},
      {"launched at the applied time", {{lockInStepsChrome, applied}}, {}},
      {"launched after", {{lockInStepsChrome, applied.adding(1)}}, {}},
      {"launch time unknown", {{lockInStepsChrome, std::nullopt}}, {lockInStepsChrome}},
      {"no applied time for the browser", {{lockInStepsEdge, tenOClock}}, {}},
      {"each qualifying instance, in order",
       {{lockInStepsFirefox, tenOClock},
        {lockInStepsChrome, std::nullopt},
        {lockInStepsFirefox, std::nullopt},
        {lockInStepsChrome, applied}},
       {lockInStepsFirefox, lockInStepsChrome, lockInStepsFirefox}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LockInRestart::needed(c.running, appliedAt), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace MacBrowsers
