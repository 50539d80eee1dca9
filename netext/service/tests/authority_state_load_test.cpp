/*
 * Lays files in a temporary folder, starts the state from them and checks what is enforced, what
 * is written back and what is reported. The load tests cover each source a policy can come from,
 * refused files and folders, copies out of step, and the choice between two rule bundles. A second
 * start is played by loading a new AuthorityState from the same folder, so what the first load
 * wrote is the input of the next. The later tests call the StateRules functions directly, without
 * a load.
 */
#include "netext/service/authority_state_load.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "lib/ipc/ipc_message.hpp"
#include "lib/policy/lock_copy.hpp"
#include "netext/service/authority_state_rules.hpp"
#include "netext/service/tests/authority_state_fixture.hpp"
#include "platform/fs/atomic_writer.hpp"

namespace netext::service {
namespace {

using MacIPC::IPCMessage::decode;
using MacIPC::IPCMessage::encode;
using MacPolicy::PolicyDocument;
using MacPolicy::PolicyRecovery::Source;
using platform::Date;

class StateLoadTest : public testing::StateTest {
 protected:
  // Loads into the fixture's own state. Without an argument there is no baseline bundle, so a test
  // that wants no "no_rules" standing has to pass one or lay an adopted bundle first.
  StateLoadReport load(std::optional<platform::Bytes> baseline = std::nullopt) {
    return loadState(state, files,
                     {clock->now(), signer.keys(), std::move(baseline), snapshots.maker()}, log);
  }

  void put(std::string_view name, const platform::Bytes& bytes) {
    // A failed assertion here leaves only this helper, not the calling test, though the test is
    // still marked as failed.
    ASSERT_TRUE(files.write(name, bytes));
  }

  // The lock ends at 1'800'000'000, later than the times these tests work with, so it counts as
  // running. The version is the only thing that differs between two such documents, which makes it
  // easy to tell which copy was used.
  static PolicyDocument locked(std::int64_t version) {
    PolicyDocument document;
    document.version = version;
    document.blocker.adult = true;
    document.locks.uninstallStartedAt = Date(1'690'000'000);
    document.locks.uninstallUntil = Date(1'800'000'000);
    return document;
  }

  testing::BundleSigner signer;
  // Cut off in the middle of an object, so it does not parse even though its version can be made
  // out.
  const platform::Bytes damaged = platform::toBytes("{\"version\": 4, \"blocker\": ");
};

TEST_F(StateLoadTest, AFirstStartWritesNothing) {
  const auto report = load();
  // With no policy file at all the start is fresh; a file that is there but unreadable gives a
  // different source, an event and a standing entry.
  EXPECT_EQ(report.source, Source::fresh);
  EXPECT_TRUE(report.events.empty());
  EXPECT_EQ(state.policy, PolicyDocument());
  EXPECT_FALSE(exists("policy.json"));
  EXPECT_FALSE(exists("lock-unknown.json"));
  EXPECT_FALSE(state.lockUnknown);
  EXPECT_TRUE(
      logged("policy came up from fresh (unreadable=false, locked=false, lockUnknown=false)"));
  // Neither an adopted bundle nor a baseline was given, so the missing rules are the one thing
  // left standing.
  EXPECT_EQ(state.standing, std::vector<std::string>{"no_rules"});
  EXPECT_EQ(snapshots.count, 1);
  EXPECT_TRUE(state.snapshot.peek);
}

TEST_F(StateLoadTest, ADamagedPolicyIsMovedAsideAndTheLastGoodOneWrittenBack) {
  const PolicyDocument good = locked(7);
  put("policy.json", damaged);
  put("policy.last-good.json", encode(good));
  // The name for the moved file is already taken, so the check below shows that the newer damaged
  // file replaces the older one.
  put("policy.unreadable.json", platform::toBytes("an older damaged file"));
  // The baseline keeps "no_rules" out of the standing list, which leaves the damaged policy as its
  // single entry.
  const auto report = load(signer.bundle(3));

  EXPECT_EQ(report.source, Source::lastGood);
  EXPECT_EQ(state.policy, good);
  EXPECT_EQ(*files.read("policy.unreadable.json"), damaged);
  EXPECT_EQ(*files.read("policy.json"), encode(good));
  EXPECT_EQ(*files.read("policy.last-good.json"), encode(good));
  // No lock copy was laid, so this one was made from the recovered document.
  EXPECT_EQ(decode<MacPolicy::LockCopy>(*files.read("lock.json")), MacPolicy::LockCopy(good));
  EXPECT_EQ(state.standing, std::vector<std::string>{"policy_unreadable"});
  ASSERT_EQ(report.events.size(), 1u);
  EXPECT_EQ(report.events[0].kind, "policy_unreadable");
  // The detail names the source that took the place of the damaged file.
  EXPECT_EQ(report.events[0].detail, "lastGood");
  EXPECT_TRUE(logged("policy came up from lastGood (unreadable=true, locked=true"));
}

TEST_F(StateLoadTest, TheLockCopyAloneRebuildsAllThreeFiles) {
  put("policy.json", damaged);
  // There is no last-good copy here, so the lock copy is the only readable file.
  put("lock.json", encode(MacPolicy::LockCopy(locked(9))));
  const auto report = load();
  EXPECT_EQ(report.source, Source::lock);
  EXPECT_EQ(state.policy.version, 9);
  EXPECT_EQ(state.policy.locks, locked(9).locks);
  EXPECT_TRUE(state.policy.blocker.adult);
  EXPECT_EQ(*files.read("policy.json"), encode(state.policy));
  EXPECT_EQ(*files.read("policy.last-good.json"), encode(state.policy));
  // The locks are known from the copy, so there is no reason to make the marker.
  EXPECT_FALSE(state.lockUnknown);
}

TEST_F(StateLoadTest, NothingReadableMakesTheLockUnknownMarkerOnce) {
  put("policy.json", damaged);
  auto report = load();
  EXPECT_EQ(report.source, Source::unknown);
  ASSERT_TRUE(state.lockUnknown);
  // The false says that the time in the marker did not come from trusted time.
  EXPECT_EQ(*state.lockUnknown, (LockUnknown{clock->now(), false}));
  EXPECT_EQ(decode<LockUnknown>(*files.read("lock-unknown.json")), state.lockUnknown);
  EXPECT_TRUE(logged("lockUnknown=true"));

  // The next start finds the marker and keeps it as it is.
  const LockUnknown stored = *state.lockUnknown;
  // An hour passes so that a newly made marker would carry a different time; equality with the
  // stored one then proves that it was kept.
  clock->advance(3600);
  put("policy.json", damaged);
  AuthorityState again(source);
  loadState(again, files, {clock->now(), signer.keys(), std::nullopt, snapshots.maker()}, log);
  EXPECT_EQ(again.lockUnknown, stored);
}

TEST_F(StateLoadTest, ARefusedPolicyFileIsDamagedNotAbsent) {
  // Each refusal made of a document that would turn adult blocking off if it were believed.
  PolicyDocument loose;
  loose.version = 8;
  const auto looseBytes = encode(loose);
  const auto link = [&] {
    // The link's target lies outside the extension folder and holds a well-formed document, so the
    // link is what gets refused and not the contents.
    const auto target = folder.path() / "elsewhere.json";
    platform::fs::writeFileAtomically(target, looseBytes);
    std::filesystem::create_symlink(target, files.path("policy.json"));
  };
  const auto groupWritable = [&] {
    put("policy.json", looseBytes);
    // 0620 gives the group write permission, on a file that was otherwise written in the normal
    // way.
    ASSERT_EQ(::chmod(files.path("policy.json").c_str(), 0620), 0);
  };
  const auto otherOwner = [&] {
    put("policy.json", looseBytes);
    // Giving a file to another user needs root, so this case fails at the assertion when the tests
    // run as an ordinary user.
    ASSERT_EQ(::chown(files.path("policy.json").c_str(), ::geteuid() + 1, ::getegid()), 0);
  };
  const struct {
    const char* kind;
    std::function<void()> lay;
  } cases[] = {
      {"a link", link}, {"writable by the group", groupWritable}, {"of another owner", otherOwner}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.kind);
    // Each case starts with none of these files. A last-good or lock copy written by the case
    // before would otherwise be used for recovery, and the source would not be unknown. Removing a
    // link removes the link and not its target.
    for (const auto name : {"policy.json", "policy.unreadable.json", "lock-unknown.json",
                            "policy.last-good.json", "lock.json"}) {
      std::filesystem::remove(files.path(name));
    }
    each.lay();
    AuthorityState fresh(source);
    const auto report = loadState(
        fresh, files, {clock->now(), signer.keys(), std::nullopt, snapshots.maker()}, log);

    EXPECT_EQ(report.source, Source::unknown);
    // The laid document has adult blocking off, so true here shows that none of it was believed.
    EXPECT_TRUE(fresh.policy.blocker.adult);
    EXPECT_EQ(fresh.lockUnknown, (LockUnknown{clock->now(), false}));
    EXPECT_TRUE(exists("lock-unknown.json"));
    EXPECT_EQ(fresh.standing.front(), "policy_unreadable");
    ASSERT_EQ(report.events.size(), 1u);
    EXPECT_EQ(report.events[0].detail, "unknown");
    // Accepts a link or a plain file, since the refused entry is moved as it is.
    EXPECT_TRUE(std::filesystem::is_symlink(files.path("policy.unreadable.json")) ||
                std::filesystem::is_regular_file(files.path("policy.unreadable.json")))
        << "moved aside";
    EXPECT_EQ(*files.read("policy.json"), encode(fresh.policy)) << "a trusted file in its place";
  }
}

// A folder that was not ours alone is told as a damaged policy file is. Whoever could write it
// may have deleted the policy files: a missing one counts as damaged and the start comes up
// blocking; a trusted one that was kept is enforced.
TEST_F(StateLoadTest, ARefusedFolderIsToldAndItsMissingPolicyCountsAsDamaged) {
  // The refusal is made by hand and the folder itself is left alone. Its parts come back in the
  // logged sentence: the fault, the new place of the folder, the file that was kept and the one
  // left behind.
  const EnforcedFiles::FolderRefusal refused{{files.folder(), FolderFault::otherOwner},
                                             files.folder().string() + ".damaged",
                                             {"device.json"},
                                             {"policy.json"}};
  const auto loadRefused = [&](AuthorityState& into) {
    return loadState(into, files,
                     {clock->now(), signer.keys(), std::nullopt, snapshots.maker(), refused}, log);
  };

  // No policy file exists at this point. The same folder without a refusal gives a fresh start
  // with nothing blocked; the refusal alone turns it into an unknown one.
  const auto report = loadRefused(state);
  EXPECT_EQ(report.source, Source::unknown);
  EXPECT_TRUE(state.policy.blocker.adult);
  EXPECT_EQ(state.lockUnknown, (LockUnknown{clock->now(), false}));
  EXPECT_EQ(state.standing.front(), "policy_unreadable");
  ASSERT_EQ(report.events.size(), 1u);
  EXPECT_EQ(report.events[0].kind, "policy_unreadable");
  EXPECT_TRUE(logged("extension folder refused: " + files.folder().string() +
                     " is other_owner; the folder moved to " + files.folder().string() +
                     ".damaged, a new one keeps device.json, left behind: policy.json"));
  EXPECT_EQ(files.read("policy.json"), encode(state.policy)) << "a trusted file in its place";

  // Now the new folder does hold a readable policy. It is enforced as it stands, yet the refusal
  // is still told, with "policy" as the source.
  put("policy.json", encode(locked(6)));
  AuthorityState kept(source);
  const auto second = loadRefused(kept);
  EXPECT_EQ(second.source, Source::policy);
  EXPECT_EQ(kept.policy, locked(6));
  EXPECT_EQ(kept.standing.front(), "policy_unreadable");
  ASSERT_EQ(second.events.size(), 1u);
  EXPECT_EQ(second.events[0].detail, "policy");
}

TEST_F(StateLoadTest, CopiesLeftBehindByACutWriteAreBroughtUpToDate) {
  const PolicyDocument older = locked(4);
  PolicyDocument newer = locked(5);
  newer.lists.sites = {"blocked.example"};
  struct Case {
    const char* name;
    std::optional<PolicyDocument> lastGood, lockCopy;
  };
  // The policy file is at version 5 in each case. The copies are both at 4, or the last-good copy
  // at 5 and the lock copy at 4, or both absent, and each case has to end with the three files at
  // version 5.
  const Case cases[] = {
      {"cut before the last-good copy", older, older},
      {"cut before the lock copy", newer, older},
      {"a policy laid by hand, with no copies", std::nullopt, std::nullopt},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    for (const auto name : {"policy.last-good.json", "lock.json"}) files.remove(name);
    // A document as a hand writes it: its keys in no order, most of them missing.
    put("policy.json", platform::toBytes(R"({"version":5,"lists":{"sites":["blocked.example"]},)"
                                         R"("blocker":{"adult":true},)"
                                         R"("locks":{"uninstallUntil":1800000000000,)"
                                         R"("uninstallStartedAt":1690000000000}})"));
    if (each.lastGood) put("policy.last-good.json", encode(*each.lastGood));
    if (each.lockCopy) put("lock.json", encode(MacPolicy::LockCopy(*each.lockCopy)));
    AuthorityState fresh(source);
    loadState(fresh, files, {clock->now(), signer.keys(), std::nullopt, snapshots.maker()}, log);
    EXPECT_EQ(fresh.policy, newer);
    // The laid bytes differ from the encoder's output, so this equality shows that the policy file
    // was rewritten too and not only its copies.
    EXPECT_EQ(*files.read("policy.json"), encode(newer));
    EXPECT_EQ(*files.read("policy.last-good.json"), encode(newer));
    EXPECT_EQ(decode<MacPolicy::LockCopy>(*files.read("lock.json")), MacPolicy::LockCopy(newer));
  }
  EXPECT_TRUE(logged("policy files brought up to date with v5"));

  // Copies that are current are not written again.
  const int renames = calls.renames;
  AuthorityState again(source);
  loadState(again, files, {clock->now(), signer.keys(), std::nullopt, snapshots.maker()}, log);
  EXPECT_EQ(calls.renames, renames);
}

TEST_F(StateLoadTest, CopiesThatCannotBeWrittenAsOneAreLeftAsTheyWere) {
  const PolicyDocument older = locked(4);
  const PolicyDocument newer = locked(5);
  put("policy.json", encode(newer));
  put("policy.last-good.json", encode(older));
  put("lock.json", encode(MacPolicy::LockCopy(older)));
  // One more rename succeeds and the ones after it fail. With 3 renames counted so far the limit
  // is 4: the next one brings the count to 4, and the one after that is turned down.
  calls.failRenamesAfter = calls.renames + 1;
  load();
  calls.failRenamesAfter = -1;
  EXPECT_EQ(state.policy, newer) << "the document is enforced all the same";
  EXPECT_EQ(*files.read("policy.json"), encode(newer));
  // Both copies are still at version 4, although one rename was let through: a half-finished
  // update must not leave one copy newer than the other.
  EXPECT_EQ(*files.read("policy.last-good.json"), encode(older));
  EXPECT_EQ(decode<MacPolicy::LockCopy>(*files.read("lock.json")), MacPolicy::LockCopy(older));
  EXPECT_TRUE(logged("policy files of v5 not brought up to date"));
}

TEST_F(StateLoadTest, ANewerLockCopyKeepsItsLockOverAnOlderPolicy) {
  // The policy at version 3 has no lock, while the lock copy at version 4 has one. Taking the
  // policy file alone would drop that lock.
  PolicyDocument older;
  older.version = 3;
  older.blocker.adult = true;
  put("policy.json", encode(older));
  put("policy.last-good.json", encode(older));
  put("lock.json", encode(MacPolicy::LockCopy(locked(4))));

  const auto report = load();
  // The policy file was readable, so it remains the source; the newer lock copy is told through
  // its own flag.
  EXPECT_EQ(report.source, Source::policy);
  EXPECT_TRUE(report.lockCopyNewer);
  EXPECT_EQ(state.policy.version, 4);
  EXPECT_EQ(state.policy.locks, locked(4).locks);
  EXPECT_EQ(*files.read("policy.json"), encode(state.policy)) << "written back with the lock";
  EXPECT_TRUE(logged("lock copy v4 is newer than the policy file"));

  // An older or equal lock copy changes nothing.
  AuthorityState plain(source);
  // The lock copy is laid again at version 4 and the policy at 5, so the policy is now the newer
  // of the two and stays unchanged.
  put("lock.json", encode(MacPolicy::LockCopy(locked(4))));
  put("policy.json", encode(locked(5)));
  const auto second =
      loadState(plain, files, {clock->now(), signer.keys(), std::nullopt, snapshots.maker()}, log);
  EXPECT_FALSE(second.lockCopyNewer);
  EXPECT_EQ(plain.policy, locked(5));
}

TEST_F(StateLoadTest, TheNewerBundleWinsAndTheAdoptedOneOnATie) {
  struct Case {
    std::optional<std::uint64_t> adopted;
    std::optional<std::uint64_t> baseline;
    std::uint64_t expected;
    std::size_t expectedHosts;  // the adopted bundle has 2 hosts, the baseline 1
  };
  // The columns are the adopted version, the baseline version, the expected version and the
  // expected hosts. In the first row both versions are 5, so the version cannot tell which bundle
  // was taken; the 2 hosts show that it was the adopted one.
  const Case cases[] = {
      {5, 5, 5, 2}, {5, 6, 6, 1}, {7, 6, 7, 2}, {std::nullopt, 4, 4, 1}, {9, std::nullopt, 9, 2}};
  for (const auto& c : cases) {
    AuthorityState fresh(source);
    // The bundle of the row before would otherwise still be on disk in the row that has no adopted
    // bundle.
    files.remove("rules.mvrb");
    if (c.adopted) put("rules.mvrb", signer.bundle(*c.adopted, 2));
    std::optional<platform::Bytes> baseline;
    if (c.baseline) baseline = signer.bundle(*c.baseline, 1);
    loadState(fresh, files, {clock->now(), signer.keys(), baseline, snapshots.maker()}, log);
    ASSERT_TRUE(fresh.bundle);
    EXPECT_EQ(fresh.bundle->rulesVersion(), c.expected);
    EXPECT_EQ(fresh.bundle->count(rules::RuleBundle::Section::suffixHosts), c.expectedHosts);
    EXPECT_TRUE(fresh.standing.empty());
  }
}

TEST_F(StateLoadTest, BundlesOfAnotherKeyAreNotUsed) {
  testing::BundleSigner stranger;
  // Version 50 would win over the baseline's 2 if versions were compared before signatures.
  put("rules.mvrb", stranger.bundle(50));
  load(signer.bundle(2));
  ASSERT_TRUE(state.bundle);
  EXPECT_EQ(state.bundle->rulesVersion(), 2u);

  AuthorityState none(source);
  // The stranger's adopted bundle is still on disk and the baseline is now the stranger's too, so
  // nothing is left to use.
  loadState(none, files, {clock->now(), signer.keys(), stranger.bundle(3), snapshots.maker()}, log);
  EXPECT_FALSE(none.bundle);
  EXPECT_EQ(none.standing, std::vector<std::string>{"no_rules"});
}

TEST_F(StateLoadTest, ReadsTheMinorFilesAndTakesMalformedOnesAsAbsent) {
  MacPolicy::SpentUnlocks spent;
  spent.nonces["n-1"] = Date(1'800'000'000);
  put("unlocks-spent.json", encode(spent));
  // The device file holds the bare name and not JSON.
  put("device.json", platform::toBytes("mac-42"));
  // This parses as JSON, but "yesterday" is not a time, so the marker is taken as absent and the
  // load still goes through.
  put("lock-unknown.json", platform::toBytes("{\"since\": \"yesterday\"}"));
  load();
  EXPECT_EQ(state.spent, spent);
  EXPECT_EQ(state.device, "mac-42");
  EXPECT_FALSE(state.lockUnknown);

  AuthorityState other(source);
  // Also valid JSON, but an array where an object is expected; the result is an empty list of
  // spent unlocks.
  put("unlocks-spent.json", platform::toBytes("[]"));
  loadState(other, files, {clock->now(), signer.keys(), std::nullopt, snapshots.maker()}, log);
  EXPECT_TRUE(other.spent.nonces.empty());
}

TEST_F(StateLoadTest, TheSummaryLineNamesVersionRulesStandingAndSafeMode) {
  put("policy.json", encode(locked(12)));
  load(signer.bundle(8, 3));
  // Both entries are set by hand after the load, to show that the line joins them with a comma and
  // in their order.
  state.standing = {"policy_unreadable", "no_rules"};
  // The guard's time lies 60 seconds after the time passed to the summary, which the line reports
  // as safe mode.
  state.crashLoop = MacHealth::CrashLoopGuard({}, clock->now().adding(60));
  logStartupSummary(state, clock->now(), log);
  EXPECT_TRUE(
      logged("loaded policy v12 adult=true rules v8 (3 hosts) "
             "standing=policy_unreadable,no_rules safeMode=true"));
}

// ----- The time anchor, the lock-unknown marker and the device binding -----

using StateRulesTest = testing::StateTest;

TEST_F(StateRulesTest, AnAnchorOfThisBootIsRestoredAndOneOfAnotherBootRefused) {
  // The server time is 100 seconds after 22:13:20, which gives the 22:15:00 in the log line.
  const MacPolicy::TrustedClock::Anchor thisBoot{Date(1'700'000'100), 900, "manual-boot-1", "k1"};
  ASSERT_TRUE(files.write("time-anchor.json", encode(thisBoot)));
  const auto read = StateRules::readTimeAnchor(files);
  ASSERT_TRUE(read);
  EXPECT_TRUE(StateRules::restoreTimeAnchor(state, *read, log));
  EXPECT_TRUE(state.clock.now().isTrusted());
  EXPECT_TRUE(
      logged("trusted time restored from this boot's anchor (server 2023-11-14 22:15:00 "
             "+0000, kid k1)"));

  AuthorityState other(source);
  // The server time and the number after it are the same as above, so the name of the boot is what
  // makes the difference.
  EXPECT_FALSE(StateRules::restoreTimeAnchor(
      other, {Date(1'700'000'100), 900, "an-earlier-boot", std::nullopt}, log));
  EXPECT_FALSE(other.clock.now().isTrusted());
  EXPECT_TRUE(
      logged("time anchor on disk is from another boot: provisional until the server "
             "answers"));
}

TEST_F(StateRulesTest, AReadingOlderThanTrustedTimeIsSetAside) {
  state.timeProblem = MacPolicy::TimeProblem::offline;
  // The 0.25 seconds appear in the log line as 250 ms.
  auto first = StateRules::adoptServerTime(state, Date(1'700'000'000), "k1", 0.25, log);
  EXPECT_TRUE(first.adopted);
  ASSERT_TRUE(first.anchorFile);
  EXPECT_EQ(first.anchorFile->name, "time-anchor.json");
  EXPECT_FALSE(state.timeProblem);
  EXPECT_TRUE(
      logged("time: reading taken (server 2023-11-14 22:13:20 +0000, 250 ms, wall clock 0 s "
             "off, kid k1); trusted from now"));

  // Trusted time moves on with the clock to 1'700'000'010, so the reading of 1'700'000'005 is 5
  // seconds behind it, logged as 5000 ms. Taking it would turn trusted time back.
  clock->advance(10);
  state.timeProblem = MacPolicy::TimeProblem::unreachable;
  auto older = StateRules::adoptServerTime(state, Date(1'700'000'005), std::nullopt, 0.1, log);
  EXPECT_FALSE(older.adopted);
  EXPECT_FALSE(older.anchorFile);
  // The server did answer, so the problem is over even though its reading is not used.
  EXPECT_FALSE(state.timeProblem) << "cleared all the same";
  EXPECT_TRUE(logged("time: reading older by 5000 ms, set aside (server"));
}

TEST_F(StateRulesTest, TheLockUnknownMarkerIsLiftedAfter72HoursOfTrustedTime) {
  // The marker is years older than the provisional time below. That would be far more than 72
  // hours, but time that is not trusted does not count.
  state.lockUnknown = LockUnknown{Date(1'600'000'000), false};
  const auto provisional = MacPolicy::TrustedNow::provisional(Date(1'700'000'000));
  EXPECT_TRUE(StateRules::liftLockUnknown(state, provisional, log).empty());
  EXPECT_FALSE(state.lockUnknown->trusted);

  const Date start(1'700'000'000);
  // The first trusted time restarts the count: the marker takes that time as its start and is
  // written again, now marked as trusted.
  auto changes = StateRules::liftLockUnknown(state, MacPolicy::TrustedNow::trusted(start), log);
  EXPECT_EQ(state.lockUnknown, (LockUnknown{start, true}));
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(decode<LockUnknown>(*changes[0].bytes), state.lockUnknown);

  const auto at = [&](double hours) {
    return MacPolicy::TrustedNow::trusted(start.adding(hours * 3600));
  };
  // At 71 hours nothing changes and nothing is written. Exactly 72 hours is enough, so the limit
  // itself is included.
  EXPECT_TRUE(StateRules::liftLockUnknown(state, at(71), log).empty());
  EXPECT_TRUE(state.lockUnknown);
  changes = StateRules::liftLockUnknown(state, at(72), log);
  EXPECT_FALSE(state.lockUnknown);
  ASSERT_EQ(changes.size(), 1u);
  // A change without bytes stands for removing the file.
  EXPECT_EQ(changes[0], (FileChange{"lock-unknown.json", std::nullopt}));
  EXPECT_TRUE(logged("lock-unknown lifted after 72 hours of trusted time"));
}

TEST_F(StateRulesTest, ALockKeepsTheBoundDevice) {
  const auto now = MacPolicy::TrustedNow::trusted(Date(1'700'000'000));
  auto change = StateRules::bindDevice(state, std::string("mac-1"), now);
  ASSERT_TRUE(change);
  EXPECT_EQ(*change, (FileChange{"device.json", platform::toBytes("mac-1")}));
  // A missing or empty name gives no change, so it cannot wipe out the device that is already
  // bound.
  EXPECT_FALSE(StateRules::bindDevice(state, std::nullopt, now));
  EXPECT_FALSE(StateRules::bindDevice(state, std::string(), now));

  // The lock ends after `now`, so it is running and another device is turned away. Once the lock
  // is reset below, the same call binds it.
  state.policy.locks.uninstallUntil = Date(1'800'000'000);
  EXPECT_FALSE(StateRules::bindDevice(state, std::string("mac-2"), now));
  EXPECT_EQ(state.device, "mac-1");

  state.policy.locks.uninstallUntil.reset();
  EXPECT_TRUE(StateRules::bindDevice(state, std::string("mac-2"), now));
  EXPECT_EQ(state.device, "mac-2");
}

}  // namespace
}  // namespace netext::service
