#include "netext/service/folder_trust.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "netext/service/tests/authority_state_fixture.hpp"

namespace netext::service {
namespace {

using platform::fs::FileStatus;
using platform::fs::FileType;

FileStatus statusOf(FileType type, uid_t owner, mode_t mode) {
  FileStatus status;
  status.type = type;
  status.owner = owner;
  status.mode = mode;
  return status;
}

TEST(FolderTrust, TheFirstRuleAFolderBreaksIsNamed) {
  const struct {
    const char* name;
    FileStatus status;
    std::optional<FolderFault> fault;
  } cases[] = {
      {"the owner's alone", statusOf(FileType::directory, 0, 0700), std::nullopt},
      {"readable by all", statusOf(FileType::directory, 0, 0755), std::nullopt},
      {"a link", statusOf(FileType::symlink, 0, 0777), FolderFault::link},
      {"a link of another owner", statusOf(FileType::symlink, 1000, 0777), FolderFault::link},
      {"a file", statusOf(FileType::regular, 0, 0600), FolderFault::notFolder},
      {"a socket", statusOf(FileType::other, 0, 0700), FolderFault::notFolder},
      {"another owner's", statusOf(FileType::directory, 1000, 0700), FolderFault::otherOwner},
      {"another owner's, open", statusOf(FileType::directory, 1000, 0777), FolderFault::otherOwner},
      {"writable by the group", statusOf(FileType::directory, 0, 0770),
       FolderFault::writableByOthers},
      {"writable by all", statusOf(FileType::directory, 0, 0702), FolderFault::writableByOthers},
      {"writable by all, sticky", statusOf(FileType::directory, 0, 01777),
       FolderFault::writableByOthers},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(folderFault(each.status, 0), each.fault) << each.name;
  }
}

// The walk looks at the folders from the top down and names the topmost that breaks a rule;
// what is above the top (here the shared temporary folder) is never looked at.
TEST(FolderTrust, TheTopmostUntrustedFolderUpToTheTopIsNamed) {
  testing::TemporaryFolder root;
  const auto library = root.path() / "Library";
  const auto folder = library / "Marvane";
  const uid_t owner = ::geteuid();
  EXPECT_EQ(firstUntrustedFolder(folder, root.path(), owner), std::nullopt) << "none there yet";
  std::filesystem::create_directories(folder);
  ASSERT_EQ(::chmod(library.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
  EXPECT_EQ(firstUntrustedFolder(folder, root.path(), owner), std::nullopt);
  EXPECT_EQ(firstUntrustedFolder(folder, root.path() / "", owner), std::nullopt)
      << "a top written with a trailing separator ends the walk all the same";

  ASSERT_EQ(::chmod(folder.c_str(), 0730), 0);
  EXPECT_EQ(firstUntrustedFolder(folder, root.path(), owner),
            (UntrustedFolder{folder, FolderFault::writableByOthers}));
  ASSERT_EQ(::chown(library.c_str(), owner + 1, ::getegid()), 0);
  EXPECT_EQ(firstUntrustedFolder(folder, root.path(), owner),
            (UntrustedFolder{library, FolderFault::otherOwner}));
  ASSERT_EQ(::chmod(root.path().c_str(), 0777), 0);
  EXPECT_EQ(firstUntrustedFolder(folder, root.path(), owner),
            (UntrustedFolder{root.path(), FolderFault::writableByOthers}));
}

}  // namespace
}  // namespace netext::service
