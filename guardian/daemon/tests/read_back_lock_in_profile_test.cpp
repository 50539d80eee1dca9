#include "guardian/daemon/read_back_lock_in_profile.hpp"

#include <gtest/gtest.h>

#include "lib/browsers/tests/managed_files_fixture.hpp"

namespace guardian {
namespace {

// The guardian's view of the lock-in configuration follows the files the machine really has:
// nothing laid, the wanted profile laid as managed preferences, and an older one.
TEST(ReadBackLockInProfileTest, FollowsTheManagedFilesOfTheRoot) {
  MacBrowsers::testing::ManagedFiles files;
  ReadBackLockInProfile lockIn(files.paths());
  EXPECT_EQ(lockIn.installed(), false);

  files.install(MacBrowsers::LockInProfile::current());
  EXPECT_EQ(lockIn.installed(), true);
  // Removing is never ours to do: the files stay and the caller hears nothing ran.
  EXPECT_EQ(lockIn.remove(), std::nullopt);
  EXPECT_EQ(lockIn.installed(), true);
}

TEST(ReadBackLockInProfileTest, AFileAnyoneCouldWriteDoesNotCount) {
  MacBrowsers::testing::ManagedFiles files;
  files.install(MacBrowsers::LockInProfile::current());
  for (const auto& entry : std::filesystem::directory_iterator(files.managed())) {
    std::filesystem::permissions(entry.path(), std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::add);
  }
  EXPECT_EQ(ReadBackLockInProfile(files.paths()).installed(), false);
}

}  // namespace
}  // namespace guardian
