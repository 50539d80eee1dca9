/*
 * Pins down how SafariSteps::make turns one SafariFacts snapshot into the state of a setup
 * checklist: the head, the mark, the next step, the guide's next step and an optional look. The
 * tests start from allSet, a snapshot with every step done, change a few facts and call make again
 * through steps. The switch is judged first, then a report still awaited or a silence the watchdog
 * found, then the checklist itself. Several tests also pass a layer state through layerState,
 * which may lower it to degraded. Times are fixed offsets from kSafariStepsNow, so results at a
 * limit do not depend on the real clock.
 */
#include "lib/browsers/safari_steps.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MacBrowsers {
namespace {

using MacHealth::LayerState;
using platform::Date;
using Head = SafariSteps::Head;
using Look = SafariSteps::Look;
using Step = SafariSteps::Step;
using Mark = BoardMark;

// The snapshot's own time, given as facts.readAt. A test that moves another fact by whole seconds
// moves its age by exactly that much.
const Date kSafariStepsNow(1'750'000'000);

// Safari runs, the extension is switched on and was heard a minute ago, with access to every
// website and to private windows, and the test done: everything is set up.
SafariFacts allSet() {
  // Both the switch-on (86400 s ago) and Safari's start (3600 s ago) are older than the last
  // message (60 s ago), so no report is awaited. A test that shortens either one below 60 s would
  // change that result too.
  SafariFacts facts;
  facts.read = true;
  facts.enabled = true;
  facts.wasOn = true;
  facts.onSince = kSafariStepsNow.adding(-86400);
  facts.safariRunning = true;
  facts.safariSince = kSafariStepsNow.adding(-3600);
  facts.readAt = kSafariStepsNow;
  facts.status.lastSeen = kSafariStepsNow.adding(-60);
  facts.status.lastBeatAt = kSafariStepsNow.adding(-60);
  facts.status.lastPageAt = kSafariStepsNow.adding(-60);
  facts.status.allSites = true;
  facts.status.privateAllowed = true;
  facts.status.testPassedAt = kSafariStepsNow.adding(-3000);
  return facts;
}

// privateNeeded defaults to true, so a test that leaves it out also requires the private windows
// step.
SafariSteps steps(const SafariFacts& facts, bool privateNeeded = true) {
  return SafariSteps::make(facts, {.privateNeeded = privateNeeded});
}

// An open episode of the watchdog that began after the extension was last heard.
SafariWatchState silentWatch(SafariStage stage) {
  // The episode began 30 s ago and allSet was last heard 60 s ago, so combining the two gives
  // silence. A lastSeen less than 30 s old cancels it.
  return SafariWatchState{.checkedAt = kSafariStepsNow,
                          .episode = SafariEpisode{.since = kSafariStepsNow.adding(-30)},
                          .stage = stage};
}

// Unread facts must not look like a finding: no step, no look and no switch state, only checking.
TEST(SafariStepsMaking, UnreadFactsAreCheckingThroughout) {
  const auto unread = steps(SafariFacts::unread());
  EXPECT_EQ(unread.head, Head::checking);
  EXPECT_EQ(unread.mark, Mark::checking);
  EXPECT_FALSE(unread.look);
  EXPECT_FALSE(unread.next);
  EXPECT_FALSE(unread.guideNext);
  EXPECT_FALSE(unread.guideDone);
  EXPECT_FALSE(unread.switchedOn);

  // The read flag is not set here, yet notFound is. The next step already names the switch, but
  // head stays at checking and the guide offers nothing until the facts have been read.
  SafariFacts notFoundYet;
  notFoundYet.notFound = true;
  EXPECT_EQ(steps(notFoundYet).next, Step::switchOn);
  EXPECT_FALSE(steps(notFoundYet).guideNext);
  EXPECT_EQ(steps(notFoundYet).head, Head::checking);
}

TEST(SafariStepsMaking, AnExtensionSafariCannotFindIsToBeSwitchedOn) {
  auto facts = allSet();
  // The rest of the snapshot still says enabled and heard a minute ago; notFound outranks both, so
  // switchedOn is false.
  facts.notFound = true;
  const auto made = steps(facts);
  EXPECT_EQ(made.head, Head::notFound);
  EXPECT_EQ(made.mark, Mark::setUp);
  EXPECT_EQ(made.next, Step::switchOn);
  EXPECT_EQ(made.guideNext, Step::switchOn);
  EXPECT_FALSE(made.look);
  EXPECT_FALSE(made.switchedOn);
  EXPECT_FALSE(made.guideDone);
}

// One row for the switch. An empty enabled means Safari gave no answer, and heard then decides in
// its place.
struct SwitchCase {
  const char* name;
  std::optional<bool> enabled;
  bool heard;
  bool wasOn;
  bool switchedOn;
  Head head;
  Mark mark;
};

// A definite answer wins over having been heard: enabled false with a recent message is still off.
// wasOn separates a switch never turned on (off, setUp) from one turned off later (lost, off).
// While it is off, switchOn is the next step and no look is shown, even though the other facts are
// complete.
TEST(SafariStepsMaking, TheSwitchDecidesFirst) {
  const std::vector<SwitchCase> cases{
      {"not said, but heard", std::nullopt, true, false, true, Head::on, Mark::on},
      {"not said, never heard", std::nullopt, false, false, false, Head::off, Mark::setUp},
      {"off, though heard", false, true, false, false, Head::off, Mark::setUp},
      {"off after being on", false, true, true, false, Head::lost, Mark::off},
      {"on", true, true, true, true, Head::on, Mark::on},
  };
  for (const auto& c : cases) {
    auto facts = allSet();
    facts.enabled = c.enabled;
    facts.wasOn = c.wasOn;
    if (!c.heard) facts.status.lastSeen.reset();
    const auto made = steps(facts);
    EXPECT_EQ(made.switchedOn, c.switchedOn) << c.name;
    EXPECT_EQ(made.head, c.head) << c.name;
    EXPECT_EQ(made.mark, c.mark) << c.name;
    if (!c.switchedOn) {
      EXPECT_EQ(made.next, Step::switchOn) << c.name;
      EXPECT_FALSE(made.look) << c.name;
    }
  }
}

TEST(SafariStepsMaking, TheFirstReportIsAwaitedAfterASwitchOn) {
  // The wait counts from the later of the switch-on and Safari's start. Here the switch-on 100 s
  // ago is later than the start 3600 s ago, and the last message is older than both.
  auto facts = allSet();
  facts.onSince = kSafariStepsNow.adding(-100);
  // Clears lastBeatAt as well. Without a beat on record the wait ends after 300 s; with an old
  // beat it goes on, as the last part of this test shows.
  facts.status = SafariStatus{};
  facts.status.lastSeen = kSafariStepsNow.adding(-1000);  // before the switch-on
  facts.status.allSites = true;
  auto made = steps(facts);
  EXPECT_TRUE(made.awaitingReport);
  EXPECT_EQ(made.head, Head::checking);
  EXPECT_EQ(made.mark, Mark::checking);
  EXPECT_FALSE(made.look);

  facts.onSince = kSafariStepsNow.adding(-300);
  made = steps(facts);
  EXPECT_FALSE(made.awaitingReport) << "after 300 s the steps decide";
  EXPECT_EQ(made.next, Step::everyWebsite) << "an older status ticks nothing while Safari runs";
  EXPECT_EQ(made.head, Head::partly);
  EXPECT_EQ(made.mark, Mark::setUp);

  // Safari started later than the switch-on: its start counts.
  facts.safariSince = kSafariStepsNow.adding(-50);
  // The switch-on is 300 s old but Safari started 50 s ago, so the wait is counted from 50 s and
  // the report is awaited again.
  EXPECT_TRUE(steps(facts).awaitingReport);

  // A beat from before the switch-on keeps the report awaited however long ago that was.
  facts.safariSince = kSafariStepsNow.adding(-86400);
  facts.onSince = kSafariStepsNow.adding(-86000);
  facts.status.lastSeen = kSafariStepsNow.adding(-90000);
  facts.status.lastBeatAt = kSafariStepsNow.adding(-90000);
  EXPECT_TRUE(steps(facts).awaitingReport);
  facts.status.lastSeen = kSafariStepsNow.adding(-10);  // any message newer than the switch-on
  EXPECT_FALSE(steps(facts).awaitingReport);
}

TEST(SafariStepsMaking, AnOlderStatusTicksStepsOnlyWhileSafariIsKnownNotToRun) {
  auto facts = allSet();
  // The last message (2000 s ago) is older than the switch-on (1000 s ago). While Safari runs, a
  // current extension would have reported by now, so the old status proves nothing; with Safari
  // closed no newer one can be expected and the old one holds.
  facts.onSince = kSafariStepsNow.adding(-1000);
  facts.status.lastSeen = kSafariStepsNow.adding(-2000);
  facts.status.lastBeatAt.reset();
  facts.safariRunning = true;
  EXPECT_FALSE(steps(facts).isDone(Step::everyWebsite));
  facts.safariRunning = false;
  EXPECT_TRUE(steps(facts).isDone(Step::everyWebsite));
  EXPECT_TRUE(steps(facts).isDone(Step::privateWindows));
  // Not knowing whether Safari runs is treated like running: the old status ticks nothing.
  facts.safariRunning.reset();
  EXPECT_FALSE(steps(facts).isDone(Step::everyWebsite));
  EXPECT_TRUE(steps(facts).isDone(Step::test)) << "the test holds whenever it passed";
}

// One row for the checklist. next may name the test, whereas guideNext skips it, so the guide can
// be done with the test still open.
struct ChecklistCase {
  const char* name;
  bool allSites;
  bool page;
  bool privateSeen;
  bool tested;
  bool privateNeeded;
  std::optional<Step> next;
  std::optional<Step> guideNext;
  Head head;
  Mark mark;
};

// The website step needs both access to every website and a page seen. With a page but limited
// access the mark is needsLook; with no page yet it is setUp, since that step has never worked. A
// missing test leaves the mark on and only lowers the head to partly. Without privateNeeded,
// missing private access costs nothing.
TEST(SafariStepsMaking, TheChecklistInOrder) {
  const std::vector<ChecklistCase> cases{
      {"all set", true, true, true, true, true, {}, {}, Head::on, Mark::on},
      {"only the test left", true, true, true, false, true, Step::test, {}, Head::partly, Mark::on},
      {"private windows left", true, true, false, true, true, Step::privateWindows,
       Step::privateWindows, Head::partly, Mark::needsLook},
      {"private windows not needed", true, true, false, true, false, {}, {}, Head::on, Mark::on},
      {"some websites only", false, true, true, true, true, Step::everyWebsite, Step::everyWebsite,
       Head::partly, Mark::needsLook},
      {"no page yet", false, false, true, true, true, Step::everyWebsite, Step::everyWebsite,
       Head::partly, Mark::setUp},
  };
  for (const auto& c : cases) {
    auto facts = allSet();
    facts.status.allSites = c.allSites;
    if (!c.page) facts.status.lastPageAt.reset();
    facts.status.privateAllowed = c.privateSeen;
    if (!c.tested) facts.status.testPassedAt.reset();
    const auto made = steps(facts, c.privateNeeded);
    EXPECT_EQ(made.next, c.next) << c.name;
    EXPECT_EQ(made.guideNext, c.guideNext) << c.name;
    EXPECT_EQ(made.head, c.head) << c.name;
    EXPECT_EQ(made.mark, c.mark) << c.name;
    EXPECT_EQ(made.guideDone, !c.guideNext) << c.name;
    // Limited access is reported only once a page was seen. In the row with no page, allSites is
    // false too, yet someWebsitesOnly stays false.
    EXPECT_EQ(made.someWebsitesOnly, !c.allSites && c.page) << c.name;
    EXPECT_FALSE(made.look) << c.name;
  }
}

// With no message at all and no switch-on time, nothing is awaited: notHeardYet is set and the
// website step comes next, because enabled alone already ticks the switch.
TEST(SafariStepsMaking, SwitchedOnButNeverHeard) {
  auto facts = allSet();
  facts.status = SafariStatus{};
  facts.onSince.reset();
  const auto made = steps(facts);
  EXPECT_TRUE(made.notHeardYet);
  EXPECT_EQ(made.next, Step::everyWebsite);
  EXPECT_EQ(made.mark, Mark::setUp);
  EXPECT_FALSE(steps(allSet()).notHeardYet);
}

// Three stages need the user and each becomes the look of the same name, replacing every layer
// state, even lost and unknown, with degraded. The two stages in which something is still under
// way show checking and leave the layer state alone.
TEST(SafariStepsMaking, ASilentExtensionShowsTheWatchdogsStage) {
  const std::vector<std::pair<SafariStage, std::optional<Look>>> asking{
      {SafariStage::restart, Look::restart},
      {SafariStage::checkSettings, Look::checkSettings},
      {SafariStage::support, Look::support},
  };
  for (const auto& [stage, look] : asking) {
    auto facts = allSet();
    facts.watch = silentWatch(stage);
    const auto made = steps(facts);
    EXPECT_EQ(made.silence, stage);
    EXPECT_EQ(made.head, Head::silent);
    EXPECT_EQ(made.mark, Mark::needsLook);
    EXPECT_EQ(made.look, look);
    EXPECT_FALSE(made.guideDone) << "the guide is not done while Safari is silent";
    for (const auto& state : {LayerState::on(), LayerState::lost("x"), LayerState::unknown()}) {
      EXPECT_EQ(made.layerState(state), LayerState::degraded("safari_silent"));
    }
  }
  for (const auto stage : {SafariStage::reconnecting, SafariStage::restarted}) {
    auto facts = allSet();
    facts.watch = silentWatch(stage);
    const auto made = steps(facts);
    EXPECT_EQ(made.head, Head::checking);
    EXPECT_EQ(made.mark, Mark::checking);
    EXPECT_FALSE(made.look);
    EXPECT_EQ(made.layerState(LayerState::on()), LayerState::on());
  }
}

// Each part takes away one condition for silence: no message since the episode began, Safari known
// to run, and a stage from the watchdog. An unknown running state is not enough.
TEST(SafariStepsMaking, SilenceNeedsSafariRunningAndNoReportSinceTheEpisodeBegan) {
  auto facts = allSet();
  facts.watch = silentWatch(SafariStage::restart);
  facts.status.lastSeen = kSafariStepsNow.adding(-10);  // heard after the episode began
  EXPECT_FALSE(steps(facts).silence);
  EXPECT_EQ(steps(facts).head, Head::on);

  facts = allSet();
  facts.watch = silentWatch(SafariStage::restart);
  facts.safariRunning.reset();
  EXPECT_FALSE(steps(facts).silence);
  facts.safariRunning = true;
  facts.watch->stage.reset();
  EXPECT_FALSE(steps(facts).silence);
}

// These looks leave the checklist alone: the head stays on while the mark turns to needsLook.
// layerState replaces only an on state; one that is already lost or degraded keeps its own reason,
// since that is the more serious or more specific finding.
TEST(SafariStepsMaking, LooksBesideTheChecklist) {
  auto facts = allSet();
  facts.otherMarvane = true;
  auto made = steps(facts);
  EXPECT_EQ(made.look, Look::anotherMarvane);
  EXPECT_EQ(made.head, Head::on);
  EXPECT_EQ(made.mark, Mark::needsLook);
  EXPECT_EQ(made.layerState(LayerState::on()), LayerState::degraded("another_marvane"));
  EXPECT_EQ(made.layerState(LayerState::lost("safari_off")), LayerState::lost("safari_off"));

  facts = allSet();
  facts.watch = SafariWatchState{.checkedAt = kSafariStepsNow, .profiles = true};
  made = steps(facts);
  EXPECT_EQ(made.look, Look::profiles);
  EXPECT_EQ(made.layerState(LayerState::on()), LayerState::degraded("safari_profiles"));
  EXPECT_EQ(made.layerState(LayerState::degraded("some_websites")),
            LayerState::degraded("some_websites"));
  facts.safariRunning = false;
  EXPECT_FALSE(steps(facts).look) << "profiles only while Safari runs";

  // Only the test pending, with a look: the mark asks for a look.
  facts = allSet();
  facts.otherMarvane = true;
  facts.status.testPassedAt.reset();
  EXPECT_EQ(steps(facts).mark, Mark::needsLook);
  EXPECT_EQ(steps(facts).head, Head::partly);
}

// Raw values run from 0 to 3, and numbers outside that range give no step. The test step stays
// required when private windows are not.
TEST(SafariStepsMaking, StepsByRawValue) {
  EXPECT_EQ(SafariSteps::step(0), Step::switchOn);
  EXPECT_EQ(SafariSteps::step(3), Step::test);
  EXPECT_FALSE(SafariSteps::step(4));
  EXPECT_FALSE(SafariSteps::step(-1));
  EXPECT_TRUE(steps(allSet(), false).isRequired(Step::test));
  EXPECT_FALSE(steps(allSet(), false).isRequired(Step::privateWindows));
}

}  // namespace
}  // namespace MacBrowsers
