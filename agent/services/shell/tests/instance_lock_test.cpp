#include "agent/services/shell/instance_lock.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/fs/tests/temporary_folder.hpp"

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

}  // namespace
}  // namespace MarvaneShell
