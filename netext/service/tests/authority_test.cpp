/*
 * Exercises Authority through its calls and the files it keeps in the extension folder. A test
 * lays its files first and then calls authority(); what that start found shows in the log, the
 * heartbeat's events and the snapshots. After made.reset() the next authority() is a new start
 * over the same folder. Time comes from a manual clock and messages wait on a manual queue, so a
 * test moves the one and runs the other before it looks at the outcome. The groups follow starts
 * and ends, snapshots for the providers, snapshots kept between calls, and blocks told to
 * subscribers.
 */
#include "netext/service/authority.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "lib/ipc/ipc_message.hpp"
#include "lib/ipc/notifications.hpp"
#include "netext/service/tests/authority_fixture.hpp"
#include "platform/fs/folders.hpp"

namespace netext::service {
namespace {

using MacHealth::LayerState;
using MacIPC::IPCMessage::decode;
using MacIPC::IPCMessage::encode;
using MacPolicy::PolicyDocument;
using Kind = PolicyDocument::AppRule::Kind;
using rules::BlockReason;

// Lays what an earlier run left behind. Both helpers must run before the first authority() of a
// test, because the start is what reads these files.
class AuthorityStartTest : public testing::AuthorityTest {
 protected:
  // An ASSERT that fails in here leaves the helper alone: the failure is recorded, but the calling
  // test goes on.
  void layStarts(const MacHealth::CrashLoopGuard& guard) {
    files.prepare();
    ASSERT_TRUE(files.write("starts.json", encode(guard)));
  }
  // The marker is an empty file, so its presence is the whole message: the run before this one did
  // not end cleanly.
  void layRunning() {
    files.prepare();
    ASSERT_TRUE(files.write("running", platform::Bytes{}));
  }
};

// With no marker in the folder there is no unclean end to count, so starts.json is not even
// written. The marker made now is what lets the next start tell how this run ended.
TEST_F(AuthorityStartTest, AFirstStartCountsNothingAndLeavesTheMarker) {
  authority();
  EXPECT_TRUE(std::filesystem::exists(files.path("running")));
  EXPECT_FALSE(files.read("starts.json"));
  EXPECT_TRUE(authority().providerSnapshot().peek);
  EXPECT_TRUE(logged("loaded policy v"));
  EXPECT_TRUE(logged("safeMode=false"));
}

TEST_F(AuthorityStartTest, TheFifthUncleanStartOpensASafePeriod) {
  const auto now = clock->now();
  // Four counted starts, 400, 300, 200 and 100 s ago. Together with this one, which the marker
  // makes unclean, they come to five.
  layStarts(MacHealth::CrashLoopGuard(
      {now.adding(-400), now.adding(-300), now.adding(-200), now.adding(-100)}, std::nullopt));
  layRunning();

  auto& owner = authority();
  EXPECT_TRUE(logged("safeMode=true"));
  const auto stored = decode<MacHealth::CrashLoopGuard>(*files.read("starts.json"));
  ASSERT_TRUE(stored);
  // The period runs from this start, not from the last of the four laid ones, and it is stored, so
  // it is on disk for a later start to read.
  EXPECT_EQ(stored->safeUntil(), now.adding(MacHealth::CrashLoopGuard::quiet));
  // Peek is off for as long as safe mode lasts, and a filter that is running then reports itself
  // degraded rather than on.
  EXPECT_FALSE(owner.providerSnapshot().peek);
  owner.filterStarted();
  EXPECT_EQ(owner.filterLayerState(), LayerState::degraded("crash_loop"));

  // Advances exactly to safeUntil. The end is exclusive: at that very moment peek is back and the
  // layer is on, with no call in between to end the period.
  clock->advance(MacHealth::CrashLoopGuard::quiet);
  EXPECT_TRUE(owner.providerSnapshot().peek) << "safe mode ends by itself";
  EXPECT_EQ(owner.filterLayerState(), LayerState::on());
}

// The damaged list must not stop the start. This unclean start is still counted, so the file is
// replaced by a list that holds the present time alone.
TEST_F(AuthorityStartTest, AnUndecodableStartsFileCountsAsEmpty) {
  files.prepare();
  ASSERT_TRUE(files.write("starts.json", platform::toBytes("{not json")));
  layRunning();
  authority();
  const auto stored = decode<MacHealth::CrashLoopGuard>(*files.read("starts.json"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->starts(), std::vector<platform::Date>{clock->now()});
}

// A stop that is reported removes the marker, as a clean end does, yet the layer still counts as
// lost. The number passed in ends up in the state's word: 5 gives "stopped_5".
TEST_F(AuthorityStartTest, TheFiltersStopIsACleanEndAndIsRecordedLost) {
  auto& owner = authority();
  owner.filterStarted();
  EXPECT_TRUE(owner.filterRunning());
  owner.filterStopped(5);
  EXPECT_FALSE(std::filesystem::exists(files.path("running")));
  EXPECT_EQ(owner.filterLayerState(), LayerState::lost("stopped_5"));
  // The process lives on after the filter's stop, so a filter started again needs its marker back;
  // otherwise a crash from here on would look like a clean end.
  owner.filterStarted();
  EXPECT_TRUE(std::filesystem::exists(files.path("running")));
}

TEST_F(AuthorityStartTest, AnEndAsAskedIsNotCountedAtTheNextStart) {
  const auto now = clock->now();
  // Four starts are laid but no marker, so the first authority() adds nothing. If the clean end
  // below were counted at the second start, the list would hold five, the number that opens safe
  // mode in the test above.
  layStarts(MacHealth::CrashLoopGuard(
      {now.adding(-400), now.adding(-300), now.adding(-200), now.adding(-100)}, std::nullopt));
  authority().endedCleanly();
  EXPECT_FALSE(std::filesystem::exists(files.path("running")));

  // Drops the first authority so that the next call makes another, which has only the folder to
  // learn from.
  made.reset();
  authority();
  EXPECT_TRUE(logged("safeMode=false"));
  EXPECT_FALSE(logged("safeMode=true"));
  EXPECT_EQ(decode<MacHealth::CrashLoopGuard>(*files.read("starts.json"))->starts().size(), 4u)
      << "not counted";
  EXPECT_TRUE(std::filesystem::exists(files.path("running"))) << "made again for this run";
}

TEST_F(AuthorityStartTest, EventsNotedBeforeTheSenderIsLinkedReachIt) {
  // A damaged policy file is reported to the heartbeat once the sender is linked.
  files.prepare();
  // The file is there but does not decode, which is told as an event; compare the first start
  // above, where no policy was laid.
  ASSERT_TRUE(files.write("policy.json", platform::toBytes("garbage")));
  authority();
  ASSERT_EQ(heartbeat.events.size(), 1u);
  EXPECT_EQ(heartbeat.events[0].kind, "policy_unreadable");
}

// Another account that owns the extension folder could delete the policy files between two
// starts; the next start refuses the folder and comes up blocking, and says so.
TEST_F(AuthorityStartTest, AFolderOfAnotherAccountStartsBlockingWithoutItsFiles) {
  PolicyDocument locked;
  locked.version = 4;
  locked.blocker.adult = true;
  locked.locks.uninstallUntil = platform::Date(1'800'000'000);
  // The policy has a lock, so that losing its files matters: a start that took the missing files
  // for a fresh install would drop it.
  layPolicy(locked);
  // Giving a folder to another user takes root's rights. Without them chown fails and the ASSERT
  // ends the test here.
  ASSERT_EQ(::chown(files.folder().c_str(), ::geteuid() + 1000, ::getegid()), 0);
  for (const auto name : {"policy.json", "policy.last-good.json", "lock.json"}) {
    std::filesystem::remove(files.path(name));
  }

  // The files are gone, so this value cannot come from the document laid above; it is what the
  // start falls back to when it refuses the folder.
  EXPECT_TRUE(policy().blocker.adult);
  bool lockUnknown = false;
  authority().withState(
      [&](AuthorityState& state) { lockUnknown = state.lockUnknown.has_value(); });
  // A lock that cannot be read is held as unknown, which is not the same as having no lock.
  EXPECT_TRUE(lockUnknown);
  authority().filterStarted();
  EXPECT_EQ(authority().filterLayerState(), LayerState::degraded("policy_unreadable"));
  ASSERT_EQ(heartbeat.events.size(), 1u);
  EXPECT_EQ(heartbeat.events[0].kind, "policy_unreadable");
  EXPECT_TRUE(logged("extension folder refused"));
  // The refused folder does not stay with the other account: after the start it belongs to the
  // running user again.
  EXPECT_EQ(platform::fs::statNoFollow(files.folder()).value()->owner, ::geteuid());
}

TEST_F(AuthorityStartTest, VerifiedTimeIsAnchoredAndAJumpReportedOnce) {
  auto& owner = authority();
  // Sets a problem first, so that the check after the adoption shows it being cleared and not
  // merely absent.
  owner.setTimeProblem(MacPolicy::TimeProblem::unreachable);
  const auto server = clock->now().adding(-300);  // the wall clock runs 300 s ahead
  owner.adoptServerTime(server, "k1", 0.2);
  const auto anchor = decode<MacPolicy::TrustedClock::Anchor>(*files.read("time-anchor.json"));
  ASSERT_TRUE(anchor);
  EXPECT_EQ(anchor->serverTime, server);
  owner.withState([](AuthorityState& state) { EXPECT_FALSE(state.timeProblem); });
  // The wall clock is 300 s ahead of the server's time, hence the detail "300s". Adoption and this
  // check together must leave one event, not two.
  owner.checkClockJump("clock_set");
  ASSERT_EQ(heartbeat.events.size(), 1u);
  EXPECT_EQ(heartbeat.events[0].kind, "clock_jump");
  EXPECT_EQ(heartbeat.events[0].detail, "300s");
  EXPECT_TRUE(logged("seen at reading"));
  const auto facts = owner.heartbeatFacts();
  // The manual clock has not moved since the adoption, so trusted time is still exactly the
  // server's, while the wall clock remains 300 s ahead.
  EXPECT_EQ(facts.trustedTime, server);
  EXPECT_EQ(facts.rulesVersion, 3);
}

// Snapshots.

class SnapshotTest : public testing::AuthorityTest {};

TEST_F(SnapshotTest, TheMinuteOfTheLocalDayIsFilledIn) {
  clock->setNow(platform::Date(1'700'006'340.0));  // 23:59 UTC
  const auto snapshot = authority().providerSnapshot();
  // 23 * 60 + 59 = 1439, the last minute of a day. This needs the local zone to be UTC. Rules and
  // apps carry the minute separately, so both are checked.
  EXPECT_EQ(snapshot.rules.minute(), 1439);
  EXPECT_EQ(snapshot.apps.minute, 1439);
}

TEST_F(SnapshotTest, ProvidersGetDoorsOnlyWhileRequireMarvaneIsOn) {
  auto& owner = authority();
  // Doors are stored under the user's id even while the setting is off; the snapshot merely leaves
  // them out. That is why they show up below without being sent again.
  owner.setDoors(501, encode(MacIPC::IPCMessage::Doors{{"chrome"}}));
  EXPECT_TRUE(owner.providerSnapshot().apps.doors.isEmpty());
  owner.withState([](AuthorityState& state) { state.policy.browsers.requireMarvane = true; });
  EXPECT_EQ(owner.providerSnapshot().apps.doors.shut,
            (std::map<std::uint32_t, std::set<std::string>>{{501, {"chrome"}}}));
}

TEST_F(SnapshotTest, ThePolicysRulesAreBuiltOnce) {
  PolicyDocument document;
  // The first rule for a host governs it, as the browsers' budgets read it: a second limit for
  // the same host, or a limit after another kind of rule, changes nothing.
  document.sites = {PolicyDocument::SiteRule("limited.example", Kind::limit, 30),
                    PolicyDocument::SiteRule("limited.example", Kind::limit, 20),
                    PolicyDocument::SiteRule("free.example", Kind::always),
                    PolicyDocument::SiteRule("free.example", Kind::limit, 10)};
  document.apps = {PolicyDocument::AppRule("com.example.game", std::nullopt, Kind::always)};
  document.workarounds.vpnApps = true;
  // Builds the snapshot straight from a document, with no authority and no files involved.
  const auto snapshot = Authority::makeSnapshot(document, nullptr, true, "TEAM");
  // 30 comes from the first rule; the later 20 neither replaces nor tightens it.
  EXPECT_EQ(snapshot.rules.limitSites().at("limited.example"), 30);
  EXPECT_FALSE(snapshot.rules.limitSites().contains("free.example"));
  // An app rule of kind always puts the app's identifier among the denied ones.
  EXPECT_TRUE(snapshot.apps.deniedSigningIDs.contains("com.example.game"));
  EXPECT_EQ(snapshot.apps.ownSigningPrefix, "in.corvella.marvane");
  EXPECT_EQ(snapshot.apps.ownTeamID, "TEAM");
  EXPECT_TRUE(snapshot.apps.blocksVPNApps);
  EXPECT_TRUE(snapshot.peek);
}

TEST_F(SnapshotTest, SitesRestUntilMidnightOnlyWithADailyLimit) {
  PolicyDocument document;
  document.blocker.adult = true;
  document.sites = {PolicyDocument::SiteRule("limited.example", Kind::limit, 30)};
  layPolicy(document);
  auto& owner = authority();

  const auto rest =
      encode(MacIPC::IPCMessage::SiteRest{{"free.example", "LIMITED.example", "limited.example"}});
  // Three hosts are sent and one is taken: free.example has no daily limit, and LIMITED.example
  // and limited.example are the same host once case is folded.
  EXPECT_EQ(owner.setResting(1000, rest), platform::toBytes(R"({"taken":1})"));
  EXPECT_TRUE(owner.providerSnapshot().rules.resting().contains("limited.example"));
  // A new rest asks for one recheck, so that what is already open is judged again.
  EXPECT_EQ(rechecks, std::vector<std::string>{"a site's rest"});
  EXPECT_TRUE(logged("sites resting until midnight: 1"));

  // A later message adds to the rests and does not replace them: limited.example stays although it
  // is not named, and without a change there is no second recheck.
  EXPECT_EQ(owner.setResting(1000, encode(MacIPC::IPCMessage::SiteRest{{"free.example"}})),
            platform::toBytes(R"({"taken":1})"))
      << "nothing changes; the answer counts the hosts resting";
  EXPECT_EQ(rechecks.size(), 1u);

  clock->advance(12 * 3600 + 1);  // past midnight
  // The clock alone ends the rest; nothing was called to clear it.
  EXPECT_TRUE(owner.providerSnapshot().rules.resting().empty());
  // An array is not the message expected here. It still gets a proper answer, with no hosts
  // resting.
  EXPECT_EQ(owner.setResting(1000, platform::toBytes("[]")), platform::toBytes(R"({"taken":0})"));
}

// The day's totals the agent hands over with its rests, kept where the user cannot write.
TEST_F(SnapshotTest, TheDaysTotalsAreKeptPerUserAndOutliveARestart) {
  using MacIPC::IPCMessage::DayUsage;
  using MacIPC::IPCMessage::RestTaken;
  using MacIPC::IPCMessage::SiteRest;
  // Goes through encoded bytes both ways, as the agent does, and gives nothing if the answer does
  // not decode.
  const auto told = [&](std::optional<std::uint32_t> uid, SiteRest rest) {
    return decode<RestTaken>(authority().setResting(uid, encode(rest)));
  };

  auto answer = told(1000, {{}, DayUsage{"2026-03-07", {{"editor", 330}}}});
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->usage, (DayUsage{"2026-03-07", {{"editor", 330}}}));
  EXPECT_TRUE(heartbeat.events.empty());

  // The agent comes back with its ledger gone: it gets the kept totals, and the reset is told
  // once a day.
  for (int again = 0; again < 2; ++again) {
    answer = told(1000, {{}, DayUsage{"2026-03-07", {{"editor", 3}}}});
    ASSERT_TRUE(answer);
    // A total that falls, here from 330 to 3, marks a lost ledger. The kept 330 wins: it is
    // neither lowered to 3 nor added up to 333, and the second round sends no further event.
    EXPECT_EQ(answer->usage, (DayUsage{"2026-03-07", {{"editor", 330}}}));
  }
  ASSERT_EQ(heartbeat.events.size(), 1u);
  EXPECT_EQ(heartbeat.events[0].kind, "usage_reset");
  EXPECT_EQ(heartbeat.events[0].detail, "2026-03-07");
  EXPECT_EQ(countLogged("the day's usage of user 1000 was lost"), 1u);

  // Another user's totals are theirs; a caller without a user, or a rest without totals, is
  // answered with the count alone.
  answer = told(1001, {{}, DayUsage{"2026-03-07", {{"editor", 1}}}});
  // User 1001 has no earlier total, so 1 is simply taken; measured against user 1000's 330 it
  // would have looked like a reset.
  EXPECT_EQ(answer->usage, (DayUsage{"2026-03-07", {{"editor", 1}}}));
  EXPECT_EQ(told(std::nullopt, {{}, DayUsage{"2026-03-07", {{"editor", 1}}}})->usage, std::nullopt);
  EXPECT_EQ(told(1000, {{}}), (RestTaken{0, std::nullopt}));
  // A day that is not a date is not kept, so there are no totals to hand back.
  EXPECT_EQ(told(1000, {{}, DayUsage{"not a day", {{"editor", 1}}}})->usage, std::nullopt);

  // A ledger the agent cannot keep is told as well, once for that day.
  told(1001, {{}, DayUsage{"2026-03-07", {{"editor", 2}}}, true});
  // One event for each user. The total of 1001 rose from 1 to 2, which is no reset, so the second
  // event comes from the flag alone.
  EXPECT_EQ(heartbeat.events.size(), 2u);
  EXPECT_TRUE(logged("the day's usage of user 1001 was not kept"));

  // The kept totals are in the extension folder, and a new start reads them back.
  const auto stored = files.read(Authority::keptUsageFile);
  ASSERT_TRUE(stored);
  // The calls answered without totals left user 1000's entry on disk as it was.
  EXPECT_EQ(KeptUsage::decode(*stored).day(1000, "2026-03-07"),
            (KeptUsage::Bucket{{"editor", 330}}));
  made.reset();
  // Sends the day with no totals, so the 330 in the answer can come only from the file.
  answer = told(1000, {{}, DayUsage{"2026-03-07", {}}});
  EXPECT_EQ(answer->usage, (DayUsage{"2026-03-07", {{"editor", 330}}}));
}

// A damaged file of kept totals reads as none kept and is replaced at the next take.
TEST_F(SnapshotTest, ADamagedKeptUsageFileIsReplaced) {
  files.prepare();
  // JSON cut off in the middle, such as a broken write would leave.
  ASSERT_TRUE(files.write(Authority::keptUsageFile, platform::toBytes("{\"users\":")));
  const auto answer = decode<MacIPC::IPCMessage::RestTaken>(authority().setResting(
      1000, encode(MacIPC::IPCMessage::SiteRest{
                {}, MacIPC::IPCMessage::DayUsage{"2026-03-07", {{"editor", 5}}}})));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->usage->seconds, (KeptUsage::Bucket{{"editor", 5}}));
  EXPECT_EQ(KeptUsage::decode(*files.read(Authority::keptUsageFile)).day(1000, "2026-03-07"),
            (KeptUsage::Bucket{{"editor", 5}}));
}

// Snapshots kept by the providers' threads.

class KeptSnapshotTest : public AuthorityStartTest {
 protected:
  // Takes the kept snapshot, checks it against a fresh one and tells whether it was taken again.
  bool retaken(provider::SnapshotKeep& keep, const char* step) {
    // Null before the first take, so that one counts as taken again. Afterwards the pointers tell
    // reuse from a new snapshot, which equal contents could not.
    const auto* before = keep.snapshot.get();
    const auto kept = authority().keptSnapshot(keep);
    const auto fresh = authority().providerSnapshot();
    EXPECT_EQ(kept->rules.minute(), fresh.rules.minute()) << step;
    EXPECT_EQ(kept->apps.minute, fresh.apps.minute) << step;
    EXPECT_EQ(kept->rules.resting(), fresh.rules.resting()) << step;
    EXPECT_EQ(kept->apps.doors, fresh.apps.doors) << step;
    EXPECT_EQ(kept->peek, fresh.peek) << step;
    EXPECT_EQ(kept->tellsBlocks, fresh.tellsBlocks) << step;
    EXPECT_EQ(kept->safeDNS, fresh.safeDNS) << step;
    return kept.get() != before;
  }
};

// A kept snapshot is reused while the state is unchanged, the minute is the same and no more than
// a second has gone by. The comparison inside retaken() also shows that a reused one is not stale.
TEST_F(KeptSnapshotTest, TakenAgainOnlyWhenTheStateTheMinuteOrASecondHasPassed) {
  PolicyDocument document;
  document.sites = {PolicyDocument::SiteRule("limited.example", Kind::limit, 30)};
  layPolicy(document);
  clock->setNow(platform::Date(1'700'006'339.0));  // 23:58:59 UTC
  auto& owner = authority();
  provider::SnapshotKeep keep;
  testing::Client agent(queue, owner, testing::peer("in.corvella.marvane.mac.agent"));
  auto sink = std::make_shared<testing::EventsSink>();

  // The steps share one clock and one keep, so their order matters. In seconds after 23:58: first
  // taken at 59.0, kept at 59.5, taken for the rest at 59.5, kept at 59.9, taken at 60.1 as the
  // minute turns. Three state changes follow at 60.1; then 61.0 is 0.9 s on and kept, and 61.2 is
  // 1.1 s on and taken. A step put in between shifts the later ones.
  const struct {
    const char* step;
    std::function<void()> happen;
    bool retaken;
  } steps[] = {
      {"the first", [] {}, true},
      {"half a second later", [&] { clock->advance(0.5); }, false},
      {"a rest taken",
       [&] { owner.setResting(1000, encode(MacIPC::IPCMessage::SiteRest{{"limited.example"}})); },
       true},
      {"0.4 s later", [&] { clock->advance(0.4); }, false},
      {"the minute turns 0.6 s after", [&] { clock->advance(0.2); }, true},
      {"doors set", [&] { owner.setDoors(501, encode(MacIPC::IPCMessage::Doors{{"chrome"}})); },
       true},
      {"a policy change by the state's owner",
       [&] {
         owner.withState(
             [](AuthorityState& state) { state.policy.browsers.requireMarvane = true; });
       },
       true},
      {"an agent listens",
       [&] {
         // Subscribing changes the snapshot too, since tellsBlocks turns true. The queue has to
         // run first, or the authority would not yet know of the subscriber.
         agent.connect(sink);
         agent.proxy->subscribeToBlocksWithReply([](bool) {});
         queue.runUntilIdle();
       },
       true},
      {"0.9 s later", [&] { clock->advance(0.9); }, false},
      {"1.1 s after it was taken", [&] { clock->advance(0.2); }, true},
      {"the clock set back", [&] { clock->setNow(clock->now().adding(-10)); }, true},
      {"past midnight, the rest over", [&] { clock->advance(70); }, true},
  };
  for (const auto& step : steps) {
    step.happen();
    EXPECT_EQ(retaken(keep, step.step), step.retaken) << step.step;
  }
  // Makes sure the steps really changed something; if they had not, kept and fresh would agree on
  // empty values and prove little.
  EXPECT_TRUE(keep.snapshot->tellsBlocks);
  EXPECT_FALSE(keep.snapshot->apps.doors.isEmpty());
  EXPECT_TRUE(keep.snapshot->rules.resting().empty());
}

TEST_F(KeptSnapshotTest, KeptNoLongerThanSafeModeLasts) {
  clock->setNow(platform::Date(1'700'000'030.0));  // safe mode will end in the middle of a minute
  const auto now = clock->now();
  layStarts(MacHealth::CrashLoopGuard(
      {now.adding(-400), now.adding(-300), now.adding(-200), now.adding(-100)}, std::nullopt));
  layRunning();
  authority();
  // Stops 0.3 s before the period ends. The 0.4 s added below lead to 0.1 s past it, less than a
  // second after the take and within the same minute, so the end of safe mode is the one reason
  // left to take it again.
  clock->advance(MacHealth::CrashLoopGuard::quiet - 0.3);
  provider::SnapshotKeep keep;
  EXPECT_TRUE(retaken(keep, "in safe mode"));
  EXPECT_FALSE(keep.snapshot->peek);
  clock->advance(0.4);
  EXPECT_TRUE(retaken(keep, "safe mode over"));
  EXPECT_TRUE(keep.snapshot->peek);
}

// Blocks.

class BlockTest : public testing::AuthorityTest {
 protected:
  // Connecting and subscribing are messages, so the queue is run before returning; the reply is
  // then in subscribed and later blocks reach the sink.
  void subscribe(testing::Client& agent) {
    agent.connect(sink);
    agent.proxy->subscribeToBlocksWithReply([this](bool taken) { subscribed.push_back(taken); });
    queue.runUntilIdle();
  }
  // Delivers what is still queued and then lists the hosts told since the test began, not just
  // those since the last call.
  std::vector<std::optional<std::string>> toldHosts() {
    queue.runUntilIdle();
    std::vector<std::optional<std::string>> out;
    for (const auto& event : sink->events) out.push_back(event.host);
    return out;
  }

  // Shared with the connection and held by the fixture, so what was told can still be read after a
  // client is gone.
  std::shared_ptr<testing::EventsSink> sink = std::make_shared<testing::EventsSink>();
  std::vector<bool> subscribed;
};

TEST_F(BlockTest, OnlyBrowserBlocksAreToldAndAtMostOnceASecondPerHost) {
  testing::Client agent(queue, authority(), testing::peer("in.corvella.marvane.mac.agent"));
  subscribe(agent);
  ASSERT_EQ(subscribed, std::vector<bool>{true});
  auto& owner = authority();

  // Neither is told: the first for its reason, although it comes from a browser, the second
  // because it does not come from one. They leave lastToldAt unset, so they do not use up the
  // second of a.example.
  owner.recordBlock(BlockReason::needsMarvane, true, "a.example");
  owner.recordBlock(BlockReason::adultList, false, "a.example");
  EXPECT_TRUE(toldHosts().empty());
  owner.withState([](AuthorityState& state) { EXPECT_FALSE(state.lastToldAt); });

  owner.recordBlock(BlockReason::adultList, true, "a.example");  // told
  clock->advance(0.5);
  owner.recordBlock(BlockReason::adultList, true, "a.example");   // same host within the second
  owner.recordBlock(BlockReason::yourSite, true, "b.example");    // another host: told
  owner.recordBlock(BlockReason::adultList, true, std::nullopt);  // no host within the second
  clock->advance(1);
  owner.recordBlock(BlockReason::adultList, true, "b.example");  // a second later: told
  // a.example is told at 0 s and b.example at 0.5 s. At 1.5 s b.example is told again, so exactly
  // one second is long enough.
  EXPECT_EQ(toldHosts(),
            (std::vector<std::optional<std::string>>{"a.example", "b.example", "b.example"}));
  EXPECT_EQ(sink->events[1].reason, "yourSite");
  EXPECT_TRUE(sink->events[1].fromBrowser);
  EXPECT_EQ(sink->events[2].at, clock->now());

  // Every block is counted in the minute's summary, needsMarvane included.
  queue.advance(BlockSummary::interval);
  // Five adultList blocks: the one from outside a browser, two for a.example, the one without a
  // host and the last for b.example. Three of the seven blocks were told, but the limit on telling
  // does not touch the counts.
  EXPECT_TRUE(logged("last minute: adultList=5 needsMarvane=1 yourSite=1"));
}

TEST_F(BlockTest, ASubscriberIsListedOncePerConnectionAndDroppedWhenGone) {
  EXPECT_FALSE(authority().providerSnapshot().tellsBlocks) << "nobody listens yet";
  {
    testing::Client agent(queue, authority(), testing::peer("in.corvella.marvane.mac.agent"));
    subscribe(agent);
    EXPECT_TRUE(authority().providerSnapshot().tellsBlocks);
    // Asking again on the same connection is answered with true as well, but adds no second entry;
    // otherwise the block below would arrive twice.
    agent.proxy->subscribeToBlocksWithReply([this](bool taken) { subscribed.push_back(taken); });
    queue.runUntilIdle();
    EXPECT_EQ(subscribed, (std::vector<bool>{true, true}));
    EXPECT_EQ(authority().subscribers().size(), 1u);
    authority().recordBlock(BlockReason::adultList, true, "a.example");
    EXPECT_EQ(toldHosts().size(), 1u) << "told once";
  }
  // The client went at the end of the scope above; running the queue lets the authority learn of
  // it and drop the entry.
  queue.runUntilIdle();
  EXPECT_TRUE(authority().subscribers().live().empty());
  EXPECT_FALSE(authority().providerSnapshot().tellsBlocks);
  // Goes beyond the one-second limit for a.example, so the missing event can only be due to there
  // being no subscriber.
  clock->advance(2);
  authority().recordBlock(BlockReason::adultList, true, "a.example");
  EXPECT_EQ(toldHosts().size(), 1u);
  authority().withState([this](AuthorityState& state) {
    EXPECT_EQ(state.lastToldAt, clock->now()) << "no subscribers: still noted as told";
  });
}

}  // namespace
}  // namespace netext::service
