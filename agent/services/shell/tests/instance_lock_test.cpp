#include "agent/services/shell/instance_lock.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/tools/testing/spawned_program.hpp"

namespace MarvaneShell {
namespace {

using Result = InstanceLock::Result;

TEST(InstanceLockTest, TheFirstAgentOfAUserKeepsRunning) {
  platform::fs::testing::TemporaryFolder user;
  platform::fs::testing::TemporaryFolder other;
  Result result{};
  auto first = InstanceLock::take(user.path() / InstanceLock::kName, &result);
  ASSERT_TRUE(first);
  EXPECT_EQ(result, Result::taken);

  // A younger copy of the same user yields; another user's agent has its own folder.
  EXPECT_FALSE(InstanceLock::take(user.path() / InstanceLock::kName, &result));
  EXPECT_EQ(result, Result::heldElsewhere);
  EXPECT_TRUE(InstanceLock::take(other.path() / InstanceLock::kName));

  // The lock goes with its holder, so a restarted agent is not sent away by a stale file.
  first.reset();
  EXPECT_TRUE(InstanceLock::take(user.path() / InstanceLock::kName, &result));
}

TEST(InstanceLockTest, AChildStartedByTheAgentDoesNotInheritTheLock) {
  platform::fs::testing::TemporaryFolder user;
  const auto file = user.path() / InstanceLock::kName;
  auto lock = InstanceLock::take(file);
  ASSERT_TRUE(lock);
  // Every descriptor this process holds on the file is closed on exec.
  for (int fd = 3; fd < 256; ++fd) {
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags < 0) continue;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    std::error_code error;
    if (std::filesystem::read_symlink(link, error) == file) {
      EXPECT_TRUE(flags & FD_CLOEXEC);
    }
  }
}

TEST(InstanceLockTest, AFolderThatCannotHoldTheLockSaysSo) {
  platform::fs::testing::TemporaryFolder user;
  Result result{};
  EXPECT_FALSE(InstanceLock::take(user.path() / "missing" / InstanceLock::kName, &result));
  EXPECT_EQ(result, Result::unavailable);
}

// Any program of the user can take the file: a holder that runs another program than the
// agent's does not keep the agent away.
TEST(InstanceLockTest, AStrangerHoldingTheFileDoesNotKeepTheAgentAway) {
  if (::access("/usr/bin/flock", X_OK) != 0) GTEST_SKIP() << "no flock program here";
  platform::fs::testing::TemporaryFolder user;
  const auto file = user.path() / InstanceLock::kName;
  platform::tools::SpawnedProgram holder("/usr/bin/flock",
                                         {"-x", file.string(), "/bin/sleep", "30"});
  Result result = Result::taken;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (result == Result::taken && std::chrono::steady_clock::now() < end) {
    auto lock = InstanceLock::take(file, &result);  // let go at once while the stranger starts
    if (result == Result::taken) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(result, Result::heldByStranger);
}

TEST(LockHoldersIn, NamesTheHoldersOfOneFileAndNotItsWaiters) {
  const std::string locks =
      "1: FLOCK  ADVISORY  WRITE 2301 fe:01:1234 0 EOF\n"
      "1: -> FLOCK  ADVISORY  WRITE 2400 fe:01:1234 0 EOF\n"
      "2: POSIX  ADVISORY  READ 77 fe:01:1234 0 EOF\n"
      "3: FLOCK  ADVISORY  WRITE 88 fe:02:1234 0 EOF\n"
      "4: FLOCK  ADVISORY  WRITE 99 fe:01:9999 0 EOF\n"
      "5: broken line\n";
  EXPECT_EQ(lockHoldersIn(locks, ::makedev(0xfe, 0x01), 1234), (std::vector<pid_t>{2301, 77}));
  EXPECT_TRUE(lockHoldersIn("", ::makedev(0xfe, 0x01), 1234).empty());
}

}  // namespace
}  // namespace MarvaneShell
