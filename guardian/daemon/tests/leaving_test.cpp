#include "guardian/daemon/leaving.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "guardian/daemon/tests/guardian_fixture.hpp"
#include "lib/ipc/root_owned_file.hpp"

namespace guardian {
namespace {

using MacIPC::GuardianKey::LeaveReply;
using ::testing::Contains;
using testing::GuardianWorld;
namespace fs = std::filesystem;

MacPolicy::PolicyDocument offPolicy() { return MacPolicy::PolicyDocument{}; }

TEST(LeavingTest, RefusalsLeaveEverythingInPlace) {
  struct Case {
    std::string name;
    std::function<void(MacPolicy::PolicyDocument&, platform::Date)> shape;
    std::string reason;
  };
  const std::vector<Case> rows{
      {"locked",
       [](auto& policy, platform::Date now) {
         policy.locks.uninstallUntil = platform::Date(now.secondsSince1970() + 3600);
       },
       "locked"},
      {"key",
       [](auto& policy, platform::Date) {
         policy.key.holder = MacPolicy::PolicyDocument::Key::Holder::ally;
       },
       "key_held"},
      {"protections", [](auto& policy, platform::Date) { policy.blocker.adult = true; },
       "protections_on"},
  };
  for (const auto& row : rows) {
    GuardianWorld world;
    auto policy = offPolicy();
    row.shape(policy, world.clock.now());
    world.extensionAnswers(policy);
    world.check.run();
    const auto reply = world.leaving.leave();
    EXPECT_EQ(reply.outcome, LeaveReply::Outcome::refused) << row.name;
    EXPECT_EQ(reply.reason, row.reason) << row.name;
    EXPECT_THAT(world.texts(), Contains("leave refused: " + row.reason));
    EXPECT_TRUE(fs::exists(world.paths.guardianFolder()));
    EXPECT_FALSE(world.check.leaving());
    EXPECT_EQ(world.keepingStops, 0);
  }
}

TEST(LeavingTest, ALeaveUndoesWhatTheGuardianKeptAndStopsItsChecks) {
  GuardianWorld world;
  world.apps.apps = {"com.google.Chrome"};
  world.extensionAnswers(offPolicy());
  world.lockIn.state = true;
  world.check.run();
  const auto manifest =
      world.paths.resolve("/etc/opt/chrome/native-messaging-hosts/in.corvella.marvane.json");
  ASSERT_TRUE(fs::exists(manifest));

  const auto reply = world.leaving.leave();
  EXPECT_EQ(reply.outcome, LeaveReply::Outcome::left);
  EXPECT_EQ(reply.profileRemoved, true);
  EXPECT_EQ(world.keepingStops, 1);
  EXPECT_FALSE(fs::exists(manifest));
  EXPECT_FALSE(fs::exists(world.paths.guardianFolder()));
  EXPECT_THAT(world.texts(), Contains("left for a removal; the browsers' profile: removed"));

  // Later checks do nothing at all.
  EXPECT_EQ(world.check.run(), GuardianCheck::Outcome::skipped);
  EXPECT_FALSE(fs::exists(world.paths.guardianFolder()));
}

TEST(LeavingTest, WithoutTheExtensionTheCopyDecides) {
  GuardianWorld world;
  auto locked = offPolicy();
  locked.locks.uninstallUntil = platform::Date(world.clock.now().secondsSince1970() - 3600);
  world.extensionAnswers(locked);
  world.check.run();
  world.reader.reading.reset();
  // The copy's lock has ended, but only by the wall clock: still locked.
  EXPECT_EQ(world.leaving.leave().reason, "locked");

  GuardianWorld bare;
  const auto reply = bare.leaving.leave();
  EXPECT_EQ(reply.outcome, LeaveReply::Outcome::left);
  EXPECT_FALSE(reply.profileRemoved);
  EXPECT_THAT(bare.texts(), Contains("left for a removal; the browsers' profile: none"));
}

}  // namespace
}  // namespace guardian
