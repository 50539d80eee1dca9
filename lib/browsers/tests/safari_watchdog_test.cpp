/*
 * Checks the watchdog that notices when an extension in a running, used Safari has gone quiet.
 * SafariFront records when Safari was in front, SafariSilence judges the quiet from it, and
 * SafariWatchdog::step opens, advances and closes an episode. Each step reads the inputs, updates
 * a SafariWatchState that the next step starts from, and returns the actions to take. The state
 * and the answer about the switch are also stored as JSON, so the tests cover reading damaged
 * values. Steps have to be given in time order, with the state carried along, for the stages to
 * follow one another.
 */
#include "lib/browsers/safari_watchdog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/json.hpp"

namespace MacBrowsers {
namespace {

namespace json = platform::json;
using platform::Date;
using Action = SafariWatchdog::Action;
using Actions = std::vector<Action>;

// Whole seconds, so the JSON tests can write it in milliseconds by adding three zeros.
const Date kStart(1'750'000'000);

// Lets a test name moments as seconds from kStart; negative values lie before it.
Date at(double seconds) { return kStart.adding(seconds); }

// ---- Safari in front ----------------------------------------------------------------------------

TEST(SafariFrontRecord, KeepsTheFirstStartAndClosesRunsIntoStretches) {
  SafariFront front;
  front.set(true, at(0));
  // Safari is already in front, so a second true must not move the start, or the first 50 s would
  // be lost.
  front.set(true, at(50));
  EXPECT_EQ(front.since, at(0));
  front.set(false, at(100));
  EXPECT_FALSE(front.since);
  ASSERT_EQ(front.stretches.size(), 1u);
  EXPECT_EQ(front.stretches[0], (SafariFront::Stretch{at(0), at(100)}));

  // A run of no length, or one ending before it began, leaves no stretch.
  front.set(true, at(200));
  front.set(false, at(200));
  front.set(true, at(300));
  front.set(false, at(290));
  EXPECT_EQ(front.stretches.size(), 1u);
  EXPECT_FALSE(front.since);
}

// Each call to set prunes, whatever its flag. A stretch goes once its end is more than 7200 s old:
// the one that ended at 100 survives at 7300 and is gone at 7300.5.
TEST(SafariFrontRecord, ForgetsStretchesThatEndedMoreThanTwoHoursAgo) {
  SafariFront front;
  front.set(true, at(0));
  front.set(false, at(100));
  front.set(true, at(200));
  front.set(false, at(300));
  front.set(false, at(7300));  // nothing running: only prunes
  EXPECT_EQ(front.stretches.size(), 2u) << "the one that ended exactly 7200 s ago stays";
  front.set(false, at(7300.5));
  ASSERT_EQ(front.stretches.size(), 1u);
  EXPECT_EQ(front.stretches[0].start, at(200));
  // The second stretch ended at 300, which is 7200.5 s earlier, so starting a new run drops it
  // too.
  front.set(true, at(7500.5));
  EXPECT_TRUE(front.stretches.empty());
}

// Each stretch is clipped to the window and the parts are added. From 0 to 500 that is 100 s of
// the closed stretch plus 100 s of the running one; from 50 it is 50 + 100. A window that ends
// before it starts gives 0 instead of a negative number.
TEST(SafariFrontRecord, CountsFrontSecondsInsideTheWindow) {
  SafariFront front;
  front.set(true, at(0));
  front.set(false, at(100));
  front.set(true, at(400));
  EXPECT_EQ(front.seconds(at(0), at(500)), 200);
  EXPECT_EQ(front.seconds(at(50), at(500)), 150);
  EXPECT_EQ(front.seconds(at(150), at(500)), 100) << "the first stretch ended before the window";
  EXPECT_EQ(front.seconds(at(0), at(450)), 150) << "the running stretch counts up to now";
  EXPECT_EQ(front.seconds(at(600), at(500)), 0);
  EXPECT_EQ(SafariFront{}.seconds(at(0), at(500)), 0);
  EXPECT_EQ(front.since, at(400)) << "counting changes nothing";
}

// ---- silence ------------------------------------------------------------------------------------

struct SilenceCase {
  const char* name;
  double runningFor;               // seconds Safari has run before now; negative: not running
  std::optional<double> quietFor;  // seconds since the extension was heard; none: never
  bool beat;
  double frontFor;  // seconds in front just before now
  bool silent;
};

// Four conditions must hold together: Safari has run for 300 s, the extension has been quiet for
// 300 s, it beat at least once, and Safari was in front for 180 s. Each limit includes its exact
// value. Each row expected false breaks one condition and meets the others, so a failure points at
// that condition. An extension that beat but has no lastSeen counts as quiet.
TEST(SafariSilenceTest, NeedsARunningUsedSafariAndAnExtensionThatOnceBeatAndThenFellQuiet) {
  const std::vector<SilenceCase> cases{
      {"silent", 1000, 400, true, 400, true},
      {"Safari not running", -1, 400, true, 400, false},
      {"running 299 s", 299, 400, true, 299, false},
      {"running 300 s", 300, 400, true, 300, true},
      {"heard 299 s ago", 1000, 299, true, 400, false},
      {"heard exactly 300 s ago", 1000, 300, true, 400, true},
      {"never beat", 1000, 400, false, 400, false},
      {"never heard at all, but beat", 1000, std::nullopt, true, 400, true},
      {"in front 179.9 s", 1000, 400, true, 179.9, false},
      {"in front exactly 180 s", 1000, 400, true, 180, true},
  };
  const Date now = at(10000);
  for (const auto& c : cases) {
    SafariStatus status;
    if (c.quietFor) status.lastSeen = now.adding(-*c.quietFor);
    if (c.beat) status.lastBeatAt = now.adding(-5000);
    SafariFront front;
    front.set(true, now.adding(-c.frontFor));
    // A negative runningFor becomes an empty run start, which is how isSilent is told that Safari
    // is not running.
    const auto running = c.runningFor < 0 ? std::nullopt : std::optional(now.adding(-c.runningFor));
    EXPECT_EQ(SafariSilence::isSilent(status, running, front, now), c.silent) << c.name;
  }
}

// Running for 2000 s, quiet for 400 s and with a beat on record, the case fails on front time
// alone. Counting begins at -400, the later of the run start and lastSeen, so the stretch from
// -1000 to -300 adds 100 s, short of 180.
TEST(SafariSilenceTest, FrontTimeCountsOnlyAfterTheLaterOfRunStartAndLastHeard) {
  const Date now = at(10000);
  SafariStatus status;
  status.lastBeatAt = now.adding(-5000);
  status.lastSeen = now.adding(-400);
  SafariFront front;
  front.set(true, now.adding(-1000));
  front.set(false, now.adding(-300));  // 700 s in front, only 100 of them after lastSeen
  EXPECT_FALSE(SafariSilence::isSilent(status, now.adding(-2000), front, now));
}

// ---- stages, state and answer files -------------------------------------------------------------

TEST(SafariStageWords, AreTheFiveExactWords) {
  // These words are written to the state file, so renaming one would make stored stages
  // unreadable. Matching is case-sensitive.
  EXPECT_EQ(platform::rawValue(SafariStage::checkSettings), "checkSettings");
  EXPECT_EQ(platform::fromRawValue<SafariStage>("support"), SafariStage::support);
  EXPECT_FALSE(platform::fromRawValue<SafariStage>("Support"));
  // asks is true for the stages that want something from the user, and false while a registration
  // or a restart is still given time to work.
  EXPECT_FALSE(asks(SafariStage::reconnecting));
  EXPECT_TRUE(asks(SafariStage::restart));
  EXPECT_FALSE(asks(SafariStage::restarted));
  EXPECT_TRUE(asks(SafariStage::checkSettings));
  EXPECT_TRUE(asks(SafariStage::support));
}

// The stage follows from the episode's marks and the time alone. Without a registration it is
// restart at once; a registration buys 180 s of reconnecting. A restart mark takes over from
// there: restarted for 300 s, then checkSettings, then support at 900 s. With the restart at 10
// the changes fall at 310 and 910.
TEST(SafariEpisodeStage, FollowsRegistrationAndRestartMarks) {
  const SafariEpisode plain{.since = at(0)};
  EXPECT_EQ(plain.stage(at(10)), SafariStage::restart);
  const SafariEpisode registered{.since = at(0), .registeredAt = at(0)};
  EXPECT_EQ(registered.stage(at(179)), SafariStage::reconnecting);
  EXPECT_EQ(registered.stage(at(180)), SafariStage::restart);
  const SafariEpisode restarted{.since = at(0), .registeredAt = at(0), .restartedAt = at(10)};
  EXPECT_EQ(restarted.stage(at(309)), SafariStage::restarted);
  EXPECT_EQ(restarted.stage(at(310)), SafariStage::checkSettings);
  EXPECT_EQ(restarted.stage(at(909)), SafariStage::checkSettings);
  EXPECT_EQ(restarted.stage(at(910)), SafariStage::support);
}

// Absent optionals are left out of the text, while profiles is always written. Dates are whole
// milliseconds, so at(5) becomes 1750000005000, and keys come out in alphabetical order, which the
// exact comparison relies on.
TEST(SafariWatchFile, WritesOnlyWhatIsPresentAndReadsItBack) {
  EXPECT_EQ(platform::toString(json::encode(SafariWatchState{})), R"({"profiles":false})");
  const SafariWatchState state{.checkedAt = at(5),
                               .episode = SafariEpisode{.since = at(1), .registeredAt = at(2)},
                               .stage = SafariStage::reconnecting,
                               .profiles = true,
                               .build = "812",
                               .notifiedAt = at(-100)};
  const auto text = platform::toString(json::encode(state));
  EXPECT_EQ(text,
            R"({"build":"812","checkedAt":1750000005000,"episode":{"registeredAt":1750000002000,)"
            R"("since":1750000001000},"notifiedAt":1749999900000,"profiles":true,)"
            R"("stage":"reconnecting"})");
  EXPECT_EQ(json::decode<SafariWatchState>(platform::toBytes(text)), state);
}

// The episode lacks its since and the stage is an unknown word, so both are dropped while the
// build and the notice time survive. Keeping notifiedAt matters because it holds back repeated
// notices. The 2000 ms in the file are read as Date(2).
TEST(SafariWatchFile, DropsAnUnreadableEpisodeOrStageButNotTheRest) {
  const auto read = [](const std::string& text) {
    return json::decode<SafariWatchState>(platform::toBytes(text));
  };
  const auto kept = read(R"({"checkedAt":1000,"episode":{"registeredAt":5},"stage":"asleep",)"
                         R"("build":"7","notifiedAt":2000})");
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->episode);
  EXPECT_FALSE(kept->stage);
  EXPECT_FALSE(kept->profiles);
  EXPECT_EQ(kept->build, "7");
  EXPECT_EQ(kept->notifiedAt, Date(2));
  const auto wrongStageType = read(R"({"stage":3,"episode":"x"})");
  ASSERT_TRUE(wrongStageType);
  EXPECT_FALSE(wrongStageType->stage);

  // For these other keys a value of the wrong type rejects the whole state, as does text that is
  // not a JSON object.
  for (const std::string text : {R"({"checkedAt":"now"})", R"({"profiles":1})", R"({"build":812})",
                                 R"({"notifiedAt":true})", R"([])", "nonsense"}) {
    EXPECT_FALSE(read(text)) << text;
  }
}

// A state counts for 180 s after its check. One up to 60 s ahead of the clock is accepted too,
// which allows for small clock corrections, and a state never checked is never current.
TEST(SafariWatchFile, CurrentOnlyWhileFresh) {
  const SafariWatchState state{.checkedAt = at(0)};
  EXPECT_TRUE(state.current(at(180)));
  EXPECT_FALSE(state.current(at(180.5)));
  EXPECT_TRUE(state.current(at(-60)));
  EXPECT_FALSE(state.current(at(-60.5))) << "checked further ahead of the clock than a minute";
  EXPECT_FALSE(SafariWatchState{}.current(at(0)));
}

// An answer of off holds for 600 s, with the same 60 s allowance for a time ahead of the clock.
// The flag must be a real boolean: 0 does not pass for false. An answer of on never says off,
// however fresh.
TEST(SafariAnswerFile, BothKeysAreRequiredAndOnlyAFreshOffCounts) {
  const auto read = [](const std::string& text) {
    return json::decode<SafariAnswer>(platform::toBytes(text));
  };
  EXPECT_EQ(read(R"({"enabled":false,"at":1750000000000})"), (SafariAnswer{false, kStart}));
  EXPECT_FALSE(read(R"({"enabled":false})"));
  EXPECT_FALSE(read(R"({"enabled":0,"at":1750000000000})"));

  const SafariAnswer off{false, kStart};
  EXPECT_TRUE(off.saysOff(at(600)));
  EXPECT_FALSE(off.saysOff(at(601)));
  EXPECT_TRUE(off.saysOff(at(-60)));
  EXPECT_FALSE(off.saysOff(at(-61)));
  EXPECT_FALSE((SafariAnswer{true, kStart}).saysOff(kStart));
}

// ---- the watchdog over time ---------------------------------------------------------------------

// Safari launched 1000 s before the start and in front ever since; the extension beat once and
// was last heard 400 s before the start.
class SafariWatchdogTest : public ::testing::Test {
 protected:
  // These values make the extension silent at second 0: 1000 s running, 400 s quiet, and 400 s in
  // front since it was last heard. The first step of a test therefore opens an episode unless the
  // test changes something.
  SafariWatchdogTest() {
    inputs.status.lastBeatAt = at(-400);
    inputs.status.lastSeen = at(-400);
    inputs.safariLaunchedAt = at(-1000);
    inputs.front.set(true, at(-1000));
    inputs.canRegister = true;
    inputs.build = "812";
  }

  // Runs one step on the shared state, which keeps the result for the next call. Tests that start
  // a fresh case have to reset state themselves.
  Actions stepAt(double seconds) {
    inputs.now = at(seconds);
    return SafariWatchdog::step(state, inputs);
  }

  SafariWatchState state;
  SafariWatchdog::Inputs inputs;
};

// One step of a timeline. Empty launchedAt or heardAt keeps the value from earlier rows.
struct Row {
  double t;                          // seconds after the start
  std::optional<double> launchedAt;  // Safari's launch, when it changes
  std::optional<double> heardAt;     // the extension heard, when it is
  Actions actions;
  std::optional<SafariStage> stage;
};

// The registration at 0 allows 180 s, so the notice falls at 180. The launch at 250 moves
// checkSettings to 550, and the launch at 690 moves it again to 990 and support to 1590. An open
// episode is not tested for silence again: at 260 Safari has run for only 10 s, yet the episode
// goes on.
TEST_F(SafariWatchdogTest, RegisterReconnectRestartThenCheckSettingsAndSupportUntilHeard) {
  const std::vector<Row> rows{
      // A new build, and the silence opens an episode: one registration for both.
      {0, {}, {}, {Action::registerAgain}, SafariStage::reconnecting},
      {179, {}, {}, {}, SafariStage::reconnecting},
      {180, {}, {}, {Action::notify}, SafariStage::restart},
      {200, {}, {}, {}, SafariStage::restart},
      // Safari relaunched at 250.
      {260, 250, {}, {}, SafariStage::restarted},
      {549, {}, {}, {}, SafariStage::restarted},
      {550, {}, {}, {}, SafariStage::checkSettings},
      // A later launch starts the restart watch again.
      {700, 690, {}, {}, SafariStage::restarted},
      {990, {}, {}, {}, SafariStage::checkSettings},
      {1589, {}, {}, {}, SafariStage::checkSettings},
      {1590, {}, {}, {}, SafariStage::support},
      // Heard again: the episode ends.
      {1700, {}, 1650, {}, std::nullopt},
  };
  for (const auto& row : rows) {
    if (row.launchedAt) {
      inputs.safariLaunchedAt = at(*row.launchedAt);
    }
    if (row.heardAt) inputs.status.lastSeen = at(*row.heardAt);
    const auto actions = stepAt(row.t);
    EXPECT_EQ(actions, row.actions) << "at " << row.t;
    EXPECT_EQ(state.stage, row.stage) << "at " << row.t;
    EXPECT_EQ(state.checkedAt, at(row.t));
  }
  EXPECT_FALSE(state.episode);
  EXPECT_EQ(state.notifiedAt, at(180));
  EXPECT_EQ(state.build, "812");
}

// The restart mark holds Safari's launch time, 190, not the time of the step that noticed it, 200,
// so the 300 s and 900 s limits do not depend on how often steps run.
TEST_F(SafariWatchdogTest, TheEpisodeKeepsItsMarks) {
  stepAt(0);
  stepAt(180);
  inputs.safariLaunchedAt = at(190);
  stepAt(200);
  EXPECT_EQ(
      state.episode,
      (SafariEpisode{
          .since = at(0), .registeredAt = at(0), .askedAt = at(180), .restartedAt = at(190)}));
}

// The build is stored in the state, which limits this request to one per build even when the
// extension is healthy.
TEST_F(SafariWatchdogTest, EachBuildAsksForOneRegistrationWhenItCan) {
  inputs.status.lastSeen = at(-10);  // heard: no episode
  EXPECT_EQ(stepAt(0), Actions{Action::registerAgain});
  EXPECT_EQ(state.build, "812");
  EXPECT_EQ(stepAt(30), Actions{});

  inputs.build = "813";
  inputs.canRegister = false;
  EXPECT_EQ(stepAt(60), Actions{});
  EXPECT_EQ(state.build, "813") << "recorded even when nothing can be registered";
  inputs.canRegister = true;
  EXPECT_EQ(stepAt(90), Actions{}) << "that build is not asked for again";

  // An unknown build neither asks for a registration nor erases the recorded one, so the same
  // build is not taken for a new one when it is known again.
  inputs.build.reset();
  EXPECT_EQ(stepAt(120), Actions{});
  EXPECT_EQ(state.build, "813");
}

// With no registration to wait for, the stage starts at restart and the notice goes out at second
// 0.
TEST_F(SafariWatchdogTest, WithoutRegistrationTheNoticeComesInTheOpeningStep) {
  inputs.canRegister = false;
  EXPECT_EQ(stepAt(0), Actions{Action::notify});
  EXPECT_EQ(state.stage, SafariStage::restart);
  EXPECT_FALSE(state.episode->registeredAt);
  // Registration becomes possible: it is asked for once and the stage is reconnecting.
  inputs.canRegister = true;
  EXPECT_EQ(stepAt(30), Actions{Action::registerAgain});
  EXPECT_EQ(state.stage, SafariStage::reconnecting);
  // The late registration at 30 runs its 180 s until 210 and the stage returns to restart. No
  // second notice follows, because this episode was already asked about at 0.
  EXPECT_EQ(stepAt(210), Actions{}) << "asked already in this episode";
  EXPECT_EQ(state.stage, SafariStage::restart);
}

// notifiedAt is the time of an earlier notice kept in the state, and notified says whether a new
// one is expected.
struct QuietCase {
  const char* name;
  std::optional<double> notifiedAt;  // relative to the step that reaches `restart`
  bool notified;
};

// The gap is 21600 s and a notice exactly that old no longer blocks. One dated ahead of the clock
// does not block either, otherwise a clock set back could suppress notices for a long time.
TEST_F(SafariWatchdogTest, AtMostOneNoticeInSixHours) {
  const std::vector<QuietCase> cases{
      {"never notified", std::nullopt, true},
      {"21599 s ago", -21599, false},
      {"exactly 21600 s ago", -21600, true},
      {"ahead of the clock", 100, true},
  };
  for (const auto& c : cases) {
    // A fresh state with the build already recorded, so the registration at 0 comes from the
    // episode alone and cannot carry over between rows.
    state = SafariWatchState{.build = "812"};
    if (c.notifiedAt) state.notifiedAt = at(180 + *c.notifiedAt);
    stepAt(0);
    const auto actions = stepAt(180);
    EXPECT_EQ(actions, c.notified ? Actions{Action::notify} : Actions{}) << c.name;
    // askedAt marks the one chance in this episode. It is set even when the six hours suppress the
    // notice, so nothing is sent later in the same episode.
    EXPECT_EQ(state.episode->askedAt, at(180)) << c.name << ": asked either way";
    EXPECT_EQ(stepAt(400), Actions{}) << c.name << ": none later in the episode";
  }
}

// The notice time belongs to the state and outlives the episode. The second episode opens at 1000
// and reaches restart at 1180, only 1000 s after the notice at 180, so it stays quiet but still
// sets askedAt.
TEST_F(SafariWatchdogTest, NoticesAcrossEpisodesKeepTheirGap) {
  stepAt(0);
  EXPECT_EQ(stepAt(180), Actions{Action::notify});
  inputs.status.lastSeen = at(190);  // heard: ends the episode
  stepAt(200);
  EXPECT_FALSE(state.episode);
  // Silent again later: a new episode, registered again, but no second notice within 6 hours.
  EXPECT_EQ(stepAt(1000), Actions{Action::registerAgain});
  EXPECT_EQ(stepAt(1180), Actions{});
  EXPECT_EQ(state.stage, SafariStage::restart);
  EXPECT_TRUE(state.episode->askedAt);
}

// Without a running Safari no silence can be found, and the single action is the registration for
// the new build.
TEST_F(SafariWatchdogTest, SafariNotRunningOpensNothingAndAsksNothing) {
  inputs.safariLaunchedAt.reset();
  EXPECT_EQ(stepAt(0), Actions{Action::registerAgain}) << "the build alone";
  EXPECT_FALSE(state.episode);
  EXPECT_FALSE(state.profiles);

  // An open episode stays open while Safari is away, but nobody is asked to restart it.
  inputs.safariLaunchedAt = at(-1000);
  stepAt(10);
  ASSERT_TRUE(state.episode);
  inputs.safariLaunchedAt.reset();
  // The registration at 10 has run out, so the stage moves on to restart by time alone. With
  // Safari closed the notice is held back and askedAt stays empty, which leaves the chance for
  // when Safari runs again.
  EXPECT_EQ(stepAt(400), Actions{});
  EXPECT_EQ(state.stage, SafariStage::restart);
  EXPECT_FALSE(state.episode->askedAt);
}

// After a wake the extension needs time to report, so sleep must not count towards the 300 s. With
// a launch at -1000 and a wake at -299 the run is 299 s old at second 0 and 300 s at second 1.
TEST_F(SafariWatchdogTest, ASafariRunStartsAtTheLaterOfLaunchAndWake) {
  inputs.wokeAt = at(-299);
  stepAt(0);
  EXPECT_FALSE(state.episode) << "awake for 299 s";
  stepAt(1);
  EXPECT_TRUE(state.episode) << "awake for 300 s";

  state = SafariWatchState{.build = "812"};
  inputs.wokeAt = at(-2000);  // a wake before the launch: the run started at the launch
  inputs.safariLaunchedAt = at(-299);
  stepAt(0);
  EXPECT_FALSE(state.episode);
}

// A message at exactly the episode's start does not end it; a millisecond later does. The
// comparison is strict, and the stage is cleared together with the episode.
TEST_F(SafariWatchdogTest, EpisodeEndsOnlyWhenHeardAfterItsStart) {
  stepAt(0);
  inputs.status.lastSeen = at(0);
  stepAt(10);
  EXPECT_TRUE(state.episode) << "heard at the episode's own start";
  inputs.status.lastSeen = at(0.001);
  stepAt(20);
  EXPECT_FALSE(state.episode);
  EXPECT_FALSE(state.stage);
}

// An extension that was switched off is expected to be quiet. The answer from 50 is 50 s old at
// 100 and 150 s old at 200, within its 600 s, so it closes the open episode and blocks a new one
// although the silence continues.
TEST_F(SafariWatchdogTest, AFreshAnswerThatSaysOffEndsAndPreventsEpisodes) {
  stepAt(0);
  ASSERT_TRUE(state.episode);
  inputs.answer = SafariAnswer{false, at(50)};
  EXPECT_EQ(stepAt(100), Actions{});
  EXPECT_FALSE(state.episode);
  EXPECT_EQ(stepAt(200), Actions{});
  EXPECT_FALSE(state.episode) << "kept from opening again";

  // One second past either limit: 601 s old, and 61 s ahead of the clock.
  for (const double answeredAt : {200.0 - 601, 200.0 + 61}) {
    state = SafariWatchState{.build = "812"};
    inputs.answer = SafariAnswer{false, at(answeredAt)};
    stepAt(200);
    EXPECT_TRUE(state.episode) << "an answer of " << answeredAt << " does not count";
  }
  state = SafariWatchState{.build = "812"};
  inputs.answer = SafariAnswer{true, at(190)};
  stepAt(200);
  EXPECT_TRUE(state.episode) << "switched on says nothing about silence";
}

// The stage can be lost from the file without harm because it is derived from the episode. The
// registration at 0 is still on record, so at 10 the stage is reconnecting again and nothing is
// registered twice.
TEST_F(SafariWatchdogTest, AnUnknownStageInTheFileIsWorkedOutAgain) {
  stepAt(0);
  auto text = platform::toString(json::encode(state));
  // 12 is the length of the word reconnecting, so only the stage's word changes and the text stays
  // valid JSON.
  text.replace(text.find("reconnecting"), 12, "hibernating");
  state = *json::decode<SafariWatchState>(platform::toBytes(text));
  EXPECT_FALSE(state.stage);
  EXPECT_TRUE(state.episode);
  EXPECT_EQ(stepAt(10), Actions{});
  EXPECT_EQ(state.stage, SafariStage::reconnecting);
}

// ---- the profiles flag --------------------------------------------------------------------------

struct ProfilesCase {
  const char* name;
  std::optional<std::int64_t> tabs;
  bool privateSeen;
  double lastBeatAgo;
  double zeroFor;
  bool running;
  bool flag;
};

// The flag needs a count of exactly 0 lasting at least 300 s, a beat no older than 300 s, private
// windows allowed and Safari running. Each row expected false misses one of these.
TEST_F(SafariWatchdogTest, ProfilesFlagWhenSafariIsUsedAndTheExtensionSeesNoTab) {
  const std::vector<ProfilesCase> cases{
      {"no tabs for 400 s", 0, true, 60, 400, true, true},
      {"tabs unknown", std::nullopt, true, 60, 400, true, false},
      {"three tabs", 3, true, 60, 400, true, false},
      {"private windows not seen", 0, false, 60, 400, true, false},
      {"last beat 301 s ago", 0, true, 301, 400, true, false},
      {"last beat 300 s ago", 0, true, 300, 400, true, true},
      {"no tabs for 299 s", 0, true, 60, 299, true, false},
      {"Safari not running", 0, true, 60, 400, false, false},
  };
  const double now = 10000;
  for (const auto& c : cases) {
    // The rows share the fixture, so status, front and state are all rebuilt; an episode left over
    // from an earlier row would keep the flag false.
    inputs.status = SafariStatus{};
    inputs.status.lastSeen = at(now - 10);  // heard: no episode
    inputs.status.lastBeatAt = at(now - c.lastBeatAgo);
    inputs.status.beatTabs = c.tabs;
    inputs.status.zeroTabsSince = at(now - c.zeroFor);
    inputs.status.privateAllowed = c.privateSeen;
    inputs.safariLaunchedAt = c.running ? std::optional(at(now - 5000)) : std::nullopt;
    inputs.front = SafariFront{};
    inputs.front.set(true, at(now - 1000));
    state = SafariWatchState{.build = "812"};
    stepAt(now);
    EXPECT_EQ(state.profiles, c.flag) << c.name;
  }
}

// During an episode the flag stays false even with no tabs for 2000 s, so silence is reported
// alone. Afterwards, heard 10 s ago, the flag waits for 300 s in front, reached at second 1 from a
// start at -299.
TEST_F(SafariWatchdogTest, ProfilesFlagIsFalseDuringAnEpisodeAndNeedsFrontTime) {
  inputs.status.beatTabs = 0;
  inputs.status.zeroTabsSince = at(-2000);
  inputs.status.privateAllowed = true;
  inputs.status.lastBeatAt = at(-100);
  stepAt(0);  // silent since -400: an episode
  ASSERT_TRUE(state.episode);
  EXPECT_FALSE(state.profiles);

  state = SafariWatchState{.build = "812"};
  inputs.status.lastSeen = at(-10);
  inputs.front = SafariFront{};
  inputs.front.set(true, at(-299));
  stepAt(0);
  EXPECT_FALSE(state.profiles) << "299 s in front";
  stepAt(1);
  EXPECT_TRUE(state.profiles);
}

}  // namespace
}  // namespace MacBrowsers
