#include "guardian/daemon/keeper.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "guardian/daemon/check_loop.hpp"
#include "guardian/daemon/tests/guardian_fixture.hpp"
#include "lib/health/bundle_build.hpp"
#include "lib/health/updating_marker.hpp"

namespace guardian {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using testing::GuardianWorld;
using ::testing::HasSubstr;
using testing::kinds;
using ::testing::Not;
namespace fs = std::filesystem;

// A world whose policy holds the Uninstall lock for a day.
void lockFor(GuardianWorld& world, double seconds = 86400) {
  MacPolicy::PolicyDocument policy;
  policy.locks.uninstallUntil = platform::Date(world.clock.now().secondsSince1970() + seconds);
  world.extensionAnswers(policy);
}

TEST(KeeperTest, FirstCheckKeepsACopyAndReopensTheAgentAsTheConsoleUser) {
  GuardianWorld world;
  lockFor(world);
  world.check.run();

  EXPECT_THAT(world.texts(),
              Contains("keeping: installed 120 trusted=true, kept 0, lock=true → refreshCopy"));
  EXPECT_THAT(world.texts(), Contains("kept a copy of Marvane 120"));
  EXPECT_EQ(MacHealth::bundleBuild(world.keeper.keptCopy()), 120);
  struct stat info {};
  ASSERT_EQ(::stat(world.keeper.keptCopy().parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0700u);

  EXPECT_THAT(world.agents.opened, ElementsAre(world.agentExecutable()));
  EXPECT_THAT(world.texts(), Contains("agent reopened as alice"));

  // The same machine again: the keeper says nothing and reopens nothing.
  world.executor.advance(3);
  world.sink->clear();
  world.check.run();
  EXPECT_THAT(world.texts(), Not(Contains(HasSubstr("keeping:"))));
  EXPECT_EQ(world.agents.opened.size(), 1u);
}

TEST(KeeperTest, ADeletedApplicationIsRestoredByTheFolderWatchAndTheAgentRelaunched) {
  GuardianWorld world;
  lockFor(world);
  CheckLoop loop(
      world.executor, [&] { return world.check.run(); }, nullptr);
  loop.start();
  world.executor.runUntilIdle();
  world.executor.advance(3);
  ASSERT_TRUE(fs::exists(world.keeper.keptCopy()));
  ASSERT_EQ(world.agents.running.size(), 1u);

  fs::remove_all(world.app());
  world.reader.answersReports = false;  // keep the events in view
  world.sink->clear();
  loop.trigger();  // what the folder watch does for a burst of events
  loop.trigger();
  world.executor.runUntilIdle();
  EXPECT_THAT(world.texts(), Contains(HasSubstr("→ restore")));

  world.executor.advance(10);
  EXPECT_TRUE(fs::exists(world.app() / "Contents/Info.plist"));
  EXPECT_THAT(world.texts(), Contains("tamper: app_restored (Marvane 120)"));
  EXPECT_THAT(kinds(world.outbox.pending()), ElementsAre("app_deleted", "app_restored"));
  EXPECT_TRUE(MacHealth::UpdatingMarker::isFresh(world.paths, world.clock));
  EXPECT_THAT(world.agents.ended,
              ElementsAre(world.app() / "Contents/MacOS/Marvane", world.agentExecutable()));
  EXPECT_EQ(world.agents.opened.back(), world.app() / "Contents/MacOS/Marvane");
  EXPECT_FALSE(fs::exists(world.app().parent_path() / ".Marvane.app.restore"));

  // Two seconds on, the agent is opened again.
  world.executor.advance(2);
  EXPECT_EQ(world.agents.opened.back(), world.agentExecutable());
}

TEST(KeeperTest, WithoutAGoodCopyTheLossIsSaidOncePerDisappearance) {
  GuardianWorld world;
  lockFor(world);
  world.check.run();
  fs::remove_all(world.app());
  fs::remove_all(world.keeper.keptCopy());
  world.reader.answersReports = false;
  for (int i = 0; i < 3; ++i) {
    world.check.run();
    world.executor.advance(11);
  }
  EXPECT_THAT(kinds(world.outbox.pending()), ElementsAre("app_deleted", "app_restore_failed"));
  EXPECT_EQ(world.outbox.pending()[1].detail, "no_copy");
}

TEST(KeeperTest, AFreshUpdatingMarkerPutsTheRestoreOff) {
  GuardianWorld world;
  lockFor(world);
  world.check.run();
  fs::remove_all(world.app());
  MacHealth::UpdatingMarker::touch(world.paths, world.clock);
  world.check.run();
  world.executor.advance(10);
  EXPECT_FALSE(fs::exists(world.app()));
  // Once the marker is older than its window, the next re-check restores.
  world.executor.advance(40);
  EXPECT_TRUE(fs::exists(world.app() / "Contents/Info.plist"));
}

TEST(KeeperTest, ARestoreOfABadCopyIsReportedAndLeavesNothingHalfDone) {
  GuardianWorld world;
  lockFor(world);
  world.check.run();
  fs::remove_all(world.app());
  testing::writeText(world.keeper.keptCopy() / "Contents/broken-seal", "");
  world.reader.answersReports = false;
  world.check.run();
  world.executor.advance(10);
  EXPECT_FALSE(fs::exists(world.app()));
  EXPECT_THAT(kinds(world.outbox.pending()), ElementsAre("app_deleted", "app_restore_failed"));
}

TEST(KeeperTest, AStoppedAgentIsReportedAndReopenedWithinTheBudget) {
  GuardianWorld world;
  lockFor(world);
  world.reader.answersReports = false;
  world.check.run();
  world.executor.advance(3);
  // The check's reopening spent one; four more fit in ten minutes, the fifth does not.
  for (int round = 0; round < 5; ++round) {
    ASSERT_FALSE(world.agents.running.empty()) << round;
    world.agents.kill(world.agents.running.front().pid);
    world.executor.advance(5);
  }
  EXPECT_EQ(world.outbox.pending().size(), 5u);
  EXPECT_EQ(world.outbox.pending().front().kind, "agent_stopped");
  EXPECT_EQ(world.agents.opened.size(), 5u);
  EXPECT_TRUE(world.agents.running.empty());
  EXPECT_THAT(world.texts(), Contains("the Agent stopped too often: not reopening it for now"));
}

// A stopped agent looks alive and enforces nothing: it is let go on after a few seconds, and
// one a tracer keeps stopped is ended and opened again.
TEST(KeeperTest, AStoppedAgentIsLetGoOnAndOneThatStaysStoppedIsEnded) {
  GuardianWorld world;
  lockFor(world);
  world.check.run();
  world.executor.advance(3);
  ASSERT_EQ(world.agents.running.size(), 1u);
  const pid_t agent = world.agents.running.front().pid;
  world.agents.stoppedPids = {agent};
  world.executor.advance(2);
  EXPECT_TRUE(world.agents.resumed.empty()) << "a short stop is left alone";
  world.executor.advance(2);
  EXPECT_THAT(world.agents.resumed, ElementsAre(agent));
  EXPECT_TRUE(world.agents.stoppedPids.empty());
  EXPECT_THAT(world.texts(), Contains("the agent was stopped: letting it go on"));

  world.agents.resumes = false;
  world.agents.stoppedPids = {agent};
  world.executor.advance(7);
  EXPECT_THAT(world.agents.ended, Contains(world.agentExecutable()));
  EXPECT_THAT(world.texts(), Contains("the agent stays stopped: ending it"));
  world.executor.advance(5);
  ASSERT_EQ(world.agents.running.size(), 1u);
  EXPECT_NE(world.agents.running.front().pid, agent) << "opened again";
}

TEST(KeeperTest, OutsideTheLockAMissingAgentIsLeftAlone) {
  GuardianWorld world;
  world.extensionAnswers();
  world.check.run();
  world.executor.advance(5);
  EXPECT_TRUE(world.agents.opened.empty());
  fs::remove_all(world.app());
  world.sink->clear();
  world.check.run();
  world.executor.advance(20);
  EXPECT_FALSE(fs::exists(world.app()));
  EXPECT_TRUE(world.sink->texts().empty());
}

TEST(KeeperTest, ALeaveStopsTheKeepingAndTheAgentWatchAtOnce) {
  GuardianWorld world;
  world.extensionAnswers();
  world.agents.running.push_back({77, 1000, world.agentExecutable()});
  world.check.run();
  EXPECT_EQ(world.leaving.leave().outcome, MacIPC::GuardianKey::LeaveReply::Outcome::left);
  world.agents.kill(77);
  world.executor.advance(30);
  EXPECT_TRUE(world.agents.opened.empty());
  EXPECT_TRUE(world.outbox.pending().empty());
}

}  // namespace
}  // namespace guardian
